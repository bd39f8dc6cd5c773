#include <gtest/gtest.h>

#include "SurfacePixels.h"
#include "qt/surface/PictureImage.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

using test::CountColor;
using test::PixelAt;
using test::WhiteImage;

// A clip region built from a polygon keeps drawing inside it; removing it frees the whole bitmap.
TEST(SurfaceClip, PolygonClipKeepsDrawingInside) {
  QImage image = WhiteImage(100, 100);
  QPainterSurface s(image);
  s.SetViewportOrigin(-10, 0);  // the clip is given in the same coordinates as the drawing
  const PixelPoint triangle[] = {{10, 0}, {110, 100}, {10, 100}};
  s.SelectClipPolygon(triangle);
  EXPECT_EQ(s.ClipRect(), (PixelRect{10, 0, 110, 100}));
  s.SetBrushColor(kBlack);
  s.SetPenStyle(psClear);
  s.Rectangle(0, 0, 200, 200);
  EXPECT_EQ(PixelAt(image, 10, 80), kBlack);  // below the diagonal
  EXPECT_EQ(PixelAt(image, 80, 10), kWhite);  // above it
  EXPECT_EQ(PixelAt(image, 90, 95), kBlack);
  s.RemoveClipRegion();
  s.SetBrushColor(0x0000FF);
  s.FillRect({10, 0, 60, 50});
  EXPECT_EQ(PixelAt(image, 45, 10), 0x0000FFu);
  EXPECT_EQ(s.ClipRect(), (PixelRect{10, 0, 110, 100}));
  const PixelPoint nothing[] = {{5, 5}};
  s.SelectClipPolygon(nothing);  // too few corners: nothing may be drawn
  s.FillRect({0, 0, 200, 200});
  EXPECT_EQ(PixelAt(image, 90, 90), kWhite);
}

// Pictures are drawn at a point or stretched; copies from another surface
// either replace the pixels or xor them (ghosts while dragging: twice restores).
TEST(SurfaceImages, DrawStretchAndCopy) {
  Picture checker(2, 2, kBlack);
  checker.SetPixel(1, 0, 0x0000FF);
  checker.SetPixel(0, 1, 0x00FF00);
  QImage image = WhiteImage(50, 50);
  QPainterSurface s(image);
  s.Draw(3, 4, checker);
  EXPECT_EQ(PixelAt(image, 3, 4), kBlack);
  EXPECT_EQ(PixelAt(image, 4, 4), 0x0000FFu);
  EXPECT_EQ(PixelAt(image, 3, 5), 0x00FF00u);
  EXPECT_EQ(PixelAt(image, 5, 4), kWhite);
  s.StretchDraw({10, 10, 18, 18}, checker);
  EXPECT_EQ(CountColor(image, QRect(14, 10, 4, 4), 0x0000FF), 16);
  EXPECT_EQ(CountColor(image, QRect(10, 14, 4, 4), 0x00FF00), 16);

  const std::optional<Picture> grabbed = s.GrabPixels({2, 3, 6, 6});
  ASSERT_TRUE(grabbed);
  EXPECT_EQ(grabbed->width(), 4);
  EXPECT_EQ(grabbed->Pixel(1, 1), kBlack);
  EXPECT_EQ(grabbed->Pixel(2, 1), 0x0000FFu);
  EXPECT_EQ(s.GrabPixels({-5, -5, 0, 0})->Pixel(0, 0), kWhite);  // outside the bitmap is white

  QImage sourceImage = WhiteImage(20, 20);
  QPainterSurface source(sourceImage);
  source.Draw(0, 0, checker);
  const QImage before = image.copy();
  s.CopyRect({30, 30, 32, 32}, source, {0, 0, 2, 2}, cmSrcCopy);
  EXPECT_EQ(PixelAt(image, 31, 30), 0x0000FFu);
  const QImage copied = image.copy();
  s.CopyRect({20, 20, 40, 40}, source, {0, 0, 20, 20}, cmSrcInvert);
  EXPECT_NE(image, copied);
  EXPECT_EQ(PixelAt(image, 21, 20), 0xFFFFFFu ^ 0x0000FFu);  // white xor the red source pixel
  s.CopyRect({20, 20, 40, 40}, source, {0, 0, 20, 20}, cmSrcInvert);
  EXPECT_EQ(image, copied);
  EXPECT_NE(image, before);
}

TEST(SurfaceImages, PicturesRoundTripThroughQImage) {
  Picture p(3, 2, 0x123456);
  p.SetPixel(2, 1, 0xABCDEF);
  const QImage q = ToQImage(p);
  EXPECT_EQ(q.pixel(2, 1), qRgb(0xEF, 0xCD, 0xAB));
  EXPECT_EQ(ToPicture(q), p);
  EXPECT_EQ(ToPicture(q.convertToFormat(QImage::Format_RGB888)), p);
}

}  // namespace
}  // namespace plandera
