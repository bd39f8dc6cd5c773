/*
 * Tests the view state: the defaults per mode, the mapping between pixels and plan units, how the
 * working zoom follows the requested one, the metric zoom lists, applying a mode, and the cursor
 * step and its label. Here plan = (pixel + Origin) × Zoom, and the reverse divides toward zero and
 * is held to the int range.
 */
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "ViewPrinters.h"
#include "core/view/CursorStep.h"
#include "core/view/MetricZoom.h"
#include "core/view/ViewState.h"

namespace plandera {
namespace {

DrawingUnits Units(DrawingMode mode) {
  DrawingUnits units;
  ApplyDrawingMode(units, mode);
  return units;
}

TEST(ViewState, DefaultUsaViewMapsOnePixelToOneInch) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  const ViewState view = NewViewState(usa);
  EXPECT_EQ(view.Zoom, 32);
  EXPECT_EQ(view.DrawingArea, 32);
  EXPECT_EQ(view.ZoomOut, 64);
  EXPECT_EQ(view.Table.SizeText(*view.Table.IndexOf(view.DrawingArea)), "100' x 100'");
  // 120 × 32 = 3840 and 48 × 32 = 1536; the reverse divides by 32.
  EXPECT_EQ(ToPlan(view, {120, 48}), (PlanPoint{3840, 1536}));
  EXPECT_EQ(ToPixels(view, {3840, 1536}), (PixelPoint{120, 48}));
  EXPECT_EQ(ToPixels(view, {-33, 31}), (PixelPoint{-1, 0}));  // div truncates toward zero

  const DrawingUnits metric = Units(DrawingMode::Metric);
  const ViewState metricView = NewViewState(metric);
  EXPECT_EQ(metricView.Zoom, 25);
  EXPECT_EQ(metricView.ZoomOut, 50);
  EXPECT_EQ(metricView.Table.SizeText(metricView.Table.DefaultIndex), "30m x 30m");
}

TEST(ViewState, OriginShiftsTheMappingBothWays) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  ViewState view = NewViewState(usa);
  SetZoom(view, usa, 4);
  view.Origin = {10, 20};
  EXPECT_EQ(ToPlan(view, {0, 0}), (PlanPoint{40, 80}));
  EXPECT_EQ(ToPixels(view, {40, 80}), (PixelPoint{0, 0}));
  // 4000000000 / 4 − 10 = 999999990, which still fits in an int.
  EXPECT_EQ(ToPixels(view, {4000000000LL, -4000000000LL}), (PixelPoint{999999990, -1000000020}));
  SetZoom(view, usa, 1);
  EXPECT_EQ(ToPixels(view, {1LL << 40, 0}).x, std::numeric_limits<int>::max());  // held, not wrapped
}

TEST(ViewState, WorkingZoomIsNeverZeroAndSnapsOnlyInMetricMode) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  const DrawingUnits metric = Units(DrawingMode::Metric);
  ViewState view = NewViewState(usa);
  // A requested zoom of 0 is kept, while the working zoom becomes 1.
  SetZoom(view, usa, 0);
  EXPECT_EQ(view.RequestedZoom, 0);
  EXPECT_EQ(view.Zoom, 1);
  SetZoom(view, usa, 44);
  EXPECT_EQ(view.Zoom, 44);

  ViewState metricView = NewViewState(metric);
  metricView.UseAllZoomSizes = true;
  // 44 snaps to 40 in the full metric list and to 50 in the limited one, and RequestedZoom keeps
  // 44.
  SetZoom(metricView, metric, 44);
  EXPECT_EQ(metricView.Zoom, 40);
  metricView.UseAllZoomSizes = false;
  SetZoom(metricView, metric, 44);
  EXPECT_EQ(metricView.Zoom, 50);
  EXPECT_EQ(metricView.RequestedZoom, 44);
}

TEST(ViewState, MetricZoomListsAtTheirBoundaries) {
  const struct {
    int requested, all, limited;
  } cases[] = {{-5, 25, 150},   {0, 1, 1},       {1, 1, 1},       {2, 2, 2},       {3, 5, 5},
               {7, 5, 5},       {8, 10, 10},     {13, 15, 10},    {17, 15, 10},    {18, 20, 25},
               {22, 20, 25},    {28, 30, 25},    {36, 40, 25},    {37, 40, 25},    {38, 40, 50},
               {44, 40, 50},    {45, 40, 50},    {46, 50, 50},    {86, 90, 50},    {87, 90, 50},
               {88, 90, 100},   {96, 100, 100},  {113, 125, 125}, {138, 150, 150}, {213, 200, 200},
               {214, 225, 225}, {350, 250, 250}, {351, 500, 500}, {800, 750, 750}, {801, 25, 150}};
  // Values below 0 or above 800 fall back to 25 or 150; 45 lies midway between 40 and 50 and goes
  // down, while 46 goes up.
  for (const auto& c : cases) {
    EXPECT_EQ(SnapMetricZoom(c.requested, true), c.all) << c.requested;
    EXPECT_EQ(SnapMetricZoom(c.requested, false), c.limited) << c.requested;
  }
}

