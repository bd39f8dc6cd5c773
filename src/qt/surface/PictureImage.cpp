/*
 * Converts between core pictures and Qt images pixel by pixel, each colour passing through ToQRgb
 * or FromQRgb.
 */
#include "qt/surface/PictureImage.h"

namespace plandera {

QImage ToQImage(const Picture& picture) {
  // Each RGB32 pixel is one QRgb word, so scan lines are written as QRgb arrays, opaque through
  // qRgb.
  QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const ColorRef* row = picture.pixels().data() + static_cast<std::size_t>(y) * picture.width();
    for (int x = 0; x < picture.width(); ++x) {
      line[x] = ToQRgb(row[x]);
    }
  }
  return image;
}

Picture ToPicture(const QImage& image) {
  // RGB32 and ARGB32 rows are already QRgb words and are read as they are; any other format is
  // converted first. Alpha is dropped by FromQRgb.
  const QImage rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                         ? image
                         : image.convertToFormat(QImage::Format_RGB32);
  Picture picture(rgb.width(), rgb.height());
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    ColorRef* row = picture.pixels().data() + static_cast<std::size_t>(y) * picture.width();
    for (int x = 0; x < picture.width(); ++x) {
      row[x] = FromQRgb(line[x]);
    }
  }
  return picture;
}

}  // namespace plandera
