#pragma once

#include <QColor>
#include <QImage>

#include "core/render/ColorRef.h"
#include "core/render/Picture.h"

namespace plandera {

// A surface colour (0x00BBGGRR) as a Qt colour and back.
inline QColor ToQColor(ColorRef c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
inline QRgb ToQRgb(ColorRef c) {
  return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}
inline ColorRef FromQRgb(QRgb c) {
  return RGBColor(qRed(c), qGreen(c), qBlue(c));
}

// A core picture as an opaque 32-bit image, and any image as a core picture
// (transparent pixels are taken as they are stored, without their alpha).
QImage ToQImage(const Picture& picture);
Picture ToPicture(const QImage& image);

}  // namespace plandera
