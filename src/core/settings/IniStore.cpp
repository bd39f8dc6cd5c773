/*
 * Wraps a SimpleIni document behind Impl. Load replaces its content with the file's text converted
 * to UTF-8, and Save serialises it and replaces the file in one step. The accessors map onto
 * SimpleIni calls while treating a key with trailing blanks and its trimmed name as one entry.
 */
#include "core/settings/IniStore.h"

// The Debian header keeps its template bodies behind SI_IMPLEMENTATION; the
// store is the only user, so they are compiled here.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "core/settings/FileReplace.h"
#include "core/settings/TextEncoding.h"

namespace plandera {
namespace {

std::string WithoutTrailingBlanks(const std::string& key) {
  std::size_t end = key.find_last_not_of(" \t");
  // A key of blanks only trims to the empty string.
  return end == std::string::npos ? std::string() : key.substr(0, end + 1);
}

}  // namespace

struct IniStore::Impl {
  // Case-insensitive names, one value per key, no multi-line values.
  CSimpleIniA ini{true, false, false};

  // Without spaces the file holds "Key=Value" rather than "Key = Value".
  Impl() { ini.SetSpaces(false); }
};

IniStore::IniStore(std::filesystem::path path) : path_(std::move(path)), impl_(std::make_unique<Impl>()) {}

IniStore::~IniStore() = default;

bool IniStore::Load() {
  // Reset first, so a failed read leaves the store empty rather than holding the previous content.
  impl_->ini.Reset();
  auto bytes = ReadFileBytes(path_);
  if (!bytes) {
    return false;
  }
  std::string text = SettingsTextToUtf8(*bytes);
  return impl_->ini.LoadData(text.data(), text.size()) >= 0;
}

bool IniStore::Save() const {
  std::string text;
  // The false argument writes no UTF-8 signature at the top of the file.
  if (impl_->ini.Save(text, false) < 0) {
    return false;
  }
  return ReplaceFileContents(path_, text);
}

std::optional<std::string> IniStore::Value(const std::string& section, const std::string& key) const {
  const char* value = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
  if (value == nullptr) {
    std::string trimmed = WithoutTrailingBlanks(key);
    if (trimmed != key) {
      value = impl_->ini.GetValue(section.c_str(), trimmed.c_str(), nullptr);
    }
  }
  if (value == nullptr) {
    return std::nullopt;
  }
  return std::string(value);
}

void IniStore::SetValue(const std::string& section, const std::string& key, const std::string& value) {
  // A value is one line: line breaks would start new keys.
  std::string line = value;
  for (char& c : line) {
    if (c == '\r' || c == '\n') {
      c = ' ';
    }
  }
  std::string trimmed = WithoutTrailingBlanks(key);
  if (trimmed != key) {
    // e.g. setting "Name " removes a stored "Name", so the file keeps only one of the two forms.
    impl_->ini.Delete(section.c_str(), trimmed.c_str(), false);
  }
  impl_->ini.SetValue(section.c_str(), key.c_str(), line.c_str(), nullptr, true);
}

void IniStore::DeleteKey(const std::string& section, const std::string& key) {
  // The false flag keeps the section even when its last key goes.
  impl_->ini.Delete(section.c_str(), key.c_str(), false);
}

std::vector<std::string> IniStore::Sections() const {
  CSimpleIniA::TNamesDepend names;
  impl_->ini.GetAllSections(names);
  // GetAllSections gives no set order; sorting by load order lists names as the file holds them,
  // with added ones after.
  names.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> result;
  for (const auto& name : names) {
    result.emplace_back(name.pItem);
  }
  return result;
}

std::vector<std::string> IniStore::Keys(const std::string& section) const {
  CSimpleIniA::TNamesDepend names;
  impl_->ini.GetAllKeys(section.c_str(), names);
  names.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> result;
  for (const auto& name : names) {
    result.emplace_back(name.pItem);
  }
  return result;
}

}  // namespace plandera
