/*
 * Encodes a QImage as PNG with libpng, writing straight to a QIODevice. WriteFastPng first tries
 * ExactPaletteImage. When the picture fits a palette, PaletteOf turns its colour table into PNG's
 * colour and alpha arrays, and Encode writes an 8-bit palette picture. Otherwise Encode writes the
 * pixels converted to RGB32 or ARGB32. Encode routes libpng's output through WriteToDevice and its
 * errors through RaiseError, which jumps back to Encode's setjmp.
 */
#include "qt/image/FastPng.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <csetjmp>

#include "qt/image/ExactPalette.h"

namespace plandera {
namespace {

// The colour table as PNG writes it: the colours and, when any is not opaque, their alphas.
struct PngPalette {
  std::array<png_color, 256> colours{};
  std::array<png_byte, 256> alphas{};
  int count = 0;
  bool translucent = false;
};

PngPalette PaletteOf(const QImage& indexed) {
  PngPalette palette;
  const QList<QRgb> table = indexed.colorTable();
  palette.count = static_cast<int>(std::min<qsizetype>(table.size(), 256));
  for (int i = 0; i < palette.count; ++i) {
    const QRgb colour = table[i];
    palette.colours[i] = {static_cast<png_byte>(qRed(colour)), static_cast<png_byte>(qGreen(colour)),
                          static_cast<png_byte>(qBlue(colour))};
    palette.alphas[i] = static_cast<png_byte>(qAlpha(colour));
    palette.translucent = palette.translucent || qAlpha(colour) != 255;
  }
  return palette;
}

// A short write raises a libpng error, which RaiseError turns into a jump back to Encode, so
// Encode answers false.
void WriteToDevice(png_structp png, png_bytep data, png_size_t length) {
  auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
  if (device->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) !=
      static_cast<qint64>(length)) {
    png_error(png, "write failed");
  }
}

void FlushNothing(png_structp /*png*/) {}

// libpng's error handler must not return, so it jumps to the buffer set in Encode, and the write
// ends there.
void RaiseError(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// The libpng part, kept free of C++ objects with destructors: an error leaves it by longjmp.
// image is Indexed8 (with palette), RGB32 or ARGB32.
bool Encode(const QImage& image, const PngPalette* palette, QIODevice& device) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &RaiseError, &IgnoreWarning);
  if (png == nullptr) {
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // setjmp answers 0 when first set and 1 when RaiseError jumps back. Both a missing info struct
  // and any later libpng error therefore free both structs here.
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &device, &WriteToDevice, &FlushNothing);
  png_set_compression_strategy(png, Z_RLE);
  png_set_compression_level(png, 1);
  const auto width = static_cast<png_uint_32>(image.width());
  const auto height = static_cast<png_uint_32>(image.height());
  const bool alpha = image.format() == QImage::Format_ARGB32;
  if (palette != nullptr) {
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette->colours.data(), palette->count);
    if (palette->translucent) {
      // Example: a table whose alphas are all 255 writes no tRNS chunk, while a single entry at
      // 128 writes the alphas of all count entries.
      png_set_tRNS(png, info, palette->alphas.data(), palette->count, nullptr);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  } else {
    png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  }
  png_write_info(png, info);
  if (palette == nullptr) {
    // QRgb pixels lie in memory as B, G, R, A on a little-endian machine.
    png_set_bgr(png);
    if (!alpha) {
      // RGB32 rows carry a fourth, unused byte per pixel. The filler setting drops it, leaving the
      // three bytes per pixel that an RGB header declares.
      png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
  }
  for (int y = 0; y < image.height(); ++y) {
    png_write_row(png, image.constScanLine(y));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteFastPng(const QImage& image, QIODevice& device) {
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "PNG rows are written from QRgb memory as B, G, R, A");
  if (image.isNull()) {
    return false;
  }
  // A picture with more than 256 colours, or one too large to index, falls through to the direct
  // path.
  if (const std::optional<QImage> indexed = ExactPaletteImage(image)) {
    const PngPalette palette = PaletteOf(*indexed);
    return Encode(*indexed, &palette, device);
  }
  const QImage direct = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                                : image.convertToFormat(QImage::Format_RGB32);
  return Encode(direct, nullptr, device);
}

}  // namespace plandera
