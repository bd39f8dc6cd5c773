#pragma once

#include <functional>

#include "core/services/Prompter.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFile.h"

namespace plandera {

// "Set All Preferences to Original Settings": after the user agrees, deletes
// the settings file, lets the caller undo its live changes, reads the settings
// again (each keeps its current value, the file being gone), puts the wall,
// dimension-text and snap settings back to their built-in values, the drawing
// cursor to the "CROSS" pointer and the cross hairs on, and says that a
// re-start is needed. The drawing mode is left as it is. True when done.
bool SetAllPreferencesToOriginal(const SettingsFile& file, TSettings& settings, const TSettings& builtIn,
                                 Prompter& prompter, const std::function<void()>& undoLiveChanges = {});

}  // namespace plandera
