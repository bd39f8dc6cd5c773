/*
 * Lays out the fill-pattern dialog's swatches and finds the one under a pixel. LaidOut builds ten
 * rows of thirteen from kRows, then adds the two named swatches. FillDialogSwatches builds that
 * list once, on first use, and FillSwatchAt and FillSwatchHint read it.
 */
#include "core/elements/FillSwatches.h"

#include <array>

#include "core/render/FillBitmaps.h"
#include "core/render/FillCodes.h"

namespace plandera {
namespace {

// One row: its y and the code of its leftmost swatch. Codes rise by one per swatch to the right.
struct SwatchRow {
  int Y;
  std::int32_t FirstCode;
};

// Solid fills, the six hatches and the three bitmap rows.
constexpr std::array<SwatchRow, 10> kRows{{
    {15, 2},
    {60, 15},
    {88, 28},
    {116, 41},
    {144, 54},
    {172, 67},
    {200, 80},
    {280, kFirstBitmapFillCode},
    {310, kFirstBitmapFillCode + kFillSwatchesPerRow},
    {340, kFirstBitmapFillCode + 2 * kFillSwatchesPerRow},
}};

std::vector<TFillSwatch> LaidOut() {
  std::vector<TFillSwatch> swatches;
  for (const SwatchRow& row : kRows) {
    for (int i = 0; i < kFillSwatchesPerRow; ++i) {
      // For example, the row at y 60 with first code 15, at i = 3, gives x = 10 + 3·28 = 94 and
      // code 18.
      swatches.push_back({kFillSwatchLeft + i * kFillSwatchStep, row.Y, row.FirstCode + i});
    }
  }
  swatches.push_back({kBackgroundSwatchX, kNamedSwatchY, 1});
  swatches.push_back({kDrawingSwatchX, kNamedSwatchY, 0});
  return swatches;
}

}  // namespace

const std::vector<TFillSwatch>& FillDialogSwatches() {
  static const std::vector<TFillSwatch> swatches = LaidOut();
  return swatches;
}

std::optional<TFillSwatch> FillSwatchAt(int x, int y) {
  // The first match wins. The 4-pixel gaps between swatches match none and give nullopt.
  for (const TFillSwatch& swatch : FillDialogSwatches()) {
    if (swatch.Contains(x, y)) {
      return swatch;
    }
  }
  return std::nullopt;
}

std::string_view FillSwatchHint(const TFillSwatch& swatch) {
  // Maps the first bitmap code to 1. Codes below the bitmap range give zero or a negative number.
  return FillBitmapName(swatch.Code - kFirstBitmapFillCode + 1);
}

}  // namespace plandera
