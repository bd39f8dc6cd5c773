/*
 * Checks the drawing-area table and the view operations built on it. BuildPlnSzObj lists, for the
 * drawing's mode, the zoom values a drawing area can take, each with a label. StepDrawingArea,
 * SelectDrawingArea and the fit functions change a ViewState's drawing area, zoom-out and zoom
 * together and report an AreaChange. MoveToUpperLeftShift gives the plan shift that brings a plan
 * to the ruler zeros.
 */
#include <gtest/gtest.h>

#include "ViewPrinters.h"
#include "core/view/DrawingArea.h"

namespace plandera {
namespace {

DrawingUnits Units(DrawingMode mode) {
  DrawingUnits units;
  ApplyDrawingMode(units, mode);
  return units;
}

// Entry clamps its index, so 99 gives the last metric entry and -4 the first. In the cases shown,
// an entry's zoom-out is the value of the entry after it, and the last entry's zoom-out is its own
// value. The USA table holds an entry past Count, value 2048 with no label, which IndexOf does not
// find, yet DrawingAreaLabel still names it.
TEST(DrawingAreaTable, BothModesWithTheirLabelsAndBoundedLookups) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  const DrawingUnits metric = Units(DrawingMode::Metric);
  const TPlnSzObj usaTable = BuildPlnSzObj(usa);
  const TPlnSzObj metricTable = BuildPlnSzObj(metric);
  const struct {
    const TPlnSzObj& table;
    int index;
    int value;
    const char* label;
    int zoomOut;
  } cases[] = {
      {usaTable, 0, 1, "3'", 2},           {usaTable, 1, 2, "6'", 4},
      {usaTable, 3, 8, "25'", 16},         {usaTable, 5, 32, "100'", 64},
      {usaTable, 7, 96, "300'", 128},      {usaTable, 11, 1024, "3200'", 2048},
      {usaTable, 12, 2048, "", 2048},      {metricTable, 0, 1, "1m", 5},
      {metricTable, 1, 5, "6m", 10},       {metricTable, 3, 25, "30m", 50},
      {metricTable, 9, 225, "270m", 250},  {metricTable, 12, 750, "900m", 750},
      {metricTable, 99, 750, "900m", 750}, {metricTable, -4, 1, "1m", 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.table.Entry(c.index).Value, c.value) << c.index;
    EXPECT_EQ(c.table.Entry(c.index).Width, c.label) << c.index;
    EXPECT_EQ(c.table.Entry(c.index).Height, c.label) << c.index;
    EXPECT_EQ(c.table.ZoomOutAt(c.index), c.zoomOut) << c.index;
  }
  EXPECT_EQ(usaTable.Count, 12);
  EXPECT_EQ(metricTable.Count, 13);
  EXPECT_EQ(usaTable.DefaultIndex, 5);
  EXPECT_EQ(metricTable.DefaultIndex, 3);
  EXPECT_EQ(usaTable.IndexOf(2048), std::nullopt);  // kept only as a zoom-out value
  EXPECT_EQ(DrawingAreaLabel(usa, 2048), "6400'");
}

// Each case sets the zoom either to the drawing area or to its zoom-out, steps one entry, and
// expects the zoom to follow whichever it was on: ZoomBoxPanel1 when it matched the area, ZoomOut
// when it showed the zoom-out. Stepping past either end of the table changes nothing.
TEST(DrawingArea, PlusAndMinusWithinTheTable) {
  const struct {
    DrawingMode mode;
    int area;            // drawing-area value before
    bool atDrawingArea;  // zoom equal to it, else the zoom-out view
    int step;
    AreaChange change;
    int newArea, newZoomOut, newZoom;
    int derived;  // ruler offset from the base 24: Round(24 × area / UnitsPerInch)
  } cases[] = {
      {DrawingMode::Usa, 1024, true, +1, AreaChange::Unchanged, 1024, 2048, 1024, 0},
      {DrawingMode::Usa, 1, true, -1, AreaChange::Unchanged, 1, 2, 1, 0},
      {DrawingMode::Usa, 32, true, +1, AreaChange::ZoomBoxPanel1, 64, 96, 64, 48},
      {DrawingMode::Usa, 32, false, +1, AreaChange::ZoomOut, 64, 96, 96, 48},
      {DrawingMode::Usa, 32, true, -1, AreaChange::ZoomBoxPanel1, 16, 32, 16, 12},
      {DrawingMode::Usa, 512, false, +1, AreaChange::ZoomOut, 1024, 2048, 2048, 768},
      // A damaged value steps from the default entry.
      {DrawingMode::Usa, 3, true, +1, AreaChange::ZoomBoxPanel1, 64, 96, 64, 48},
      {DrawingMode::Metric, 750, true, +1, AreaChange::Unchanged, 750, 750, 750, 0},
      {DrawingMode::Metric, 1, false, -1, AreaChange::Unchanged, 1, 5, 5, 0},
      {DrawingMode::Metric, 500, true, +1, AreaChange::ZoomBoxPanel1, 750, 750, 750, 720},
      {DrawingMode::Metric, 25, false, -1, AreaChange::ZoomOut, 10, 25, 25, 10},
  };
  for (const auto& c : cases) {
    const DrawingUnits units = Units(c.mode);
    ViewState view = NewViewState(units);
    view.UseAllZoomSizes = true;
    view.DrawingArea = c.area;
    // The zoom-out comes from the area's table entry, or from entry 0 when the area is not in the
    // table.
    view.ZoomOut = view.Table.ZoomOutAt(view.Table.IndexOf(c.area).value_or(0));
    SetZoom(view, units, c.atDrawingArea ? c.area : view.ZoomOut);
    view.Scroll = {200, 300};
    EXPECT_EQ(StepDrawingArea(view, units, c.step), c.change) << c.area << " " << c.step;
    EXPECT_EQ(view.DrawingArea, c.newArea) << c.area << " " << c.step;
    EXPECT_EQ(view.ZoomOut, c.newZoomOut) << c.area << " " << c.step;
    EXPECT_EQ(view.Zoom, c.newZoom) << c.area << " " << c.step;
    if (c.change != AreaChange::Unchanged) {
      EXPECT_EQ(view.Scroll, (PixelPoint{}));
      // For USA 512 stepping to 1024, the derived top is Round(24 × 1024 / 32) = 768. For metric
      // 25 stepping to 10, it is 240/25 = 9.6, rounded to 10.
      EXPECT_EQ(view.Rulers.DerivedTop, c.derived);
    }
  }
}

// Minimum moves below an inch are written as reduced 32nds, so 8 units is 1/4. Whole inches are
// counted with a plural, and metric moves are plain millimetres.
TEST(DrawingArea, DialogValues) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  const struct {
    int value;
    const char* text;
  } moves[] = {{1, "1/32 of an inch"}, {16, "1/2 of an inch"}, {8, "1/4 of an inch"},
               {32, "1 inch"},         {64, "2 inches"},       {96, "3 inches"}};
  for (const auto& m : moves) {
    EXPECT_EQ(MinimumMoveText(usa, m.value), m.text);
  }
  EXPECT_EQ(MinimumMoveText(Units(DrawingMode::Metric), 25), "25mm");

