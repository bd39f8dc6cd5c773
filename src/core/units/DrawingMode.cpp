/*
 * Holds the fixed constants of both drawing modes and maps a stored byte to a mode.
 */
#include "core/units/DrawingMode.h"

namespace plandera {

namespace {

constexpr ModeConstants kUsaConstants{DrawingMode::Usa, 32, 24, 32, 32, 64, 12, "USA Mode"};
constexpr ModeConstants kMetricConstants{DrawingMode::Metric, 25, 10, 25, 25, 50, 10, "Metric Mode"};

}  // namespace

const ModeConstants& ModeConstantsFor(DrawingMode mode) {
  // Any mode other than Metric gets the USA constants.
  return mode == DrawingMode::Metric ? kMetricConstants : kUsaConstants;
}

DrawingMode DrawingModeFromByte(int storedMetricMode) {
  return storedMetricMode == 1 ? DrawingMode::Metric : DrawingMode::Usa;
}

}  // namespace plandera
