#include "qt/image/ExactPalette.h"

#include <array>
#include <cstdint>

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
  ColourIndex palette;
  for (int y = 0; y < source.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    uchar* to = indexed.scanLine(y);
    // Plans are long runs of one colour: look up only where the colour changes.
    QRgb last = from[0];
    int lastIndex = palette.IndexOf(last);
    for (int x = 0; x < source.width(); ++x) {
      if (from[x] != last) {
        last = from[x];
        lastIndex = palette.IndexOf(last);
      }
      if (lastIndex < 0) {
        return std::nullopt;
      }
      to[x] = static_cast<uchar>(lastIndex);
    }
  }
  indexed.setColorTable(palette.table());
  return indexed;
}

}  // namespace plandera
