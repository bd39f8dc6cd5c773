/*
 * Checks SegmentAngle, AngleReadout and TypedAngle, which turn a screen delta, a degree value, and
 * typed degrees, minutes and seconds into angles or display text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/units/Angles.h"

namespace plandera {
namespace {

// Screen y grows downward, so a negative dy points up: (10, -10) is 45 degrees, (0, 10) is 270,
// and the zero vector gives 0.
TEST(Angles, SegmentAngleRunsCounterClockwiseOnTheScreen) {
  const struct {
    std::int64_t dx, dy;
    double expected;
  } cases[] = {{10, 0, 0},   {10, -10, 45}, {0, -10, 90}, {-10, 0, 180},
               {0, 10, 270}, {10, 10, 315}, {0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(SegmentAngle(c.dx, c.dy), c.expected, 1e-9) << c.dx << "," << c.dy;
  }
  // A tiny downward slope gives an angle just under 360, which must stay below 360 rather than
  // reach it.
  EXPECT_LT(SegmentAngle(1000000, 1), 360.0);
}

TEST(Angles, ReadoutText) {
  EXPECT_EQ(AngleReadout(45), " Angle:  45.0 \xC2\xB0");
  EXPECT_EQ(AngleReadout(12.25), " Angle:  12.3 \xC2\xB0");  // half away from zero
  EXPECT_EQ(AngleReadout(SegmentAngle(3, -4)), " Angle:  53.1 \xC2\xB0");
}

// Zero at top adds 90, so 300 becomes 390 and wraps to 30. Clockwise alone takes the angle from
// 360 but keeps 0 as 0. Both together give 90 minus the typed angle, so 180 wraps from -90 to 270.
TEST(Angles, TypedAnglesFollowZeroAtTopAndClockwise) {
  const struct {
    bool zeroAtTop, clockwise;
    double degrees, minutes, seconds;
    double expected;
  } cases[] = {
      {false, false, 10, 30, 0, 10.5}, {false, true, 10, 30, 0, 349.5},   {false, true, 0, 0, 0, 0},
      {true, false, 0, 0, 0, 90},      {true, false, 90, 0, 0, 180},      {true, false, 300, 0, 0, 30},
      {true, true, 0, 0, 0, 90},       {true, true, 90, 0, 0, 0},         {true, true, 180, 0, 0, 270},
      {true, true, 10, 30, 0, 79.5},   {false, false, 370, 0, 0, 10},     {false, false, -10, 0, 0, 350},
      {false, false, 0, 0, 3600, 1},   {false, false, 45, 15, 36, 45.26}, {false, false, 720, 0, 0, 0},
  };
  for (const auto& c : cases) {
    DrawingUnits units;
    units.ZeroDegreesAtTop = c.zeroAtTop;
    units.ClockwiseRotation = c.clockwise;
    EXPECT_NEAR(TypedAngle(units, c.degrees, c.minutes, c.seconds), c.expected, 1e-9)
        << c.degrees << "d " << c.minutes << "m top " << c.zeroAtTop << " cw " << c.clockwise;
  }
  // NaN and infinity give 0, and even 1e308 degrees lands in [0, 360).
  DrawingUnits units;
  EXPECT_EQ(TypedAngle(units, std::nan(""), 0, 0), 0.0);
  EXPECT_EQ(TypedAngle(units, std::numeric_limits<double>::infinity(), 0, 0), 0.0);
  const double huge = TypedAngle(units, 1e308, 1e308, 0);
  EXPECT_TRUE(huge >= 0.0 && huge < 360.0) << huge;
}

}  // namespace
}  // namespace plandera
