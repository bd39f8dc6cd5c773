/*
 * Moves settings between a TSettings and the ini file by walking the key table: reads turn stored
 * texts into fields, and writes turn the fields of one group back into texts. Each call builds its
 * own IniStore on path_, so calls share nothing but the file itself. A write loads the whole file
 * first and saves it back, so keys of other groups and sections stay as they were.
 */
#include "core/settings/SettingsFile.h"

#include <system_error>

#include "core/settings/IniNumber.h"
#include "core/settings/IniStore.h"
#include "core/settings/SettingsKeys.h"

namespace plandera {
namespace {

constexpr const char* kPlacementSection = "PLACEMENT";

void ReadKey(const IniStore& store, const SettingKey& key, TSettings& settings) {
  auto text = store.Value(key.Section, key.Key);
  if (!text) {
    return;
  }
  switch (key.Type) {
    case KeyType::Bool:
      if (auto value = ParseIniInteger(*text)) {
        // Bool keys skip the range check: any integer other than 0 reads as true, so "2" gives
        // true.
        key.BoolRef(settings) = *value != 0;
      }
      break;
    case KeyType::Int:
      if (auto value = ParseIniInteger(*text)) {
        int& target = key.IntRef(settings);
        // A validator takes the place of the range check and gets the current value as its
        // fallback. A key without one keeps its current value when Accepts rejects the number.
        if (key.Validate != nullptr) {
          target = key.Validate(*value, target);
        } else if (key.Accepts(*value)) {
          target = *value;
        }
      }
      break;
    case KeyType::String:
      // Strings are taken as they stand, an empty value included, so an empty text in the file
      // clears the field.
      key.StringRef(settings) = *text;
      break;
    case KeyType::Font:
      if (auto font = ParseFontSetting(*text)) {
        key.FontRef(settings) = *font;
      }
      break;
  }
}

std::string KeyText(const SettingKey& key, const TSettings& settings) {
  auto& source = const_cast<TSettings&>(settings);  // the accessors only read here
  switch (key.Type) {
    case KeyType::Bool:
      // Bools are written as "1" or "0", which ReadKey reads back as the same value.
      return key.BoolRef(source) ? "1" : "0";
    case KeyType::Int:
      return std::to_string(key.IntRef(source));
    case KeyType::String:
      return key.StringRef(source);
    case KeyType::Font:
      return FormatFontSetting(key.FontRef(source));
  }
  return {};
}

// Readers of the file trim key names; put back the exact names the program
// writes (the trailing blank of "Preferred Speed ") before writing the file again.
void KeepExactKeyNames(IniStore& store) {
  for (const auto& key : AllSettingKeys()) {
    std::string name = key.Key;
    // Only names ending in a blank are set again; in the key table that is "Preferred Speed "
    // alone.
    if (!name.empty() && name.back() == ' ') {
      if (auto value = store.Value(key.Section, name)) {
        store.SetValue(key.Section, name, *value);
      }
    }
  }
}

// Loads the file before a write. A file that exists but cannot be read is
// not written over, so its other settings are never lost.
bool LoadForWriting(IniStore& store) {
  if (store.Load()) {
    KeepExactKeyNames(store);
    return true;
  }
  // A failed load still allows a write when the file does not exist, so the first write creates
  // it; an error while checking for the file refuses the write.
  std::error_code error;
  return !std::filesystem::exists(store.path(), error) && !error;
}

}  // namespace

std::filesystem::path SettingsFile::PathFor(const std::filesystem::path& dataRoot,
                                            const std::string& programName) {
  return dataRoot / (programName + ".ini");
}

void SettingsFile::ClearReadOnly() const {
  std::error_code ignored;
  if (std::filesystem::exists(path_, ignored)) {
    std::filesystem::permissions(path_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ignored);
  }
}

void SettingsFile::ReadAll(TSettings& settings) const {
  IniStore store(path_);
  store.Load();
  for (const auto& key : AllSettingKeys()) {
    // Keys not read at start are skipped here and reach memory only through ReadGroup. The default
    // tool and the drawing cursor are checked inside ReadKey by their Validate functions.
    if (key.ReadAtStart) {
      ReadKey(store, key, settings);
    }
  }
}

void SettingsFile::ReadGroup(TSettings& settings, SettingsGroup group) const {
  IniStore store(path_);
  store.Load();
  for (const auto& key : AllSettingKeys()) {
    // Unlike ReadAll, this ignores ReadAtStart, so it also reads the paper margins, the
    // metes-and-bounds keys and the fonts.
    if (key.Group == group) {
      ReadKey(store, key, settings);
    }
  }
}

bool SettingsFile::WriteGroup(const TSettings& settings, SettingsGroup group) const {
  IniStore store(path_);
  if (!LoadForWriting(store)) {
    return false;
  }
  for (const auto& key : AllSettingKeys()) {
    if (key.Group == group) {
      store.SetValue(key.Section, key.Key, KeyText(key, settings));
    }
  }
  return store.Save();
}

std::optional<std::string> SettingsFile::ReadPlacement(const std::string& window) const {
  IniStore store(path_);
  store.Load();
  return store.Value(kPlacementSection, window);
}

bool SettingsFile::WritePlacement(const std::string& window, const std::string& geometry) const {
  IniStore store(path_);
  if (!LoadForWriting(store)) {
    return false;
  }
  store.SetValue(kPlacementSection, window, geometry);
  return store.Save();
}

bool SettingsFile::Remove() const {
  std::error_code error;
  std::filesystem::remove(path_, error);
  // Removing a file that is already gone reports no error, so Remove also returns true when there
  // was no file.
  return !error && !std::filesystem::exists(path_, error);
}

}  // namespace plandera
