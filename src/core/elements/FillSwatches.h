#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace plandera {

// The swatches of the fill-pattern dialog, in dialog pixels: 24 x 24, 28 apart,
// 13 to a row from x = 10. Solid fills 2…14 at y 15; the six hatch rows at y 60,
// 88, 116, 144, 172 and 200; "Background Color" (1) and "Drawing Color" (0) at
// y 250; the 39 bitmaps in three rows at y 280, 310 and 340.
inline constexpr int kFillSwatchSize = 24;
inline constexpr int kFillSwatchStep = 28;
inline constexpr int kFillSwatchesPerRow = 13;
inline constexpr int kFillSwatchLeft = 10;
inline constexpr int kBackgroundSwatchX = kFillSwatchLeft;
inline constexpr int kDrawingSwatchX = kFillSwatchLeft + 6 * kFillSwatchStep;  // room for the first label
inline constexpr int kNamedSwatchY = 250;

struct TFillSwatch {
  int X = 0;
  int Y = 0;
  std::int32_t Code = -1;
  bool Contains(int x, int y) const {
    return x >= X && x < X + kFillSwatchSize && y >= Y && y < Y + kFillSwatchSize;
  }
};

// Every swatch of the dialog, row by row.
const std::vector<TFillSwatch>& FillDialogSwatches();

// The swatch under dialog pixel (x, y), if any.
std::optional<TFillSwatch> FillSwatchAt(int x, int y);

// The hint over a swatch: the pattern's name for the bitmap swatches, whose
// small tiles are hard to tell apart; empty for the others, whose colour or
// hatch speaks for itself.
std::string_view FillSwatchHint(const TFillSwatch& swatch);

}  // namespace plandera
