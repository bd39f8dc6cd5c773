#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plandera {

// The recent-files list ("MRUFILES.MRU" in the data root): at most ten full plan paths, newest
// first, one per line in the file. Adding a path moves it to the top.
class RecentFiles {
 public:
  static constexpr size_t kMaxEntries = 10;
  static constexpr const char* kFileName = "MRUFILES.MRU";

  const std::vector<std::string>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

  // Removes an equal entry, inserts the path at the top and cuts the list to ten.
  void Add(const std::string& path);
  // Reads the list (its read-only attribute cleared first); a missing or unreadable file leaves
  // it empty. Blank lines are skipped and at most ten entries are taken.
  void Load(const std::filesystem::path& file);
  // Writes the list through a temporary file; false when it could not be written.
  bool Save(const std::filesystem::path& file) const;

 private:
  std::vector<std::string> entries_;
};

}  // namespace plandera
