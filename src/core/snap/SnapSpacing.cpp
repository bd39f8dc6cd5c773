/*
 * Derives the snap grid spacing in bitmap pixels from the grid settings and the drawing mode.
 * Automatic metric spacing also depends on units per inch and zoom. SnapStep floors the result at
 * 1 so that rounding to the grid never uses a step of 0.
 */
#include "core/snap/SnapSpacing.h"

#include <algorithm>

#include "core/units/Rounding.h"

namespace plandera {

int ManualSpacing(const SnapGridSettings& grid, DrawingMode mode) {
  return mode == DrawingMode::Metric ? grid.MetricDistance : grid.Distance;
}

int& ManualSpacing(SnapGridSettings& grid, DrawingMode mode) {
  return mode == DrawingMode::Metric ? grid.MetricDistance : grid.Distance;
}

int GridSpacing(const SnapGridSettings& grid, DrawingMode mode, int unitsPerInch, int zoom) {
  if (!grid.AutoSpacing) {
    return ManualSpacing(grid, mode);
  }
  if (mode != DrawingMode::Metric) {
    return kAutoUsaSpacing;
  }
  // A zoom below 1 counts as 1, as everywhere in the program.
  const double automatic = 10.0 * unitsPerInch / std::max(zoom, 1);
  // Example: 100 units per inch at zoom 32 gives 31.25, which rounds to 31 and is clamped to 20;
  // at zoom 200 it gives exactly 5.
  return static_cast<int>(
      std::clamp<std::int64_t>(Round(automatic), kAutoMetricMinSpacing, kAutoMetricMaxSpacing));
}

int SnapStep(const SnapGridSettings& grid, DrawingMode mode, int unitsPerInch, int zoom) {
  return std::max(GridSpacing(grid, mode, unitsPerInch, zoom), 1);
}

}  // namespace plandera
