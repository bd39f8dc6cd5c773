/*
 * Converts segment directions and typed angles to degrees within [0, 360), with 0 to the right and
 * counter-clockwise positive, and formats the angle readout.
 */
#include "core/units/Angles.h"

#include <cmath>
#include <numbers>

#include "core/units/FormatFloat.h"

namespace plandera {

namespace {

// Brings any finite angle into [0, 360).
double NormalDegrees(double a) {
  if (!std::isfinite(a)) {
    return 0.0;
  }
  a = std::fmod(a, 360.0);
  if (a < 0) {
    a += 360.0;
  }
  return a >= 360.0 ? 0.0 : a;  // a tiny negative value can round up to 360
}

}  // namespace

double SegmentAngle(std::int64_t dx, std::int64_t dy) {
  // dy is negated because screen y grows downward; for example dx 0 and dy −10 give atan2(10, 0),
  // 90°, pointing up.
  const double radians = std::atan2(-static_cast<double>(dy), static_cast<double>(dx));
  return NormalDegrees(radians * 180.0 / std::numbers::pi);
}

std::string AngleReadout(double degrees) {
  return " Angle:  " + FormatFloat("0.0", degrees) + " " + kDegreeSign;
}

double TypedAngle(const DrawingUnits& units, double degrees, double minutes, double seconds) {
  double a = degrees + minutes / 60.0 + seconds / 3600.0;
  if (units.ZeroDegreesAtTop) {
    // Example: 30° typed with zero at the top and clockwise rotation gives 90 − 30 = 60°.
    a = units.ClockwiseRotation ? 90.0 - a : a + 90.0;
  } else if (units.ClockwiseRotation) {
    a = 360.0 - a;
  }
  return NormalDegrees(a);
}

}  // namespace plandera
