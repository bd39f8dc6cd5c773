#pragma once

#include "core/services/Prompter.h"
#include "core/units/DrawingUnits.h"

namespace plandera {

// The question asked before the drawing mode changes.
inline constexpr const char* kModeSwitchHeading = "Switching Measurement Modes";
extern const char* const kModeSwitchText;

// How a mode-switch request ended.
enum class ModeSwitchResult { AlreadyCurrent, Declined, Switched };

// USAMode1Click / MetricMode1Click without the window: asks (Yes/No) unless the requested
// mode is already in force; on Yes sets the mode and its unit constant and clears
// ConvertDimensions. On Switched the caller applies the view's part of the constants
// (ModeConstantsFor), redraws, refreshes the labels and writes the [DIMENSIONS] section.
ModeSwitchResult SwitchDrawingMode(DrawingUnits& units, DrawingMode requested, Prompter& prompter);

// ConvertDims1Click (F9): toggles ConvertDimensions and answers the new state for the menu check.
bool ToggleConvertDimensions(DrawingUnits& units);

}  // namespace plandera
