/*
 * Tests DrawGrid on a RecordingSurface, which keeps every primitive drawn so the tests can read
 * back line positions and pens. LinesOf sorts recorded lines into rows and columns, and
 * VisibleGrid gives a shown grid with manual spacing. The cases cover screen spacing, hidden grids
 * and bad spacings, automatic metric spacing, printer factors and a shifted viewport.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/render/RecordingSurface.h"
#include "core/snap/DrawGrid.h"

namespace plandera {
namespace {

// The lines a grid drawing left, split into horizontal (their y) and vertical (their x) ones.
struct GridLines {
  std::vector<int> rows;
  std::vector<int> columns;
  std::vector<SurfacePen> pens;
};

GridLines LinesOf(const RecordingSurface& surface) {
  GridLines lines;
  for (const RecordedPrimitive& p : surface.primitives()) {
    if (p.kind != PrimitiveKind::Line) {
      continue;
    }
    lines.pens.push_back(p.pen);
    // Equal end y marks a row; every other line counts as a column at its first x.
    if (p.points[0].y == p.points[1].y) {
      lines.rows.push_back(p.points[0].y);
    } else {
      lines.columns.push_back(p.points[0].x);
    }
  }
  return lines;
}

SnapGridSettings VisibleGrid(int distance) {
  SnapGridSettings grid;
  grid.Visible = true;
  grid.Distance = distance;
  return grid;
}

TEST(DrawGrid, HorizontalThenVerticalLinesEveryStepWithTheMaskPen) {
  RecordingSurface surface(50, 30);
  const SurfacePen kept{0x123456, 3, psDash, pmXor};
  surface.SetPen(kept);
  SnapGridSettings grid = VisibleGrid(12);
  grid.Color = 0x00FF00;
  TRenderContext ctx;
  std::vector<bool> busy;
  ctx.Hooks.BusyCursor = [&busy](bool on) { busy.push_back(on); };

  // In 50 by 30 with a step of 12, rows stop at 24 because 36 passes 30, and columns stop at 48.
  DrawGrid(surface, {0, 0, 50, 30}, grid, ctx);

  const GridLines lines = LinesOf(surface);
  EXPECT_EQ(lines.rows, (std::vector<int>{0, 12, 24}));
  EXPECT_EQ(lines.columns, (std::vector<int>{0, 12, 24, 36, 48}));
  // Rows come first, each across the whole rectangle.
  const auto& first = surface.primitives().front();
  EXPECT_EQ(first.points[0], (PixelPoint{0, 0}));
  EXPECT_EQ(first.points[1], (PixelPoint{50, 0}));
  // Primitive 3 is the first column, drawn after the three rows, and it runs down to the bottom
  // edge at 30.
  EXPECT_EQ(surface.primitives()[3].points[1], (PixelPoint{0, 30}));
  for (const SurfacePen& pen : lines.pens) {
    EXPECT_EQ(pen, (SurfacePen{0x00FF00, 1, psDot, pmMask}));
  }
  // The caller's pen comes back afterwards, and the busy cursor went on once and off once.
  EXPECT_EQ(surface.Pen(), kept);
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
}

TEST(DrawGrid, StyleOtherThanOneIsSolidAndPaletteColoursResolve) {
  RecordingSurface surface(20, 20);
  SnapGridSettings grid = VisibleGrid(12);
  grid.LineStyle = 0;
  grid.Color = 12;  // an index of the older plans' palette
  DrawGrid(surface, {0, 0, 20, 20}, grid, TRenderContext{});
  const GridLines lines = LinesOf(surface);
  ASSERT_FALSE(lines.pens.empty());
  EXPECT_EQ(lines.pens[0].style, psSolid);
  // Only checks that palette index 12 was turned into some other colour value.
  EXPECT_NE(lines.pens[0].color, 12u);
}

TEST(DrawGrid, NothingWhenHiddenOrManualSpacingBelowOne) {
  struct Case {
    bool visible;
    bool automatic;
    int distance;
    bool drawn;
  };
  // Automatic spacing draws even with Distance 0; manual spacing of 0 or below draws nothing.
  for (const Case c : {Case{false, false, 12, false}, Case{true, false, 0, false},
                       Case{true, false, -40, false}, Case{true, true, 0, true}}) {
    RecordingSurface surface(40, 40);
    SnapGridSettings grid = VisibleGrid(c.distance);
    grid.Visible = c.visible;
    grid.AutoSpacing = c.automatic;
    DrawGrid(surface, {0, 0, 40, 40}, grid, TRenderContext{});
    EXPECT_EQ(!surface.primitives().empty(), c.drawn) << c.visible << c.automatic << c.distance;
  }
}

TEST(DrawGrid, ManualUsaSpacingBelowFourBecomesFour) {
  RecordingSurface surface(13, 13);
  SnapGridSettings grid = VisibleGrid(2);
  DrawGrid(surface, {0, 0, 13, 13}, grid, TRenderContext{});
  // DrawGrid writes the raised spacing back into the settings it was given.
  EXPECT_EQ(grid.Distance, 4);
  EXPECT_EQ(LinesOf(surface).rows, (std::vector<int>{0, 4, 8, 12}));
}

TEST(DrawGrid, HugeSpacingDrawsTheFirstLinesOnly) {
  RecordingSurface surface(100, 100);
  // No second line fits inside 100 pixels, so each direction gets only its line at 0.
  SnapGridSettings grid = VisibleGrid(2'000'000'000);
  DrawGrid(surface, {0, 0, 100, 100}, grid, TRenderContext{});
  const GridLines lines = LinesOf(surface);
  EXPECT_EQ(lines.rows, (std::vector<int>{0}));
  EXPECT_EQ(lines.columns, (std::vector<int>{0}));
}

TEST(DrawGrid, MetricAutomaticSpacingFollowsTheZoom) {
  RecordingSurface surface(45, 10);
  SnapGridSettings grid = VisibleGrid(12);
  grid.AutoSpacing = true;
  TRenderContext ctx;
  ctx.Mode = DrawingMode::Metric;
  ctx.Units.MetricMode = 1;
  ctx.Units.UnitsPerInch = 25;
  ctx.Zoom = 5;  // 50 pixels, held to 20
  DrawGrid(surface, {0, 0, 45, 10}, grid, ctx);
  EXPECT_EQ(LinesOf(surface).columns, (std::vector<int>{0, 20, 40}));
}

TEST(DrawGrid, PrintedStepIsSpacingInchesThroughThePrintFactors) {
  RecordingSurface surface(3000, 2000, 600);
  SnapGridSettings grid = VisibleGrid(12);
  TRenderContext ctx;
  ctx.Printing = true;
  ctx.Zoom = 1;
  // 600 printer pixels per inch at 1:1 would be 600 / 32 per plan unit; take a 1/48 scale:
  // one 12-inch step is a quarter inch of paper, 150 pixels across and 125 down.
  ctx.PrintFactorX = 150.0F / (12 * 32);
  ctx.PrintFactorY = 125.0F / (12 * 32);
  DrawGrid(surface, {0, 0, 600, 400}, grid, ctx);
  const GridLines lines = LinesOf(surface);
  // No line is drawn on the rectangle's far edges at 600 across and 400 down.
  EXPECT_EQ(lines.columns, (std::vector<int>{0, 150, 300, 450}));
  EXPECT_EQ(lines.rows, (std::vector<int>{0, 125, 250, 375}));
}

TEST(DrawGrid, PrintedStepUnderTwoPixelsOrFaultyFactorsPrintsNoGrid) {
  // A tiny factor makes the step smaller than two pixels, and zero, negative, NaN and infinite
  // factors are faulty. Each one must draw nothing and leave the surface pen at its default.
  for (const float factor : {1e-6F, 0.0F, -1.0F, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()}) {
    RecordingSurface surface(3000, 2000, 600);
    SnapGridSettings grid = VisibleGrid(12);
    TRenderContext ctx;
    ctx.Printing = true;
    ctx.PrintFactorX = factor;
    ctx.PrintFactorY = 1.0F;
    DrawGrid(surface, {0, 0, 3000, 2000}, grid, ctx);
    EXPECT_TRUE(surface.primitives().empty()) << factor;
    EXPECT_EQ(surface.Pen(), SurfacePen{});
  }
}

TEST(DrawGrid, MagnifiedViewKeepsTheLinesOnBitmapMultiples) {
  // After a redraw of a magnified view the clip rectangle starts at the view origin.
  RecordingSurface surface(30, 30);
  surface.SetViewportOrigin(-7, -7);
  SnapGridSettings grid = VisibleGrid(12);
  DrawGrid(surface, surface.ClipRect(), grid, TRenderContext{});
  for (const RecordedPrimitive& p : surface.primitives()) {
    const PixelPoint device = surface.ToDevice(p.points[0]);
    // The start of every line, in device pixels, is a multiple of 12 on both axes despite the
    // 7-pixel shift.
    EXPECT_EQ(device.x % 12, 0);
    EXPECT_EQ(device.y % 12, 0);
  }
}

}  // namespace
}  // namespace plandera