TEST(ViewState, ModeApplicationKeepsStoredRulerZeroAtStartUpOnly) {
  const DrawingUnits metric = Units(DrawingMode::Metric);
  ViewState view;
  view.Rulers.BaseTop = 30;
  view.Rulers.BaseLeft = 0;
  view.PreferredSpeed = 7;
  view.Origin = {5, 5};
  view.Magnify.Magnified = true;
  // StartUp keeps the stored BaseTop and PreferredSpeed but resets the origin and any
  // magnification.
  ApplyModeToView(view, metric, ModeApplication::StartUp);
  EXPECT_EQ(view.Rulers.BaseTop, 30);
  EXPECT_EQ(view.Rulers.DerivedTop, 30);  // Round(30 × 25 / 25)
  EXPECT_EQ(view.PreferredSpeed, 7);
  EXPECT_EQ(view.Origin, (PixelPoint{}));
  EXPECT_FALSE(view.Magnify.Magnified);

  // Switch resets the bases, the speed and the cursor step to 10, and the metric table has 13
  // sizes.
  ApplyModeToView(view, metric, ModeApplication::Switch);
  EXPECT_EQ(view.Rulers.BaseTop, 10);
  EXPECT_EQ(view.Rulers.BaseLeft, 10);
  EXPECT_EQ(view.PreferredSpeed, 10);
  EXPECT_EQ(view.CursorStep, 10);
  EXPECT_EQ(view.Table.Count, 13);
}

TEST(CursorStep, FollowsTheZoomAndTheButtons) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  const struct {
    int preferred, zoom, expected;
  } cases[] = {{6, 32, 6}, {6, 64, 3}, {6, 1024, 0}, {12, 24, 16},
               {1, 64, 0}, {3, 64, 2}, {0, 32, 6},   {12, 1, 384}};
  for (const auto& c : cases) {
    // The step is preferred × 32 / zoom with halves rounded to even: 6 × 32 / 64 = 3, 0.5 gives 0
    // and 1.5 gives 2; a preferred speed of 0 counts as 6.
    EXPECT_EQ(CursorStepFor(usa, c.preferred, c.zoom), c.expected) << c.preferred << " at " << c.zoom;
  }

  ViewState view = NewViewState(usa);
  view.UsePreferredSpeed = true;
  view.PreferredSpeed = 6;
  // Increase holds the step to 1..48 and decrease keeps it at 1 or more: 0 goes to 1 both ways,
  // and 384 goes to 48 or to 383.
  for (const auto& [start, plus, minus] : {std::tuple{48, 48, 47}, {0, 1, 1}, {1, 2, 1}, {384, 48, 383}}) {
    view.CursorStep = start;
    IncreaseCursorStep(view);
    EXPECT_EQ(view.CursorStep, plus) << start;
    view.CursorStep = start;
    DecreaseCursorStep(view);
    EXPECT_EQ(view.CursorStep, minus) << start;
  }
  EXPECT_EQ(view.PreferredSpeed, 6);
  view.UsePreferredSpeed = false;
  view.CursorStep = 9;
  IncreaseCursorStep(view);
  // Without UsePreferredSpeed the changed step is copied into PreferredSpeed: 9 becomes 10.
  EXPECT_EQ(view.PreferredSpeed, 10);
}

TEST(CursorStep, SpeedLabelInInchesOrMetres) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  ViewState view = NewViewState(usa);
  EXPECT_EQ(SpeedLabel(usa, view), " 6\"");  // preferred 6 at zoom 32
  view.CursorStep = 3;
  EXPECT_EQ(SpeedLabel(usa, view), " 3\"");
  const DrawingUnits metric = Units(DrawingMode::Metric);
  ViewState metricView = NewViewState(metric);
  metricView.CursorStep = 10;
  // 10 × 25 = 250 plan units, which are shown as 0.25m.
  EXPECT_EQ(SpeedLabel(metric, metricView), " 0.25m");
}

}  // namespace
}  // namespace plandera
