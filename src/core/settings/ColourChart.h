#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plandera {

// A rectangle of the colour chart picture, in pixels (left, top, width, height).
struct ChartRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  bool Contains(int x, int y) const { return x >= Left && x < Left + Width && y >= Top && y < Top + Height; }
};

// One hot spot of the chart: where it lies and the colour it answers.
struct ChartCell {
  ChartRect Rect;
  std::string Text;     // "#FFFFCC"
  std::int32_t Colour;  // 0x00BBGGRR
};

// The colour selection dialog's chart of web-safe colours: 215 cells of
// 10 x 10 pixels at a pitch of 12, sixteen to a row, red varying slowest and
// blue fastest, each component descending from FF to 00 (the colour 00,00,33
// has no cell), and after the last cell a black bar that also answers
// "#000000". The picture is 194 x 170 pixels.
class ColourChart {
 public:
  static constexpr int kWidth = 194;
  static constexpr int kHeight = 170;
  static constexpr int kCellCount = 215;
  static constexpr int kCellSize = 10;
  static constexpr int kPitch = 12;
  static constexpr int kCellsPerRow = 16;

  ColourChart();

  // The 215 cells in list order.
  const std::vector<ChartCell>& cells() const { return cells_; }
  // The black bar after the last cell.
  const ChartCell& bar() const { return bar_; }

  // The hot spot under a pixel of the picture, if any.
  const ChartCell* HitTest(int x, int y) const;

  // The top of chart row r (0-based): rows lie 12 pixels apart, and the
  // eleventh row starts only 10 pixels below the tenth.
  static int RowTop(int row);

 private:
  std::vector<ChartCell> cells_;
  ChartCell bar_;
};

}  // namespace plandera
