#pragma once

#include <string>

#include "core/units/DrawingUnits.h"

namespace plandera {

struct ViewState;

// The cursor step ("speed") bounds of "+" and "-".
inline constexpr int kMinCursorStep = 1;
inline constexpr int kMaxCursorStep = 48;

// The step a zoom gives: Round(preferred × UnitsPerInch / zoom), not clamped (at coarse zooms
// it can be 0 until "+" is used). A preferred step below 1 (a damaged setting) counts as 6.
int CursorStepFor(const DrawingUnits& units, int preferredSpeed, int zoom);

// IncSpeedCMDClick / DecSpeedCMDClick: one pixel more (at most 48) or less (at least 1); without "Use
// Preferred Speed Setting" the preferred step takes the new value.
void IncreaseCursorStep(ViewState& view);
void DecreaseCursorStep(ViewState& view);

// lblSpeed: a blank and the step × zoom as inches (USA) or metres (metric).
std::string SpeedLabel(const DrawingUnits& units, const ViewState& view);

}  // namespace plandera
