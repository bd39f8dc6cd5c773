#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/settings/Settings.h"
#include "core/settings/SettingsGroup.h"

namespace plandera {

// The program's settings file, "<program name>.ini" in the data root: reads
// the settings once at start (each key keeps its in-memory value when it is
// missing, unreadable or out of range), writes them group by group, and keeps
// the saved window placements in [PLACEMENT]. Every read or write opens the
// file, does its work and closes it again; nothing is kept open.
class SettingsFile {
 public:
  explicit SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

  // "<program name>.ini" in the data root.
  static std::filesystem::path PathFor(const std::filesystem::path& dataRoot, const std::string& programName);

  const std::filesystem::path& path() const { return path_; }

  // Makes the file writable by its owner again (done once at start); failures are ignored.
  void ClearReadOnly() const;

  // Reads every key taken at start (all but [PAPER MARGINS], [METES_BOUNDS]
  // and [DRAWING FONT]), each with its current value as the default, then
  // validates the default tool and the drawing cursor.
  void ReadAll(TSettings& settings) const;

  // Reads the keys of one group, each with its current value as the default.
  void ReadGroup(TSettings& settings, SettingsGroup group) const;

  // Writes the keys of one group in one go, keeping everything else in the
  // file. False when the file could not be written (the old file stays).
  bool WriteGroup(const TSettings& settings, SettingsGroup group) const;

  // A window's saved placement, and writing it ([PLACEMENT], one key per window).
  std::optional<std::string> ReadPlacement(const std::string& window) const;
  bool WritePlacement(const std::string& window, const std::string& geometry) const;

  // Deletes the file ("Set All Preferences to Original Settings"). True when it is gone.
  bool Remove() const;

 private:
  std::filesystem::path path_;
};

}  // namespace plandera
