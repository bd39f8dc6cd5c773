#include <gtest/gtest.h>

#include "core/render/ArcGeometry.h"

namespace plandera {
namespace {

// The box 0..101 holds a circle of radius 50 about (50, 50).
constexpr PixelRect kCircle{0, 0, 101, 101};
// The box 0..201 x 0..101 holds an ellipse with semi-axes 100 and 50 about (100, 50).
constexpr PixelRect kWide{0, 0, 201, 101};

TEST(ArcGeometry, RadialAnglesAreCounterClockwiseOnTheScreen) {
  struct Case {
    PixelRect box;
    PixelPoint point;
    double degrees;
  };
  const Case cases[] = {
      {kCircle, {90, 50}, 0},
      {kCircle, {50, 0}, 90},
      {kCircle, {0, 50}, 180},
      {kCircle, {50, 99}, 270},
      {kCircle, {80, 20}, 45},
      {kCircle, {20, 80}, 225},
      {kCircle, {50, 50}, 0},                // the centre itself
      {kWide, {200, 100}, 315},              // the ray to the box corner meets the ellipse at parametric -45
      {kWide, {200, 0}, 45},                 // to the other corner: parametric 45
      {kWide, {150, 0}, 63.43494882292201},  // x / a = 0.5, y / b = 1: atan(2)
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(RadialAngle(c.box, c.point), c.degrees, 1e-9) << c.point.x << "," << c.point.y;
  }
}

TEST(ArcGeometry, SweepRunsCounterClockwiseFromStartToEnd) {
  struct Case {
    PixelPoint start, end;
    double from, sweep;
  };
  const Case cases[] = {
      {{90, 50}, {50, 0}, 0, 90},     // right to top: a quarter
      {{50, 0}, {90, 50}, 90, 270},   // top to right: the other three quarters
      {{0, 50}, {90, 50}, 180, 180},  // left to right through the bottom
      {{90, 50}, {90, 50}, 0, 360},   // equal points: the whole ellipse
      {{70, 50}, {95, 50}, 0, 360},   // the same ray: the whole ellipse
  };
  for (const Case& c : cases) {
    const ArcSweep s = RadialArcSweep(kCircle, c.start, c.end);
    EXPECT_NEAR(s.startDegrees, c.from, 1e-9);
    EXPECT_NEAR(s.sweepDegrees, c.sweep, 1e-9);
  }
}

TEST(ArcGeometry, BoxesAreNormalizedAndPointsLieOnTheEllipse) {
  EXPECT_EQ(NormalizedBox(10, 20, 0, 5), (PixelRect{0, 5, 10, 20}));
  EXPECT_EQ(EllipsePoint(kWide, 0), (PixelPoint{200, 50}));
  EXPECT_EQ(EllipsePoint(kWide, 90), (PixelPoint{100, 0}));
  EXPECT_EQ(EllipsePoint(kWide, 180), (PixelPoint{0, 50}));
  // A degenerate box (zero width) still answers an angle, and does not divide by zero.
  EXPECT_NEAR(RadialAngle({5, 0, 6, 10}, {5, 0}), 90, 1e-9);
}

}  // namespace
}  // namespace plandera
