#include <gtest/gtest.h>

#include "SurfacePixels.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

using test::PixelAt;
using test::WhiteImage;

// Every one of the sixteen modes combines the pen with the screen pixel by
// pixel, for lines and for polygon outlines and fills alike.
TEST(RasterModes, AllSixteenCombinePenAndScreen) {
  const ColorRef screen = 0x3355AA;
  const ColorRef pen = 0x00F0CC;
  for (int m = 0; m < kPenModeCount; ++m) {
    const auto mode = static_cast<TPenMode>(m);
    QImage image = WhiteImage(40, 40);
    image.fill(QColor(RedOf(screen), GreenOf(screen), BlueOf(screen)));
    {
      QPainterSurface s(image);
      s.SetPen({pen, 1, psSolid, mode});
      s.MoveTo(2, 5);
      s.LineTo(30, 5);
      s.SetBrushColor(pen);
      s.SetPenStyle(psClear);
      const PixelPoint square[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
      s.Polygon(square);
    }
    const ColorRef expected = CombineRaster(mode, pen, screen);
    EXPECT_EQ(PixelAt(image, 15, 5), expected) << "line, mode " << m;
    EXPECT_EQ(PixelAt(image, 20, 20), expected) << "fill, mode " << m;
    EXPECT_EQ(PixelAt(image, 15, 35), screen) << "untouched, mode " << m;
  }
}

// Rubber bands, vertex marks and highlights rely on this: the same figure
// drawn twice in not-xor leaves the picture as it was, whatever was under it.
TEST(RasterModes, NotXorTwiceRestoresThePicture) {
  QImage image = WhiteImage(200, 160);
  QPainterSurface s(image);
  s.SetBrushColor(0x00C0FF);
  s.SetPen({0x800000, 3, psSolid, pmCopy});
  s.Rectangle(20, 20, 120, 90);
  s.SetPen({0x008000, 1, psDash, pmCopy});
  s.Ellipse(60, 40, 190, 150);
  const QImage before = image.copy();

  auto figure = [&s] {
    s.SetPen({0x0000FF, 1, psSolid, pmNotXor});
    s.SetBrushStyle(bsClear);
    s.MoveTo(5, 5);
    s.LineTo(180, 140);
    const PixelPoint band[] = {{10, 100}, {90, 10}, {150, 70}, {40, 150}, {10, 100}};
    s.Polyline(band);
    s.Rectangle(30, 30, 170, 120);
    s.Ellipse(25, 35, 160, 125);
    s.Arc(40, 40, 140, 140, 140, 90, 90, 40);
    const PixelPoint curve[] = {{10, 10}, {60, 150}, {120, 0}, {190, 150}};
    s.PolyBezier(curve);
    s.SetPen({0xFF00FF, 5, psSolid, pmNotXor});
    s.MoveTo(20, 140);
    s.LineTo(180, 20);
    s.SetPen({0x00FFFF, 1, psDashDot, pmNotXor});
    s.MoveTo(0, 80);
    s.LineTo(199, 80);
  };
  figure();
  EXPECT_NE(image, before);
  figure();
  EXPECT_EQ(image, before);
}

// A hatch in transparent mode keeps its gaps open under a raster mode too:
// only the hatch lines combine with the screen.
TEST(RasterModes, TransparentHatchGapsStayOpen) {
  const ColorRef grey = 0x406080;
  for (const TPenMode mode : {pmNotXor, pmXor, pmMask, pmMerge}) {
    QImage image = WhiteImage(40, 40);
    image.fill(QColor(RedOf(grey), GreenOf(grey), BlueOf(grey)));
    QPainterSurface s(image);
    s.SetBackgroundMode(bkTransparent);
    s.SetPen({0x00FF00, 1, psClear, mode});
    s.SetBrushColor(0x0000FF);
    s.SetBrushStyle(bsCross);
    const PixelPoint square[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    s.Polygon(square);
    EXPECT_EQ(PixelAt(image, 4, 4), CombineRaster(mode, 0x0000FF, grey)) << int(mode);  // on both lines
    EXPECT_EQ(PixelAt(image, 1, 1), grey) << int(mode);                                 // a gap
    s.SetPenMode(pmCopy);
    s.FillRect({0, 0, 40, 40});  // the same brush as plain copy: lines only
    EXPECT_EQ(PixelAt(image, 4, 4), 0x0000FFu) << int(mode);
    EXPECT_EQ(PixelAt(image, 1, 1), grey) << int(mode);
  }
  // Drawn twice in not-xor, a transparent hatch leaves the picture as it was.
  QImage image = WhiteImage(40, 40);
  image.fill(QColor(RedOf(grey), GreenOf(grey), BlueOf(grey)));
  const QImage before = image.copy();
  QPainterSurface s(image);
  s.SetBackgroundMode(bkTransparent);
  s.SetPen({0x00FF00, 1, psSolid, pmNotXor});
  s.SetBrushStyle(bsDiagCross);
  s.Ellipse(2, 3, 37, 35);
  EXPECT_NE(image, before);
  s.Ellipse(2, 3, 37, 35);
  EXPECT_EQ(image, before);
}

// The grid is drawn in mask mode: a white-ish pen over a black dot keeps the dot.
TEST(RasterModes, MaskKeepsGridDots) {
  QImage image = WhiteImage(30, 10);
  QPainterSurface s(image);
  s.SetPen({kBlack, 1, psSolid, pmCopy});
  for (int x = 0; x < 30; x += 5) {
    s.MoveTo(x, 4);
    s.LineTo(x + 1, 4);
  }
  s.SetPen({0xC0C0C0, 1, psSolid, pmMask});
  s.MoveTo(0, 4);
  s.LineTo(30, 4);
  for (int x = 0; x < 30; ++x) {
    EXPECT_EQ(PixelAt(image, x, 4), x % 5 == 0 ? kBlack : 0xC0C0C0u) << x;
  }
}

// A line leaves out its last pixel and a not-xor polyline touches each joint
// once, so a rubber band is drawn without holes at its corners.
TEST(RasterModes, LinesLeaveOutTheirLastPixelAndJointsAreDrawnOnce) {
  QImage image = WhiteImage(40, 40);
  QPainterSurface s(image);
  s.SetPen({kBlack, 1, psSolid, pmNotXor});
  const PixelPoint path[] = {{5, 5}, {30, 5}, {30, 30}};
  s.Polyline(path);
  EXPECT_EQ(PixelAt(image, 5, 5), kBlack);
  EXPECT_EQ(PixelAt(image, 30, 5), kBlack);  // the joint
  EXPECT_EQ(PixelAt(image, 30, 29), kBlack);
  EXPECT_EQ(PixelAt(image, 30, 30), kWhite);  // the last point is left out
  s.SetPenMode(pmCopy);
  s.MoveTo(5, 20);
  s.LineTo(20, 20);
  EXPECT_EQ(PixelAt(image, 19, 20), kBlack);
  EXPECT_EQ(PixelAt(image, 20, 20), kWhite);
  EXPECT_EQ(s.PenPos(), (PixelPoint{20, 20}));
}

// Raster modes act only on the screen bitmap; nop draws nothing there.
TEST(RasterModes, NopDrawsNothing) {
  QImage image = WhiteImage(20, 20);
  QPainterSurface s(image);
  s.SetPen({kBlack, 3, psSolid, pmNop});
  s.SetBrushColor(kBlack);
  s.MoveTo(0, 0);
  s.LineTo(19, 19);
  s.Rectangle(2, 2, 18, 18);
  EXPECT_TRUE(test::InkBox(image).isNull());
}

}  // namespace
}  // namespace plandera
