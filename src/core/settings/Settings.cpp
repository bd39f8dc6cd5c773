/*
 * Fills in the defaults that depend on where the program and its data live, and checks two stored
 * codes against the codes the program knows.
 */
#include "core/settings/Settings.h"

namespace plandera {
namespace {

// A folder as the settings file keeps it: with a trailing separator.
std::string FolderText(const std::filesystem::path& folder) {
  // An empty path stays empty, "Data" becomes "Data/", and a path already ending in '/' is left as
  // it is.
  std::string text = folder.string();
  if (!text.empty() && text.back() != '/') {
    text += '/';
  }
  return text;
}

}  // namespace

TSettings MakeBuiltInSettings(const SettingsPlaces& places) {
  TSettings settings;
  std::string dataFolder = FolderText(places.DataRoot / "Data");
  settings.Directories.OpenFile = dataFolder;
  settings.Directories.SaveFile = dataFolder;
  settings.Directories.ClipFile = dataFolder;
  settings.Directories.BitmapFile = FolderText(places.ProgramFolder / "BitmapImages");
  settings.General.UserName = places.AccountFullName;
  return settings;
}

int ValidatedDefaultTool(int stored) {
  // kToolLine is not listed, but it falls through to the final return, which gives the same 0.
  if (stored == kToolNone || stored == kToolSelectElement || stored == kToolSelectGroup) {
    return stored;
  }
  return kToolLine;
}

int ValidatedDrawingCursor(int stored, int fallback) {
  // Checked before the known codes, so a stored 1 never reaches the fallback.
  if (stored == 1) {
    return kCursorCrossPointer;
  }
  if (stored == kCursorCrossPointer || stored == kCursorCross || stored == kCursorArrow ||
      stored == kCursorIBeam) {
    return stored;
  }
  return fallback;
}

}  // namespace plandera
