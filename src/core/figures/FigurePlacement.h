#pragma once

#include <cstdint>

#include "core/model/PlnRec.h"

namespace plandera {

class TFig;

// Stored scale percentages are clamped to 1 … 100,000 % wherever figures are drawn, measured or
// expanded, and the turn is taken modulo 360; the stored values stay as they are.
inline constexpr int32_t kMinFigureScalePercent = 1;
inline constexpr int32_t kMaxFigureScalePercent = 100000;
double FigureScaleOfPercent(int32_t percent);
// A scale factor held to the same range (0.01 … 1000).
double ClampedFigureScale(double scale);
// The turn in 0 … 359.
int32_t FigureTurn(int32_t degrees);

// Library keys 9 … 17 and 27 hold symbols, which keep their screen size when the view is
// magnified beyond one inch per pixel.
bool IsSymbolLibrary(int32_t key);
// Libraries drawn in millimetres: 5 and 21 … 23 (the symbols are left unscaled as well).
bool KeepsSizeInMetric(int32_t key);

// Where and how the records of one figure are put on the plan: the insertion point I (plan
// units), the figure's half box H, both scales and the turn in degrees.
struct TFigurePlacement {
  TPoint32 Insertion{0, 0};
  TPoint32 HalfBox{0, 0};
  double ScaleX = 1.0;
  double ScaleY = 1.0;
  int32_t Turn = 0;
  int32_t UnitsPerInch = 32;
};

// The placement of a figure at I: its half box from the figure's size.
TFigurePlacement PlacementOf(const TFig& fig, TPoint32 insertion, double scaleX, double scaleY, int32_t turn,
                             int32_t unitsPerInch);

// Puts one record of a figure (a copy, in the figure's own coordinates) in place: moved by
// I − H, then every point scaled about I (a text smaller than its stored size also gets a font
// that much smaller), then turned about I unless the turn is 0. Uses the same one-record
// alterations as the selection does. Answers false, the record in an unspecified state, when a
// step would leave the plan's range; such a record is not drawn or kept.
bool PlaceFigureRecord(TPlnRec& rec, const TFigurePlacement& placement);

}  // namespace plandera
