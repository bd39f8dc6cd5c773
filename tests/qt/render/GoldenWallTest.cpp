/*
 * Draws wall records through PlanElementDrawers on screen and through PrintPlan on a page, checks
 * that centre-line, highlight and fill colours are present or absent, and compares each image with
 * a golden picture. WallBytes builds each wall as a four-point outline from raw record bytes,
 * BuildWallPlan lays out the scene and selects its last wall, and RenderWalls draws that scene at
 * the context's zoom. A last test checks that the wall tool's band, drawn twice with the same
 * ends, restores both the bitmap and the pen.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "GoldenImage.h"
#include "PlanBytes.h"
#include "core/elements/WallBuilder.h"
#include "core/elements/WallDrawing.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawPlan.h"
#include "core/render/PrintPlan.h"
#include "core/tools/WallTool.h"
#include "qt/surface/PictureImage.h"
#include "qt/surface/QPainterSurface.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

using test::Append;
using test::CountColour;
using test::RecordBytes;

constexpr int kWidth = 250;
constexpr int kHeight = 250;
// The tests take this colour's presence as the sign that centre lines were drawn.
constexpr ColorRef kLime = 0x00FF00;

// A wall drawn from (x1, y1) to (x2, y2) in pixels of the scene at a zoom, with a signed
// thickness in setting units, as a plan file would hold it.
RecordBytes WallBytes(int zoom, int unitsPerInch, int x1, int y1, int x2, int y2, int thickness, int pattern,
                      int32_t fill, int32_t pen) {
  // Only level and plumb walls are used, so the offset is simple.
  const int dx = x2 - x1;
  // The offset runs perpendicular to the wall and is not scaled by zoom: with 32 units per inch
  // and thickness 6, t is 192, so a left-to-right wall gets oy = 192 (below) and a right-to-left
  // one oy = -192 (above); a plumb wall going down gets ox = -192.
  const int dy = y2 - y1;
  const int t = thickness * unitsPerInch;
  const int ox = dy == 0 ? 0 : (dy > 0 ? -t : t);
  const int oy = dx == 0 ? 0 : (dx > 0 ? t : -t);
  // Points 1..3 are relative to BegPt and point 0 stays at the origin from the constructor, so the
  // outline is Beg, End, End plus offset, Beg plus offset.
  RecordBytes r(dtWall);
  r.Beg(x1 * zoom, y1 * zoom)
      .End(x2 * zoom, y2 * zoom)
      .Pt(1, dx * zoom, dy * zoom)
      .Pt(2, dx * zoom + ox, dy * zoom + oy)
      .Pt(3, ox, oy)
      .Pt(4, 16, 2)
      .Pt(5, thickness, 0)
      .NumPts(4)
      .Color(pen)
      .Fill(fill, pattern);
  return r;
}

// The five patterns, each drawn left to right (below its line) and right to left (above),
// a plumb wall each way, a wall of negative thickness, and a highlighted (selected) one.
void BuildWallPlan(TRecs& plan, TSelectedNumList& selection, int zoom, int unitsPerInch) {
  // Rows start at y = 8, 40 apart; each pattern's reversed wall sits 30 pixels lower.
  const int patterns[] = {1, 2, 3, 5, 4};
  int y = 8;
  for (const int pattern : patterns) {
    Append(plan, WallBytes(zoom, unitsPerInch, 10, y, 110, y, 6, pattern, 0x0000FF, 0x800000));
    Append(plan, WallBytes(zoom, unitsPerInch, 230, y + 30, 130, y + 30, 6, pattern, 0x008000, 0));
    y += 40;
  }
  Append(plan, WallBytes(zoom, unitsPerInch, 20, 205, 20, 245, 4, 4, 0x808000, 0));     // down: left side
  Append(plan, WallBytes(zoom, unitsPerInch, 80, 245, 80, 205, 4, 1, 0x808080, 0));     // up: right side
  // A negative thickness flips the offset, so this level left-to-right wall is drawn above its
  // line.
  Append(plan, WallBytes(zoom, unitsPerInch, 120, 222, 200, 222, -5, 4, 0x0000FF, 0));  // negative: above
  // Count before Append is the index the next wall receives, so only the last wall is selected.
  selection.Add(static_cast<int>(plan.Count()));
  Append(plan, WallBytes(zoom, unitsPerInch, 210, 207, 240, 207, 3, 2, 0x0000FF, 0));
}

QImage RenderWalls(TRenderContext& ctx, int unitsPerInch) {
  TRecs plan;
  TSelectedNumList selection;
  // Geometry is laid out at the drawing zoom, so walls keep their pixel positions; the fixed
  // plan-unit offset of 192 is 6 pixels at zoom 32 but 24 at zoom 8.
  BuildWallPlan(plan, selection, ctx.Zoom, unitsPerInch);
  ctx.Drawers = &PlanElementDrawers();
  ctx.Selection = &selection;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QPainterSurface surface(image);
  DrawPlan(plan, surface, ctx);
  return image;
}

struct Scene {
  const char* file;
  int zoom;
  DrawingMode mode;
  bool blackAndWhite;
  int centreLine;
};

TEST(GoldenWalls, PatternsSidesCentreLinesAndHighlightAtTwoZooms) {
  const Scene scenes[] = {
      {"walls-zoom32.png", 32, DrawingMode::Usa, false, 1},
      {"walls-zoom32-bw.png", 32, DrawingMode::Usa, true, 2},
      {"walls-zoom8.png", 8, DrawingMode::Usa, false, 2},
      {"walls-zoom8-bw.png", 8, DrawingMode::Usa, true, 1},
      {"walls-metric-zoom8.png", 8, DrawingMode::Metric, false, 1},
  };
  for (const Scene& scene : scenes) {
    TRenderContext ctx;
    ctx.Zoom = scene.zoom;
    ctx.Mode = scene.mode;
    ctx.BlackAndWhite = scene.blackAndWhite;
    ctx.WallCenterLine = scene.centreLine;
    // The thickness offset uses the units per inch of the scene's drawing mode.
    const QImage image = RenderWalls(ctx, ModeConstantsFor(scene.mode).UnitsPerInch);
    EXPECT_GT(CountColour(image, kLime), 0) << scene.file;
    EXPECT_GT(CountColour(image, kHighlightColor), 0) << scene.file;
    // Black-and-white mode must remove the 0x0000FF fills entirely.
    if (scene.blackAndWhite) {
      EXPECT_EQ(CountColour(image, 0x0000FF), 0) << scene.file;
    } else {
      EXPECT_GT(CountColour(image, 0x0000FF), 0) << scene.file;
    }
    EXPECT_EQ(test::CompareWithRenderGolden(image, scene.file), "") << scene.file;
  }
}

TEST(GoldenWalls, ScreenOnlyCentreLinesDoNotPrint) {
  for (const int centreLine : {1, 2}) {
    TRecs plan;
    TSelectedNumList selection;
    BuildWallPlan(plan, selection, 8, 32);
    TRenderContext ctx;  // the print dialog's zoom 1; 1/8 printer pixel per plan unit
    // 0.125 printer pixels per plan unit equals zoom 8 on screen, so the scene built at zoom 8
    // lands on the same page pixels.
    ctx.PrintFactorX = 0.125f;
    ctx.PrintFactorY = 0.125f;
    ctx.WallCenterLine = centreLine;
    ctx.Drawers = &PlanElementDrawers();
    test::ScriptedPrompter prompter;
    QImage page(kWidth, kHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
      QPainterSurface surface(page);
      PrintPlan(plan, surface, ctx, prompter);
    }
    // Value 2 leaves no lime on the printed page, while value 1 still prints it.
    if (centreLine == 2) {
      EXPECT_EQ(CountColour(page, kLime), 0);
      EXPECT_EQ(test::CompareWithRenderGolden(page, "walls-printed-centre2.png"), "");
    } else {
      EXPECT_GT(CountColour(page, kLime), 0);
    }
  }
}

}  // namespace
}  // namespace plandera

namespace plandera {
namespace {

TEST(WallBand, DrawnTwiceOnTheBitmapItLeavesItAsItWas) {
  QImage image(200, 200, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Each pixel's colour comes from its coordinates, so any pixel the band leaves changed
      // breaks the equality below.
      image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 13) & 0xFF, ((x + y) * 5) & 0xFF));
    }
  }
  const QImage before = image.copy();
  QPainterSurface surface(image);
  surface.SetPen(SurfacePen{0x336699, 3, psDash, pmCopy});
  TWallSpec spec;
  spec.UnitsPerInch = 32;
  // TNewWalls is given a function that returns a copy of spec.
  auto walls = std::make_shared<TNewWalls>([spec] { return spec; });
  TWallTool tool(walls);
  for (const PixelPoint end : {PixelPoint{150, 40}, PixelPoint{30, 170}, PixelPoint{160, 160}}) {
    tool.DrawBand(surface, {100, 100}, end);
    EXPECT_NE(image, before);
    // The second call with the same ends must undo the first exactly.
    tool.DrawBand(surface, {100, 100}, end);
    EXPECT_EQ(image, before);
  }
  EXPECT_EQ(surface.Pen(), (SurfacePen{0x336699, 3, psDash, pmCopy}));  // the pen is given back
}

}  // namespace
}  // namespace plandera
