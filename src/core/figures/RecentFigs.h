#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/figures/MasterFigList.h"
#include "core/model/Recs.h"

namespace plandera {

// The list holds at most this many figures.
inline constexpr int kMaxRecentFigs = 24;

// Which figure a line of the list names.
struct TRecentFig {
  int32_t Key = 0;
  int32_t Index = 0;
};

// The key and index a line names ("<key>~<index>~<name>", each number trimmed of blanks), or
// nothing when they are not two integers or the index lies outside 0 … 23.
std::optional<TRecentFig> ParseRecentFigLine(std::string_view line);

// The recently used figures, newest first, as kept in "RecentFigs.lst" in the data root: one
// line per figure, the key, "~", the index, "~" and the name the figure had when it was added.
// The names shown are always the library's current ones; only key and index are read back.
// Every change is saved at once, as UTF-8, through a temporary file renamed over the list.
class TRecentFigs {
 public:
  explicit TRecentFigs(std::filesystem::path file) : file_(std::move(file)) {}

  // Reads the file when it exists (an unreadable one reads as empty): lines that do not name a
  // figure are dropped, and no more than 24 are kept.
  void Load();
  // Writes the list; false when the file cannot be written (the old one is left as it was).
  bool Save() const;

  // Puts the figure's line at the top unless locked ("Update Recent Figures") or the list
  // already has the line (compared without regard to case; it keeps its place), drops lines
  // beyond 24 and saves. Answers whether the list changed.
  bool Add(int32_t key, int32_t index, const std::string& name, bool locked);
  // Adds the plan's last element when it is a figure.
  bool AddLastElement(const TRecs& plan, const TMasterFigList& figures, bool locked);
  // Deletes a line and saves; false for a line that is not there.
  bool Remove(int line);

  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& Line(int line) const { return lines_.at(static_cast<size_t>(line)); }
  std::optional<TRecentFig> Entry(int line) const;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::vector<std::string> lines_;
};

}  // namespace plandera
