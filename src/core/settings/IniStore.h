#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plandera {

// The settings file in the usual initialisation-file form ([SECTION], then
// "Key=Value" lines). Keeps section and key names exactly as given (including
// a key's trailing blank), keeps every section and key it does not know,
// compares names without regard to case, reads lines that are not UTF-8 as
// Windows-1252 and writes UTF-8 through a temporary file renamed over the
// old one. Opened, changed and written within one read or write group.
class IniStore {
 public:
  explicit IniStore(std::filesystem::path path);
  ~IniStore();
  IniStore(const IniStore&) = delete;
  IniStore& operator=(const IniStore&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Reads the file; a missing or unreadable file leaves the store empty and
  // answers false.
  bool Load();
  // Writes the whole store; false (and the old file untouched) on failure.
  bool Save() const;

  // The value of a key. A key written with trailing blanks also finds the
  // same name without them, since readers of the file trim key names.
  std::optional<std::string> Value(const std::string& section, const std::string& key) const;
  // Sets a key, replacing any entry of the same name with or without trailing blanks.
  void SetValue(const std::string& section, const std::string& key, const std::string& value);
  void DeleteKey(const std::string& section, const std::string& key);

  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(const std::string& section) const;

 private:
  struct Impl;
  std::filesystem::path path_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plandera
