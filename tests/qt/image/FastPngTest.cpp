/*
 * Checks that WriteFastPng writes PNG bytes which Qt decodes back to exactly the pixels it was
 * given. Each case goes picture → Encoded (written into a QByteArray through a QBuffer) → Decoded
 * → ExpectSamePixels. Pictures with at most 256 distinct colours come back as an 8-bit palette and
 * richer ones as 24-bit. Alpha and other input formats are kept. A null image, an unopened device
 * or a read-only device make the writer return false.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "qt/image/ExactPalette.h"
#include "qt/image/FastPng.h"

namespace plandera {
namespace {

// A plan-like picture: white, with lines in colours that differ in one channel by one step.
QImage PlanLike(int colours) {
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // Draws colours-1 lines, each in its own colour, with blue fixed at 7 so none is white; with the
  // white ground that makes `colours` in all. For example, 257 draws lines i=0..255 from (0,0,7)
  // to (255,0,7).
  for (int i = 0; i < colours - 1; ++i) {
    painter.setPen(QColor(i % 256, (i / 256) % 256, 7));
    painter.drawLine(i % 300, 0, (i * 7) % 300, 199);
  }
  return image;
}

QImage Decoded(const QByteArray& png) {
  QImage image;
  EXPECT_TRUE(image.loadFromData(png, "PNG"));
  return image;
}

QByteArray Encoded(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(WriteFastPng(image, buffer));
  return bytes;
}

// Compares every pixel, so one wrong palette entry or one shifted row shows.
void ExpectSamePixels(const QImage& actual, const QImage& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  int different = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      // Counts every mismatch instead of stopping at the first, so a failure reports how many
      // pixels differ.
      different += actual.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(different, 0);
}

TEST(FastPng, APaletteDecodesToExactlyThePixelsOfThePicture) {
  struct Case {
    int colours;
    QImage::Format decodedAs;
  } cases[] = {
      {1, QImage::Format_Indexed8},    // an empty plan
      {2, QImage::Format_Indexed8},    // black and white
      {256, QImage::Format_Indexed8},  // the most a palette holds
      {257, QImage::Format_RGB32},     // one more: 24-bit
      {600, QImage::Format_RGB32},
  };
  for (const Case& c : cases) {
    const QImage picture = PlanLike(c.colours);
    const QImage decoded = Decoded(Encoded(picture));
    EXPECT_EQ(decoded.format(), c.decodedAs) << c.colours;
    ExpectSamePixels(decoded.convertToFormat(QImage::Format_RGB32), picture);
    // Cross-checks the palette builder on the same picture: it gives a palette exactly when there
    // are at most 256 colours, with one entry per colour.
    const std::optional<QImage> palette = ExactPaletteImage(picture);
    EXPECT_EQ(palette.has_value(), c.colours <= 256) << c.colours;
    if (palette) {
      EXPECT_EQ(palette->colorCount(), c.colours);
    }
  }
}

TEST(FastPng, TransparencyAndOtherFormatsSurvive) {
  QImage translucent(64, 32, QImage::Format_ARGB32);
  translucent.fill(Qt::transparent);
  for (int x = 0; x < 64; ++x) {
    // Each 50%-alpha pixel lies on a fully transparent ground, and the comparison is in ARGB32, so
    // a writer that drops or premultiplies alpha fails.
    translucent.setPixel(x, x % 32, qRgba(200, 10, x, 128));
  }
  ExpectSamePixels(Decoded(Encoded(translucent)).convertToFormat(QImage::Format_ARGB32), translucent);

  QImage many(300, 1, QImage::Format_ARGB32);  // more than 256 colours, some translucent
  for (int x = 0; x < 300; ++x) {
    // Red x%256 and green x/256 give 300 distinct colours, too many for a palette, while alpha
    // alternates between 255 and 40.
    many.setPixel(x, 0, qRgba(x % 256, x / 256, 3, x % 2 == 0 ? 255 : 40));
  }
  ExpectSamePixels(Decoded(Encoded(many)).convertToFormat(QImage::Format_ARGB32), many);

  const QImage rgb888 = PlanLike(5).convertToFormat(QImage::Format_RGB888);
  ExpectSamePixels(Decoded(Encoded(rgb888)).convertToFormat(QImage::Format_RGB32),
                   rgb888.convertToFormat(QImage::Format_RGB32));
}

// Covers three refusals: a buffer that was never opened, a read-only buffer given a 300-colour
// (24-bit) picture, and a null image on a writable buffer.
TEST(FastPng, ADeviceThatRefusesTheBytesFails) {
  QBuffer closed;  // never opened
  EXPECT_FALSE(WriteFastPng(PlanLike(3), closed));
  QByteArray bytes;
  QBuffer readOnly(&bytes);
  readOnly.open(QIODevice::ReadOnly);
  EXPECT_FALSE(WriteFastPng(PlanLike(300), readOnly));
  QBuffer open;
  open.open(QIODevice::WriteOnly);
  EXPECT_FALSE(WriteFastPng(QImage(), open));
}

}  // namespace
}  // namespace plandera
