/*
 * Reads the program's 8 x 8 one-bit BMP pattern files into brush patterns and names the patterns
 * by number. DecodeMonoBitmap checks the BMP headers, finds the palette and the pixel rows, and
 * flips the rows into top-down order. FillBitmap decodes all the bitmaps together on its first
 * call and answers every later call from that cache. FillBitmapName reads its names from the
 * compiled pattern table.
 */
#include "core/render/FillBitmaps.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FillPatternRows.h"
#include "core/render/FillCodes.h"

namespace plandera {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kMinInfoHeaderSize = 40;
constexpr int kSide = 8;

// Little-endian reads, as BMP stores its header fields; the caller must have checked that the four
// or two bytes lie inside the span.
std::uint32_t U32At(std::span<const unsigned char> b, size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16At(std::span<const unsigned char> b, size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// The sum of the three channels of a 4-byte palette entry: 0 for black, 765 for white.
int Luminance(std::span<const unsigned char> b, size_t entry) {
  return b[entry] + b[entry + 1] + b[entry + 2];  // blue, green, red
}

}  // namespace

std::optional<BrushPattern> DecodeMonoBitmap(std::span<const unsigned char> bytes) {
  // At least the 14-byte file header and a 40-byte info header must be present.
  if (bytes.size() < kFileHeaderSize + kMinInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
    return std::nullopt;
  }
  const std::uint32_t pixelOffset = U32At(bytes, 10);
  const std::uint32_t infoSize = U32At(bytes, 14);
  const auto width = static_cast<std::int32_t>(U32At(bytes, 18));
  const auto height = static_cast<std::int32_t>(U32At(bytes, 22));
  // The BMP fields checked here must show 8 pixels wide, 8 rows high in either row order, 1 bit
  // per pixel and no compression.
  if (infoSize < kMinInfoHeaderSize || infoSize > bytes.size() || width != kSide ||
      std::abs(height) != kSide || U16At(bytes, 28) != 1 || U32At(bytes, 30) != 0) {
    return std::nullopt;
  }
  constexpr size_t kStride = 4;  // rows are padded to four bytes
  const size_t palette = kFileHeaderSize + infoSize;
  // Two 4-byte palette entries follow the info header (54 + 8 bytes with a 40-byte header), and
  // all eight padded rows must fit after the pixel offset.
  if (palette + 8 > bytes.size() || pixelOffset > bytes.size() ||
      bytes.size() - pixelOffset < kStride * kSide) {
    return std::nullopt;
  }
  // Whichever entry is darker is ink, so a bitmap saved with either palette order reads the same.
  const bool setBitIsInk = Luminance(bytes, palette + 4) < Luminance(bytes, palette);
  BrushPattern pattern;
  for (int row = 0; row < kSide; ++row) {
    // With height 8, file row 0 becomes y = 7; with height −8, file row 0 stays y = 0.
    const int y = height > 0 ? kSide - 1 - row : row;  // positive heights are stored bottom-up
    // Eight pixels at one bit fill the row's first byte; the three padding bytes are skipped.
    const auto bits = bytes[pixelOffset + kStride * static_cast<size_t>(row)];
    pattern.rows[static_cast<size_t>(y)] = setBitIsInk ? bits : static_cast<std::uint8_t>(~bits);
  }
  return pattern;
}

std::optional<BrushPattern> FillBitmap(int number) {
  if (number < 1 || number > kFillBitmapCount) {
    return std::nullopt;
  }
  // Decoded together on first use; a static's initialisation is safe from any thread.
  static const auto bitmaps = [] {
    std::array<std::optional<BrushPattern>, kFillBitmapCount> all;
    for (int n = 1; n <= kFillBitmapCount; ++n) {
      // The files are named "1.BMP" to "39.BMP"; a file that fails to decode stays std::nullopt in
      // its slot.
      all[static_cast<size_t>(n - 1)] = DecodeMonoBitmap(FillBitmapFile(std::to_string(n) + ".BMP"));
    }
    return all;
  }();
  return bitmaps[static_cast<size_t>(number - 1)];
}

std::string_view FillBitmapName(int number) {
  // The range comes from the size of the name table, not from kFillBitmapCount.
  if (number < 1 || number > static_cast<int>(patterns::kFillPatternRows.size())) {
    return {};
  }
  return patterns::kFillPatternRows[static_cast<size_t>(number - 1)].name;
}

}  // namespace plandera
