#pragma once

#include <cstdint>
#include <string>

#include "core/units/DrawingUnits.h"

namespace plandera {

// The degree sign as UTF-8 (character 176 of the program's 8-bit texts).
inline constexpr const char* kDegreeSign = "\xC2\xB0";

// The angle of a segment from its first to its second point, in degrees within [0, 360):
// atan2(−Δy, Δx), so 0 points right and angles grow counter-clockwise on the screen.
double SegmentAngle(std::int64_t dx, std::int64_t dy);

// The status bar text of lblAngle: " Angle:  ", the degrees as "0.0", a blank and the degree sign.
std::string AngleReadout(double degrees);

// A typed angle (from-cursor and metes-and-bounds dialogs) in the program's convention
// (0 to the right, counter-clockwise), within [0, 360):
// a = degrees + minutes / 60 + seconds / 3600; with ZeroDegreesAtTop, a = 90 − a when
// ClockwiseRotation is set, else a + 90; with ClockwiseRotation alone, a = 360 − a.
// A value that is not a number gives 0.
double TypedAngle(const DrawingUnits& units, double degrees, double minutes, double seconds);

}  // namespace plandera
