#include <gtest/gtest.h>

#include "SurfacePixels.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

using test::CountColor;
using test::PixelAt;
using test::WhiteImage;

constexpr TBrushStyle kHatches[] = {bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross};

// Swatches of the six hatches, a pattern brush and a hatch in transparent mode
// over grey, 40 x 40 pixels each, deliberately placed off the 8-pixel grid.
QImage BrushSwatches() {
  QImage image = WhiteImage(8 * 44, 44);
  QPainterSurface s(image);
  s.SetPenStyle(psClear);
  s.SetBackgroundColor(kWhite);
  s.SetBrushColor(0x800000);
  int x = 3;
  for (const TBrushStyle style : kHatches) {
    s.SetBrushStyle(style);
    s.FillRect({x, 3, x + 40, 43});
    x += 44;
  }
  BrushPattern bricks;
  bricks.rows = {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08};
  s.SetTextColor(0x0000FF);
  s.SetBackgroundColor(0x00FFFF);
  s.SetBrushPattern(bricks);
  s.FillRect({x, 3, x + 40, 43});
  s.ClearBrushPattern();
  x += 44;
  s.SetBrushStyle(bsSolid);
  s.SetBrushColor(0x808080);
  s.FillRect({x, 3, x + 40, 43});
  s.SetBackgroundMode(bkTransparent);
  s.SetBrushStyle(bsDiagCross);
  s.SetBrushColor(kBlack);
  s.FillRect({x, 3, x + 40, 43});
  return image;
}

TEST(SurfaceBrushes, HatchesMatchTheirGoldenPicture) {
  const std::string diff = test::CompareWithGolden(BrushSwatches(), "brushes.png");
  EXPECT_EQ(diff, "");
}

// The forward diagonal runs down to the right, the backward diagonal up to the
// right, and every hatch is anchored at the bitmap origin, not at the shape.
TEST(SurfaceBrushes, DiagonalsRunTheWindowsWayAnchoredAtTheBitmapOrigin) {
  const QImage image = BrushSwatches();
  const int fx = 3 + 2 * 44;  // the forward diagonal swatch
  const int bx = 3 + 3 * 44;
  for (int y = 3; y < 43; ++y) {
    for (int x = 0; x < 40; ++x) {
      EXPECT_EQ(PixelAt(image, fx + x, y) == 0x800000, (fx + x - y) % 8 == 0) << fx + x << "," << y;
      EXPECT_EQ(PixelAt(image, bx + x, y) == 0x800000, (bx + x + y) % 8 == 7) << bx + x << "," << y;
    }
  }
}

TEST(SurfaceBrushes, HatchAnchoringIgnoresTheOrigins) {
  QImage plain = WhiteImage(40, 40);
  QImage shifted = WhiteImage(40, 40);
  {
    QPainterSurface s(plain);
    s.SetBrushStyle(bsFDiagonal);
    s.FillRect({0, 0, 40, 40});
  }
  {
    QPainterSurface s(shifted);
    s.SetViewportOrigin(-5, -2);
    s.SetWindowOrigin(1, 0);
    s.SetBrushStyle(bsFDiagonal);
    s.FillRect({6, 2, 46, 42});  // the same device pixels
  }
  EXPECT_EQ(plain, shifted);
}

// A pattern brush draws its ink in the text colour and its paper in the
// background colour; a transparent hatch leaves the gaps alone.
TEST(SurfaceBrushes, PatternInkIsTheTextColourAndPaperTheBackground) {
  const QImage image = BrushSwatches();
  const QRect pattern(3 + 6 * 44, 3, 40, 40);
  const int ink = CountColor(image, pattern, 0x0000FF);
  const int paper = CountColor(image, pattern, 0x00FFFF);
  EXPECT_EQ(ink + paper, 40 * 40);
  EXPECT_EQ(ink, 40 * 40 * 22 / 64);  // 22 of every 64 pattern pixels are ink
  const QRect transparent(3 + 7 * 44, 3, 40, 40);
  EXPECT_EQ(CountColor(image, transparent, kWhite), 0);
  EXPECT_EQ(CountColor(image, transparent, kBlack) + CountColor(image, transparent, 0x808080), 40 * 40);
  EXPECT_EQ(CountColor(image, transparent, kBlack), 40 * 40 * 16 / 64);  // two ink pixels a row
}

