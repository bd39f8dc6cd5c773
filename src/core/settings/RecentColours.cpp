/*
 * Keeps the recent-colour list in memory as colour texts and mirrors it to a file with one colour
 * per line. Load always starts from the defaults and replaces them only with a file of exactly
 * kCount lines that all parse as colours. Choose puts a new colour in front, trims the list to
 * kCount and writes the file through Save.
 */
#include "core/settings/RecentColours.h"

#include <algorithm>

#include "core/settings/Colour.h"
#include "core/settings/FileReplace.h"

namespace plandera {
namespace {

// Splits on '\n' and drops one trailing '\r' from each line, so a file with CRLF endings reads the
// same. A final newline adds no empty line: "a\nb\n" gives {"a", "b"}, so the newline Save writes
// after every entry still reads back as kCount lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line);
    if (end == std::string::npos) {
      break;
    }
    start = end + 1;
  }
  return lines;
}

}  // namespace

const std::array<const char*, RecentColours::kCount> RecentColours::kDefaults{
    "#ff0000", "#ff00FF", "#0000CC", "#009900", "#FFFF00", "#FF9933",
    "#990000", "#CC00CC", "#66FF00", "#66FFFF", "#6600FF", "#000000"};

RecentColours::RecentColours(std::filesystem::path dataRoot) : dataRoot_(std::move(dataRoot)) {
  colours_.assign(kDefaults.begin(), kDefaults.end());
}

void RecentColours::Load() {
  // Reset first, so a missing, short or damaged file leaves the defaults rather than the list held
  // before.
  colours_.assign(kDefaults.begin(), kDefaults.end());
  auto bytes = ReadFileBytes(path());
  if (!bytes) {
    return;
  }
  std::vector<std::string> lines = SplitLines(*bytes);
  // An empty file gives no lines and fails here, as do eleven or thirteen lines.
  if (lines.size() != kCount) {
    return;
  }
  // Every line must be a colour text, not only the first: a damaged line
  // would otherwise become a cell without a colour.
  bool allColours = std::all_of(lines.begin(), lines.end(),
                                [](const std::string& line) { return ParseColourText(line).has_value(); });
  if (allColours) {
    colours_ = std::move(lines);
  }
}

bool RecentColours::Save() const {
  std::string text;
  for (const auto& colour : colours_) {
    text += colour + "\n";
  }
  return ReplaceFileContents(path(), text);
}

bool RecentColours::Choose(const std::string& colourText) {
  auto chosen = ParseColourText(colourText);
  if (!chosen) {
    return false;
  }
  // Colour texts differ in case only ("#ff0000", "#FF0000"): compare the colours.
  bool known = std::any_of(colours_.begin(), colours_.end(),
                           [&](const std::string& entry) { return ParseColourText(entry) == chosen; });
  if (known) {
    return false;
  }
  // The text is stored as given, in the case the caller used; with a full list the insert makes
  // thirteen entries and the resize drops the last, the oldest.
  colours_.insert(colours_.begin(), colourText);
  if (colours_.size() > kCount) {
    colours_.resize(kCount);
  }
  Save();
  return true;
}

}  // namespace plandera
