#include <gtest/gtest.h>

#include <QImage>

#include "GoldenImage.h"
#include "PlanBytes.h"
#include "core/render/DrawPlan.h"
#include "core/snap/DrawGrid.h"
#include "qt/surface/PictureImage.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

using test::Append;
using test::CountColour;
using test::RecordBytes;

constexpr int kZoom = 4;
constexpr int kWidth = 100;
constexpr int kHeight = 70;
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGridGrey = 0xC0C0C0;

ColorRef At(const QImage& image, int x, int y) {
  return FromQRgb(image.pixel(x, y));
}

// A wide red band and a thin black line under the grid, drawn through the renderer's hook.
QImage RenderWithGrid(SnapGridSettings& grid) {
  TRecs plan;
  Append(plan, RecordBytes(dtLine)
                   .Beg(5 * kZoom, 30 * kZoom)
                   .End(95 * kZoom, 30 * kZoom)
                   .Color(int32_t(kRed))
                   .Width(9));
  Append(plan, RecordBytes(dtLine).Beg(50 * kZoom, 2 * kZoom).End(50 * kZoom, 68 * kZoom).Color(0));
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QPainterSurface surface(image);
  TRenderContext ctx;
  ctx.Zoom = kZoom;
  ctx.Hooks.SnapGrid = [&grid, &ctx](TSurface& s, const PixelRect& clip) { DrawGrid(s, clip, grid, ctx); };
  DrawPlan(plan, surface, ctx);
  return image;
}

TEST(GoldenSnapGrid, DottedAndSolidGridsMaskThePlan) {
  SnapGridSettings grid;
  grid.Visible = true;
  grid.Distance = 12;

  const QImage dotted = RenderWithGrid(grid);
  EXPECT_EQ(test::CompareWithRenderGolden(dotted, "snap-grid-dotted.png"), "");
  // Mask keeps only what both have: grey on white, dark red on the band, black stays black.
  EXPECT_EQ(At(dotted, 0, 0), kGridGrey);
  EXPECT_EQ(At(dotted, 24, 30), ColorRef{0x0000C0});
  EXPECT_EQ(At(dotted, 50, 36), kBlack);
  EXPECT_EQ(At(dotted, 6, 6), kWhite);  // between the lines

  grid.LineStyle = 0;
  const QImage solid = RenderWithGrid(grid);
  EXPECT_EQ(test::CompareWithRenderGolden(solid, "snap-grid-solid.png"), "");
  // A solid row is grey from end to end apart from the band and the line; dots leave gaps.
  for (int x = 0; x < kWidth; ++x) {
    if (x != 50) {
      EXPECT_EQ(At(solid, x, 12), kGridGrey) << x;
    }
  }
  EXPECT_GT(CountColour(solid, kGridGrey), CountColour(dotted, kGridGrey) * 3 / 2);
}

}  // namespace
}  // namespace plandera