  ViewState view = NewViewState(usa);
  view.DrawingArea = 96;
  // With false, the dialog index is the area's table index, 7 for 96. An area not in the table,
  // such as 7, gives the default index 5.
  EXPECT_EQ(DrawingAreaDialogIndex(view, false), 7);
  EXPECT_EQ(DrawingAreaDialogIndex(view, true), 5);
  view.DrawingArea = 7;
  EXPECT_EQ(DrawingAreaDialogIndex(view, false), 5);

  // Selecting index 8 sets area 128 with zoom-out 256, and the zoom moves to the zoom-out.
  EXPECT_EQ(SelectDrawingArea(view, usa, 8), AreaChange::ZoomOut);
  EXPECT_EQ(view.DrawingArea, 128);
  EXPECT_EQ(view.ZoomOut, 256);
  EXPECT_EQ(view.Zoom, 256);
}

// FitAreaIndex takes the first entry whose value, dividing the extent's width and height with
// halves going to even, gives a pixel size within the given size. 38416 / 32 = 1200.5 rounds to
// 1200 and fits; 38448 / 32 = 1201.5 rounds to 1202 and moves on to the next entry. When nothing
// fits, the last counted entry is used, never the extra one, and an empty extent gives the default
// index.
TEST(DrawingArea, FitPicksTheFirstEntryThatHoldsTheExtent) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  const DrawingUnits metric = Units(DrawingMode::Metric);
  const TPlnSzObj usaTable = BuildPlnSzObj(usa);
  const TPlnSzObj metricTable = BuildPlnSzObj(metric);
  const auto extent = [](std::int64_t w, std::int64_t h) { return PlanExtent{100, 200, 100 + w, 200 + h}; };
  const struct {
    const TPlnSzObj& table;
    PlanExtent extent;
    std::int64_t width, height;
    int index;
  } cases[] = {
      {usaTable, extent(38400, 100), 1200, 1200, 5},     // 100 feet exactly at value 32
      {usaTable, extent(38416, 100), 1200, 1200, 5},     // 1200.5 rounds to even 1200
      {usaTable, extent(38448, 100), 1200, 1200, 6},     // 1201.5 rounds to 1202
      {usaTable, extent(100, 38449), 1200, 1200, 6},     // height decides alike
      {usaTable, extent(0, 0), 1200, 1200, 0},           // one point
      {usaTable, extent(1LL << 40, 5), 1200, 1200, 11},  // nothing fits: the last counted entry
      {metricTable, extent(1LL << 40, 5), 1200, 1200, 12},
      {usaTable, PlanExtent{}, 1200, 1200, 5},  // no elements: the default
      {metricTable, PlanExtent{}, 1200, 1200, 3},
      {usaTable, extent(38400, 100), 1600, 1200, 5},
      {usaTable, extent(38400, 100), 1000, 1200, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitAreaIndex(c.table, c.extent, c.width, c.height), c.index)
        << c.extent.width() << " x " << c.extent.height();
  }

  ViewState view = NewViewState(usa);
  // Fitting to the viewing area leaves the view on its zoom-out. Fitting the same extent to the
  // entire area picks the smaller value, 32.
  EXPECT_EQ(FitPlanToViewingArea(view, usa, extent(38400, 100), 400, 300), AreaChange::ZoomOut);
  EXPECT_EQ(view.DrawingArea, 64);  // 600 px at 64 fits inside 800 x 600, 1200 at 32 does not
  EXPECT_EQ(view.Zoom, view.ZoomOut);
  EXPECT_EQ(FitPlanToEntireArea(view, usa, extent(38400, 100)), AreaChange::ZoomOut);
  EXPECT_EQ(view.DrawingArea, 32);
}