// A rotated ellipse is drawn as an outline and filled from its centre.
TEST(SurfaceFloodFill, FillsUpToTheBorderColour) {
  QImage image = WhiteImage(100, 100);
  QPainterSurface s(image);
  s.SetPenColor(0x0000FF);
  const PixelPoint diamond[] = {{50, 5}, {95, 50}, {50, 95}, {5, 50}, {50, 5}};
  s.Polyline(diamond);
  s.SetPenColor(0x00FF00);  // the pen colour does not matter, only the border colour given
  s.MoveTo(20, 20);
  s.LineTo(30, 20);
  s.SetBrushColor(0xFF0000);
  s.FloodFill(50, 50, 0x0000FF, fsBorder);
  EXPECT_EQ(PixelAt(image, 50, 50), 0xFF0000u);
  EXPECT_EQ(PixelAt(image, 50, 7), 0xFF0000u);
  EXPECT_EQ(PixelAt(image, 50, 5), 0x0000FFu);   // the border stays
  EXPECT_EQ(PixelAt(image, 10, 10), kWhite);     // outside stays
  EXPECT_EQ(PixelAt(image, 25, 20), 0x00FF00u);  // a line of another colour outside
  EXPECT_EQ(CountColor(image, image.rect(), kWhite) + CountColor(image, image.rect(), 0xFF0000) +
                CountColor(image, image.rect(), 0x0000FF) + CountColor(image, image.rect(), 0x00FF00),
            100 * 100);
}

// The fill never leaves the bitmap: an open area fills to the edges and stops.
TEST(SurfaceFloodFill, StopsAtTheBitmapEdgeAndTheClip) {
  struct Case {
    const char* name;
    PixelPoint seed;
    PixelPoint viewport;
    TFillStyle style;
    ColorRef color;
    int filled;
  };
  const Case cases[] = {
      {"open area to the edges", {10, 10}, {0, 0}, fsBorder, 0x0000FF, 60 * 40},
      {"surface style over white", {59, 39}, {0, 0}, fsSurface, kWhite, 60 * 40},
      {"surface style, seed of another colour", {10, 10}, {0, 0}, fsSurface, kBlack, 0},
      {"seed outside the bitmap", {60, 10}, {0, 0}, fsBorder, kBlack, 0},
      {"seed at a negative point", {-1, -1}, {0, 0}, fsBorder, kBlack, 0},
      {"seed shifted onto the bitmap by the viewport", {-5, -5}, {10, 10}, fsBorder, kBlack, 60 * 40},
  };
  for (const Case& c : cases) {
    QImage image = WhiteImage(60, 40);
    {
      QPainterSurface s(image);
      s.SetViewportOrigin(c.viewport.x, c.viewport.y);
      s.SetBrushColor(0x00FF00);
      s.FloodFill(c.seed.x, c.seed.y, c.color, c.style);
    }
    EXPECT_EQ(CountColor(image, image.rect(), 0x00FF00), c.filled) << c.name;
  }
  QImage image = WhiteImage(60, 40);
  QPainterSurface s(image);
  const PixelPoint left[] = {{0, 0}, {30, 0}, {30, 40}, {0, 40}};
  s.SelectClipPolygon(left);
  s.SetBrushStyle(bsCross);
  s.SetBrushColor(kBlack);
  s.FloodFill(10, 10, 0x0000FF, fsBorder);
  EXPECT_GT(CountColor(image, QRect(0, 0, 30, 40), kBlack), 0);
  EXPECT_EQ(CountColor(image, QRect(30, 0, 30, 40), kWhite), 30 * 40);
}

}  // namespace
}  // namespace plandera
