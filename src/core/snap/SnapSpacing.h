#pragma once

#include "core/settings/Settings.h"
#include "core/units/DrawingMode.h"

namespace plandera {

// Automatic USA spacing: 12 pixels, one foot at the initial zoom of 32.
inline constexpr int kAutoUsaSpacing = 12;
// Automatic metric spacing keeps to 5 … 20 pixels, whatever the zoom.
inline constexpr int kAutoMetricMinSpacing = 5;
inline constexpr int kAutoMetricMaxSpacing = 20;

// The manual spacing of a drawing mode (USA "Distance" or "Metric Distance"), pixels.
int ManualSpacing(const SnapGridSettings& grid, DrawingMode mode);
int& ManualSpacing(SnapGridSettings& grid, DrawingMode mode);

// The grid spacing in force, s, in bitmap pixels: USA 12 when automatic, metric
// Round(10 × unitsPerInch / zoom) within 5 … 20 when automatic, else the mode's manual spacing
// as it stands (which may be 0 or negative; the grid then is not drawn).
int GridSpacing(const SnapGridSettings& grid, DrawingMode mode, int unitsPerInch, int zoom);

// The spacing points are rounded to: the spacing in force, never below 1.
int SnapStep(const SnapGridSettings& grid, DrawingMode mode, int unitsPerInch, int zoom);

}  // namespace plandera
