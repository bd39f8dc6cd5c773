/*
 * Keeps the recently used figures as raw text lines, newest first, and reads key and index back
 * from them only on demand. Both Load and Entry go through ParseRecentFigLine, so a kept line
 * always names an index in range. Add and Remove change the lines in memory and then save the
 * whole list.
 */
#include "core/figures/RecentFigs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

#include "core/figures/FigLibrary.h"
#include "core/files/AtomicFileWriter.h"

namespace plandera {
namespace {

// A list of 24 short lines is a few kilobytes; more than this is not a list of figures.
constexpr size_t kMaxListBytes = 256 * 1024;

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// Accepts one optional '+', which std::from_chars does not, and only when the whole trimmed text
// is the number: " +7 " gives 7, while "7x", "" or a value beyond int32_t give nothing.
std::optional<int32_t> WholeInteger(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<TRecentFig> ParseRecentFigLine(std::string_view line) {
  const size_t first = line.find('~');
  if (first == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view rest = line.substr(first + 1);
  const std::optional<int32_t> key = WholeInteger(line.substr(0, first));
  // The index ends at the second '~' or, when there is none, at the line's end, so "12~ 3 ~Door"
  // and "12~3" both give key 12, index 3.
  const std::optional<int32_t> index = WholeInteger(rest.substr(0, rest.find('~')));
  if (!key || !index || *index < 0 || *index >= kFiguresPerLibrary) {
    return std::nullopt;
  }
  return TRecentFig{*key, *index};
}

void TRecentFigs::Load() {
  lines_.clear();
  std::ifstream in(file_, std::ios::binary);
  std::string line;
  size_t read = 0;
  while (lines_.size() < static_cast<size_t>(kMaxRecentFigs) && read < kMaxListBytes &&
         std::getline(in, line)) {
    // Counts the line and its newline, so the byte limit stops a file of endless short bad lines;
    // dropped lines count here but not toward the 24 kept.
    read += line.size() + 1;
    while (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (ParseRecentFigLine(line)) {
      lines_.push_back(line);
    }
  }
}

bool TRecentFigs::Save() const {
  AtomicFileWriter writer(file_, 64 * 1024);
  if (!writer.ok()) {
    return false;
  }
  for (const std::string& line : lines_) {
    if (writer.Write(line.data(), line.size()) != 0 || writer.Write("\n", 1) != 0) {
      return false;
    }
  }
  return writer.Commit() == 0;
}

bool TRecentFigs::Add(int32_t key, int32_t index, const std::string& name, bool locked) {
  if (locked || index < 0 || index >= kFiguresPerLibrary) {
    return false;
  }
  std::string line = std::to_string(key) + "~" + std::to_string(index) + "~" + name;
  // Line breaks are taken out of the name so one entry never splits into two lines when the file
  // is read back.
  line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }),
             line.end());
  // The whole line is compared, name included, so the same key and index under another name counts
  // as new.
  if (std::any_of(lines_.begin(), lines_.end(),
                  [&](const std::string& old) { return EqualIgnoringCase(old, line); })) {
    return false;
  }
  lines_.insert(lines_.begin(), line);
  if (lines_.size() > static_cast<size_t>(kMaxRecentFigs)) {
    lines_.resize(kMaxRecentFigs);
  }
  // A failed save leaves the list changed in memory and still answers true.
  Save();
  return true;
}

bool TRecentFigs::AddLastElement(const TRecs& plan, const TMasterFigList& figures, bool locked) {
  const TRecObj* last = plan.Item(plan.Count() - 1);
  if (last == nullptr || last->Rec.Task != 14) {
    return false;
  }
  const int32_t key = last->Rec.Points.pts[0].X;
  const int32_t index = last->Rec.Points.pts[0].Y;
  return Add(key, index, figures.FigureName(key, index), locked);
}

bool TRecentFigs::Remove(int line) {
  if (line < 0 || line >= Count()) {
    return false;
  }
  lines_.erase(lines_.begin() + line);
  Save();
  return true;
}

std::optional<TRecentFig> TRecentFigs::Entry(int line) const {
  if (line < 0 || line >= Count()) {
    return std::nullopt;
  }
  return ParseRecentFigLine(lines_[static_cast<size_t>(line)]);
}

}  // namespace plandera
