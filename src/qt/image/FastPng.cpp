#include "qt/image/FastPng.h"

#include <QImageWriter>

#include "qt/image/ExactPalette.h"

namespace plandera {
namespace {

// Qt's PNG writer turns a quality q into zlib level (100 - q) * 9 / 91: 80 gives level 1, the
// fastest level that still compresses (90 and above store the pixels uncompressed).
constexpr int kLevelOneQuality = 80;

}  // namespace

bool WriteFastPng(const QImage& image, QIODevice& device) {
  const std::optional<QImage> palette = ExactPaletteImage(image);
  QImageWriter writer(&device, "png");
  writer.setQuality(kLevelOneQuality);
  return writer.write(palette ? *palette : image);
}

}  // namespace plandera
