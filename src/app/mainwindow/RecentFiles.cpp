/*
 * Holds the recent plan paths as a vector, newest first, and reads and writes them as a text file
 * with one path per line.
 */
#include "app/mainwindow/RecentFiles.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "core/settings/FileReplace.h"

namespace plandera {

void RecentFiles::Add(const std::string& path) {
  if (path.empty()) {
    return;
  }
  // Every equal entry is removed before the path goes to the front, so a path appears only once;
  // the list is then cut to the limit.
  std::erase(entries_, path);
  entries_.insert(entries_.begin(), path);
  if (entries_.size() > kMaxEntries) {
    entries_.resize(kMaxEntries);
  }
}

void RecentFiles::Load(const std::filesystem::path& file) {
  entries_.clear();
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    // An existing file gets owner write permission added. Errors are kept in the error code and
    // ignored.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                 error);
  }
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (in && entries_.size() < kMaxEntries && std::getline(in, line)) {
    // Trailing CR and LF characters are stripped, so lines with CRLF endings compare equal.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
      line.pop_back();
    }
    if (!line.empty() && std::find(entries_.begin(), entries_.end(), line) == entries_.end()) {
      entries_.push_back(line);
    }
  }
}

bool RecentFiles::Save(const std::filesystem::path& file) const {
  std::string text;
  for (const std::string& entry : entries_) {
    // Each entry is written with a CRLF ending.
    text += entry + "\r\n";
  }
  return ReplaceFileContents(file, text);
}

}  // namespace plandera
