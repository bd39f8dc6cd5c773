/*
 * Checks grid snapping. SnapCoordinate rounds one coordinate to a multiple of a step. GridSpacing
 * picks the spacing from the settings, the drawing mode and the zoom, and SnapStep turns that
 * spacing into a step that can be used. TSnapGrid combines them, and settings, units and zoom
 * changed after it is built take effect on its next call.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/snap/SnapGrid.h"
#include "core/snap/SnapPoint.h"
#include "core/snap/SnapSpacing.h"
#include "core/units/DrawingUnits.h"
#include "core/view/ViewState.h"

namespace plandera {
namespace {

// 17 at step 12 is 1.42 steps and goes to 12, while 18 is exactly 1.5 steps and goes away from
// zero to 24, as -6 goes to -12. Steps of 1 or less leave the value as it is, and values at the
// int limits come back unchanged instead of wrapping.
TEST(SnapPoint, RoundsEachCoordinateToTheNearestMultipleHalvesAwayFromZero) {
  struct Case {
    int v;
    int step;
    int expected;
  };
  const Case cases[] = {
      {17, 12, 12},
      {18, 12, 24},
      {-6, 12, -12},
      {0, 12, 0},
      {6, 12, 12},
      {5, 12, 0},
      {-17, 12, -12},
      {-18, 12, -24},
      {2, 5, 0},
      {3, 5, 5},
      {-3, 5, -5},
      {7, 1, 7},
      {7, 0, 7},
      {7, -4, 7},
      {INT_MAX, 1000, INT_MAX},
      {INT_MIN, 1000, INT_MIN},
      {100, INT_MAX, 0},
      {INT_MAX, INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SnapCoordinate(c.v, c.step), c.expected) << c.v << " at step " << c.step;
  }
  EXPECT_EQ(SnapToGrid({17, -6}, 12), (PixelPoint{12, -12}));
}

// Without AutoSpacing the mode alone chooses: Distance in Usa mode, MetricDistance in Metric mode.
TEST(SnapSpacing, SpacingInForceByModeAndAutomaticRule) {
  SnapGridSettings grid;
  grid.Distance = 16;
  grid.MetricDistance = 8;
  EXPECT_EQ(GridSpacing(grid, DrawingMode::Usa, 32, 32), 16);
  EXPECT_EQ(GridSpacing(grid, DrawingMode::Metric, 25, 25), 8);
  grid.AutoSpacing = true;
  EXPECT_EQ(GridSpacing(grid, DrawingMode::Usa, 32, 7), 12);
  struct Case {
    int zoom;
    int expected;
  };
  // Round(10 × 25 / zoom) kept to 5 … 20; a zoom of 0 counts as 1.
  for (const Case& c : {Case{25, 10}, Case{5, 20}, Case{100, 5}, Case{20, 12}, Case{40, 6}, Case{0, 20}}) {
    EXPECT_EQ(GridSpacing(grid, DrawingMode::Metric, 25, c.zoom), c.expected) << "zoom " << c.zoom;
  }
}

// GridSpacing reports a manual spacing of zero or less as it is, but SnapStep falls back to 1, so
// no division by such a value happens.
TEST(SnapSpacing, ManualSpacingsBelowOneSnapByOne) {
  SnapGridSettings grid;
  for (const int manual : {0, -5, INT_MIN}) {
    grid.Distance = manual;
    EXPECT_EQ(GridSpacing(grid, DrawingMode::Usa, 32, 32), manual);
    EXPECT_EQ(SnapStep(grid, DrawingMode::Usa, 32, 32), 1);
  }
}

TEST(SnapGrid, HookFollowsTheSettingsModeAndZoomLive) {
  SnapGridSettings grid;
  DrawingUnits units;
  ViewState view;
  const TSnapGrid snap(grid, units, view);
  EXPECT_FALSE(snap.SnapOn());
  EXPECT_EQ(snap.SnapPoint({17, 18}), (PixelPoint{17, 18}));  // off: unchanged

  grid.GridOn = true;
  EXPECT_TRUE(snap.SnapOn());
  EXPECT_EQ(snap.SnapPoint({17, 18}), (PixelPoint{12, 24}));

  ApplyDrawingMode(units, DrawingMode::Metric);
  grid.AutoSpacing = true;
  view.Zoom = 5;
  EXPECT_EQ(snap.Spacing(), 20);
  // Spacing 20: 29 is 1.45 steps and goes to 20, and 31 is 1.55 steps and goes to 40.
  EXPECT_EQ(snap.SnapPoint({29, 31}), (PixelPoint{20, 40}));
  view.Zoom = 100;
  EXPECT_EQ(snap.SnapPoint({29, 31}), (PixelPoint{30, 30}));

  grid.AutoSpacing = false;
  grid.MetricDistance = -3;
  EXPECT_EQ(snap.Spacing(), -3);
  EXPECT_EQ(snap.Step(), 1);
  // Step 1 leaves every point where it is.
  EXPECT_EQ(snap.SnapPoint({29, 31}), (PixelPoint{29, 31}));
}

}  // namespace
}  // namespace plandera