// With both derived offsets at 24 inches, the ruler zero is 24 × 32 = 768 units on each axis, cut
// to whole pixels at the zoom. At zoom 5 that is 153.6 pixels, kept as 153, which is 765 units.
// The shift is that point minus the extent's upper-left corner, and an empty extent gives no
// shift.
TEST(DrawingArea, MoveToUpperLeftShiftsToTheRulerZeros) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  ViewState view = NewViewState(usa);  // derived offsets 24 inches
  const PlanExtent extent{1000, 2000, 5000, 6000};
  const struct {
    int zoom, derivedTop, derivedLeft;
    PlanPoint shift;
  } cases[] = {
      {32, 24, 24, {768 - 1000, 768 - 2000}},
      {64, 24, 24, {768 - 1000, 768 - 2000}},
      {5, 24, 24, {765 - 1000, 765 - 2000}},  // 153 pixels at zoom 5
      {64, 0, 10, {24 * 64 - 1000, 320 - 2000}},
  };
  for (const auto& c : cases) {
    SetZoom(view, usa, c.zoom);
    view.Rulers.DerivedTop = c.derivedTop;
    view.Rulers.DerivedLeft = c.derivedLeft;
    EXPECT_EQ(MoveToUpperLeftShift(view, usa, extent), c.shift) << c.zoom;
  }
  EXPECT_EQ(MoveToUpperLeftShift(view, usa, PlanExtent{}), (PlanPoint{}));
}

}  // namespace
}  // namespace plandera
