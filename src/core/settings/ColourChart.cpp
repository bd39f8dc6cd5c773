/*
 * Lays out the colour chart's hot spots once, at construction, and answers which one lies under a
 * pixel.
 */
#include "core/settings/ColourChart.h"

#include "core/settings/Colour.h"

namespace plandera {

int ColourChart::RowTop(int row) {
  // Row 10 starts at 120 rather than the 122 that the regular pitch would give.
  return row < 10 ? 2 + kPitch * row : 120 + kPitch * (row - 10);
}

ColourChart::ColourChart() {
  static constexpr int kSteps[6] = {0xFF, 0xCC, 0x99, 0x66, 0x33, 0x00};
  cells_.reserve(kCellCount);
  for (int red : kSteps) {
    for (int green : kSteps) {
      for (int blue : kSteps) {
        // Skipping this one colour leaves 215 of the 6 x 6 x 6 = 216 combinations.
        if (red == 0 && green == 0 && blue == 0x33) {
          continue;
        }
        int index = static_cast<int>(cells_.size());
        int row = index / kCellsPerRow;
        int column = index % kCellsPerRow;
        std::int32_t colour = MakeColour(red, green, blue);
        cells_.push_back(
            {{2 + kPitch * column, RowTop(row), kCellSize, kCellSize}, ColourText(colour), colour});
      }
    }
  }
  int lastRow = (kCellCount - 1) / kCellsPerRow;
  // The last cell, index 214, sits in row 13, column 6, and ends at x 84; the bar runs from 86 to
  // 192.
  bar_ = {{86, RowTop(lastRow), 192 - 86, kCellSize}, "#000000", 0};
}

const ChartCell* ColourChart::HitTest(int x, int y) const {
  for (const auto& cell : cells_) {
    if (cell.Rect.Contains(x, y)) {
      return &cell;
    }
  }
  return bar_.Rect.Contains(x, y) ? &bar_ : nullptr;
}

}  // namespace plandera
