#include "qt/image/ExactPalette.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/model/PopulatePages.h"

namespace plandera {
namespace {

// Colour → palette index, open addressing over four times the palette's size so a probe
// rarely goes past its first slot.
class ColourIndex {
 public:
  static constexpr int kMaxColours = 256;

  ColourIndex() { slots_.fill(kEmpty); }

  // The colour's index, added when new; -1 when the palette is full.
  int IndexOf(QRgb colour) {
    uint32_t slot = Hash(colour);
    while (slots_[slot] != kEmpty) {
      if (table_[slots_[slot]] == colour) {
        return slots_[slot];
      }
      slot = (slot + 1) & kSlotMask;
    }
    if (table_.size() == kMaxColours) {
      return -1;
    }
    slots_[slot] = static_cast<int16_t>(table_.size());
    table_.push_back(colour);
    return slots_[slot];
  }

  const QList<QRgb>& table() const { return table_; }

 private:
  static constexpr int kSlots = 4 * kMaxColours;
  static constexpr uint32_t kSlotMask = kSlots - 1;
  static constexpr int16_t kEmpty = -1;

  static uint32_t Hash(QRgb colour) { return (colour * 2654435761u) >> 22; }  // the top 10 bits

  std::array<int16_t, kSlots> slots_{};
  QList<QRgb> table_;
};

}  // namespace

std::optional<QImage> ExactPaletteImage(const QImage& image) {
  const QImage source = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32);
  if (source.isNull()) {
    return std::nullopt;
  }
  QImage indexed(source.size(), QImage::Format_Indexed8);
  if (indexed.isNull()) {
    return std::nullopt;  // no memory for it: the caller writes the picture as it is
  }
  PopulatePages(indexed.bits(), static_cast<size_t>(indexed.sizeInBytes()));
  ColourIndex palette;
  const int width = source.width();
  const auto rowBytes = static_cast<size_t>(width) * sizeof(QRgb);
  for (int y = 0; y < source.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    uchar* to = indexed.scanLine(y);
    // Plans are mostly rows like the one above, and runs of one colour within a row.
    if (y > 0 && std::memcmp(from, source.constScanLine(y - 1), rowBytes) == 0) {
      std::memcpy(to, indexed.constScanLine(y - 1), static_cast<size_t>(width));
      continue;
    }
    for (int x = 0; x < width;) {
      const QRgb colour = from[x];
      int end = x + 1;
      while (end < width && from[end] == colour) {
        ++end;
      }
      const int index = palette.IndexOf(colour);
      if (index < 0) {
        return std::nullopt;
      }
      std::memset(to + x, index, static_cast<size_t>(end - x));
      x = end;
    }
  }
  indexed.setColorTable(palette.table());
  return indexed;
}

}  // namespace plandera
