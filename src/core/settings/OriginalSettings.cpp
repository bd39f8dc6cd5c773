/*
 * Asks once and, only on Yes, resets the settings in the order the reset needs: the file is
 * removed, live changes are undone, the settings are re-read, and then the built-in groups are
 * copied in.
 */
#include "core/settings/OriginalSettings.h"

namespace plandera {

bool SetAllPreferencesToOriginal(const SettingsFile& file, TSettings& settings, const TSettings& builtIn,
                                 Prompter& prompter, const std::function<void()>& undoLiveChanges) {
  Answer answer = prompter.Ask("Default Preferences",
                               "This will set all preferences ond options to the original defaults.\r\n"
                               "The settings will be the same as when the program was first installed.\r\n"
                               "\r\n\r\nIs this what you want to do?",
                               Buttons::YesCancel);
  if (answer != Answer::Yes) {
    return false;
  }
  // Removed before ReadAll so the read finds no stored values to apply.
  file.Remove();
  if (undoLiveChanges) {
    undoLiveChanges();
  }
  file.ReadAll(settings);
  // Dimensions is copied whole below, so the metric mode is kept aside and put back.
  bool metricMode = settings.Dimensions.MetricMode;
  settings.Walls = builtIn.Walls;
  settings.Dimensions = builtIn.Dimensions;
  settings.Dimensions.MetricMode = metricMode;
  settings.SnapGrid = builtIn.SnapGrid;
  settings.DrawingCursor = kCursorCrossPointer;
  settings.General.UseCrossHairs = true;
  prompter.Tell("Re-start", "Some settings will not take effect until you re-start Plandera.");
  return true;
}

}  // namespace plandera
