#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/settings/Settings.h"
#include "core/settings/SettingsGroup.h"

namespace plandera {

// How a key's value is written in the file.
enum class KeyType { Bool, Int, String, Font };

// One key of the settings file: its section and exact name, its type and
// write group, whether the start-up read takes it, the values it may hold,
// and where its value lives in TSettings.
struct SettingKey {
  const char* Section;
  const char* Key;
  KeyType Type;
  SettingsGroup Group;
  bool ReadAtStart;
  // Integers: the accepted range, or a list of accepted values when not empty.
  int Min;
  int Max;
  std::span<const int> Allowed;
  // A key with its own rule: the value to keep for a stored one, given the current value.
  int (*Validate)(int stored, int current);
  // Exactly one accessor matches Type.
  bool& (*BoolRef)(TSettings&);
  int& (*IntRef)(TSettings&);
  std::string& (*StringRef)(TSettings&);
  FontSetting& (*FontRef)(TSettings&);

  // Whether an integer may be kept as read.
  bool Accepts(int value) const;
};

// Every key of the settings file, section by section.
std::span<const SettingKey> AllSettingKeys();

// Whether two settings records agree on every key of a group.
bool GroupEquals(const TSettings& a, const TSettings& b, SettingsGroup group);

// Copies the keys of a group from one record to another.
void CopyGroup(const TSettings& from, TSettings& to, SettingsGroup group);

}  // namespace plandera
