// Source-invert copies of pictures, which the surface xors straight into the bitmap, against the
// same picture drawn by QPainter with the source-xor-destination composition: placed inside the
// bitmap, across each of its edges, beyond it, and through the surface's origins.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>

#include "qt/surface/PictureImage.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

constexpr int kWidth = 90;
constexpr int kHeight = 70;

QImage RandomImage(std::mt19937& random) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  std::uniform_int_distribution<unsigned> colour(0, 0xFFFFFF);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      image.setPixel(x, y, 0xFF000000u | colour(random));
    }
  }
  return image;
}

// Black (unchanging) pixels for the most part, as a ghost is, some with a stray high byte.
Picture RandomPicture(std::mt19937& random, int width, int height) {
  Picture picture(width, height, kBlack);
  std::uniform_int_distribution<unsigned> colour(0, 0xFFFFFFFF);
  std::uniform_int_distribution<int> kind(0, 3);
  for (ColorRef& pixel : picture.pixels()) {
    const int k = kind(random);
    pixel = k == 0 ? colour(random) : k == 1 ? 0x01000000u : kBlack;
  }
  return picture;
}

struct Placement {
  const char* name;
  PixelRect dest;       // logical
  PixelPoint viewport;  // the surface's viewport origin (the window origin is 0, 0)
};

TEST(DirectXor, MatchesThePaintersXorCopyWhereverThePictureLies) {
  const Placement placements[] = {
      {"inside", {10, 12, 40, 32}, {0, 0}},
      {"across the left and top", {-15, -9, 15, 11}, {0, 0}},
      {"across the right and bottom", {75, 60, 105, 80}, {0, 0}},
      {"larger than the bitmap", {-20, -20, 110, 90}, {0, 0}},
      {"one pixel", {89, 69, 90, 70}, {0, 0}},
      {"beyond the right", {90, 10, 120, 30}, {0, 0}},
      {"far above", {10, -2000000000, 40, -1999999980}, {0, 0}},
      {"moved by the viewport", {-40, -30, -10, -10}, {45, 35}},
  };
  std::mt19937 random(11);
  for (const Placement& p : placements) {
    SCOPED_TRACE(p.name);
    const QImage background = RandomImage(random);
    const Picture picture = RandomPicture(random, p.dest.Width(), p.dest.Height());

    QImage expected = background.copy();
    {
      QPainter painter(&expected);
      painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      painter.drawImage(QPoint(p.dest.left + p.viewport.x, p.dest.top + p.viewport.y), ToQImage(picture));
    }
    QImage image = background.copy();
    {
      QPainterSurface surface(image);
      surface.SetViewportOrigin(p.viewport.x, p.viewport.y);
      surface.CopyPicture(p.dest, picture, cmSrcInvert);
      EXPECT_EQ(image, expected);
      surface.CopyPicture(p.dest, picture, cmSrcInvert);
    }
    EXPECT_EQ(image, background) << "twice at the same place gives the bitmap back";
  }
}

// A clip region or a stretched copy is left to the painter, which still xors.
TEST(DirectXor, ClippedAndStretchedCopiesStillInvert) {
  std::mt19937 random(5);
  const QImage background = RandomImage(random);
  const Picture picture = RandomPicture(random, 20, 20);
  QImage image = background.copy();
  QPainterSurface surface(image);
  const PixelPoint triangle[] = {{0, 0}, {60, 0}, {0, 60}};
  surface.SelectClipPolygon(triangle);
  surface.CopyPicture({30, 30, 50, 50}, picture, cmSrcInvert);  // outside the clip: nothing
  EXPECT_EQ(image, background);
  surface.RemoveClipRegion();
  surface.CopyPicture({5, 5, 45, 45}, picture, cmSrcInvert);
  EXPECT_NE(image, background);
  surface.CopyPicture({5, 5, 45, 45}, picture, cmSrcInvert);
  EXPECT_EQ(image, background);
}

}  // namespace
}  // namespace plandera
