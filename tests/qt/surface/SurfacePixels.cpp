/*
 * Pixel helpers for the surface tests: white start images, colour readout as ColorRef, bounding
 * boxes and counts of coloured pixels, and golden-picture comparison that can also rewrite the
 * golden file.
 */
#include "SurfacePixels.h"

#include <cstdlib>

#include "qt/surface/PictureImage.h"

namespace plandera::test {

QImage WhiteImage(int width, int height) {
  // A 32-bit format so pixel() answers the stored colour directly.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

ColorRef PixelAt(const QImage& image, int x, int y) {
  return FromQRgb(image.pixel(x, y));
}

QRect InkBox(const QImage& image, ColorRef background) {
  // A default QRect is null, and uniting a null rect with another gives that other rect, so the
  // box stays null when every pixel matches.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (PixelAt(image, x, y) != background) {
        box = box.united(QRect(x, y, 1, 1));
      }
    }
  }
  return box;
}

int CountColor(const QImage& image, const QRect& area, ColorRef color) {
  int n = 0;
  // Clipping to the image keeps pixel() from reading outside the bitmap; bottom() and right() are
  // inclusive, hence <=.
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      n += PixelAt(image, x, y) == color ? 1 : 0;
    }
  }
  return n;
}

std::string GoldenPath(const std::string& name) {
  return std::string(PLANDERA_SOURCE_DIR) + "/tests/golden/surface/" + name;
}

std::string CompareWithGolden(const QImage& image, const std::string& name) {
  const QString path = QString::fromStdString(GoldenPath(name));
  // Only whether the variable exists matters, not its value.
  if (std::getenv("PLANDERA_ACCEPT_GOLDEN") != nullptr) {
    return image.save(path, "PNG") ? "" : "could not write " + path.toStdString();
  }
  QImage golden;
  if (!golden.load(path)) {
    return "no golden picture " + path.toStdString();
  }
  // Converting makes the comparison independent of the format the PNG was loaded in.
  golden = golden.convertToFormat(QImage::Format_RGB32);
  if (golden.size() != image.size()) {
    return "size differs from " + path.toStdString();
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Stops at the first differing pixel, scanning row by row.
      if (PixelAt(golden, x, y) != PixelAt(image, x, y)) {
        return "first difference at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return "";
}

}  // namespace plandera::test
