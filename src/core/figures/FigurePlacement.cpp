/*
 * Holds the arithmetic that puts a figure's own-coordinate records onto the plan. Stored
 * percentages and turns are brought into range, PlacementOf gathers them into a TFigurePlacement,
 * and PlaceFigureRecord applies shift, scale and turn to one record copy, in that order.
 */
#include "core/figures/FigurePlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/editing/RecordTransforms.h"
#include "core/figures/Fig.h"
#include "core/model/ElementTypes.h"

namespace plandera {

double FigureScaleOfPercent(int32_t percent) {
  // Examples: 250 gives 2.5, 0 gives 0.01, and 200000 gives 1000.
  return std::clamp(percent, kMinFigureScalePercent, kMaxFigureScalePercent) / 100.0;
}

double ClampedFigureScale(double scale) {
  // NaN is the only value that compares unequal to itself. It becomes scale 1, and std::clamp
  // leaves infinities at the limits.
  if (!(scale == scale)) {  // NaN
    return 1.0;
  }
  return std::clamp(scale, kMinFigureScalePercent / 100.0, kMaxFigureScalePercent / 100.0);
}

int32_t FigureTurn(int32_t degrees) {
  const int32_t turn = degrees % 360;
  // C++ % keeps the sign of the dividend, so -90 gives -90 and then 270, while 450 gives 90.
  return turn < 0 ? turn + 360 : turn;
}

bool IsSymbolLibrary(int32_t key) {
  return (key >= 9 && key <= 17) || key == 27;
}

bool KeepsSizeInMetric(int32_t key) {
  return key == 5 || (key >= 21 && key <= 23) || IsSymbolLibrary(key);
}

TFigurePlacement PlacementOf(const TFig& fig, TPoint32 insertion, double scaleX, double scaleY, int32_t turn,
                             int32_t unitsPerInch) {
  TFigurePlacement placement;
  placement.Insertion = insertion;
  // The halves are truncated, so a figure 101 wide has a half width of 50.
  placement.HalfBox = TPoint32{fig.Width / 2, fig.Height / 2};
  placement.ScaleX = scaleX;
  placement.ScaleY = scaleY;
  placement.Turn = FigureTurn(turn);
  placement.UnitsPerInch = unitsPerInch;
  return placement;
}

namespace {

int32_t RoundedOffset(int32_t from, int32_t to, double scale) {
  // The scaled offset is rounded and held to four times the plan range before the cast. The later
  // range check against kPlanRange then rejects anything beyond.
  return static_cast<int32_t>(std::clamp<double>(std::nearbyint((static_cast<double>(from) - to) * scale),
                                                 -static_cast<double>(kPlanRange) * 4,
                                                 static_cast<double>(kPlanRange) * 4));
}

}  // namespace

bool PlaceFigureRecord(TPlnRec& rec, const TFigurePlacement& p) {
  const TPoint32 i = p.Insertion;
  // The shift of I − H is computed in 64 bits so the subtraction cannot overflow.
  if (!ShiftRecord(rec, int64_t{i.X} - p.HalfBox.X, int64_t{i.Y} - p.HalfBox.Y)) {
    return false;
  }
  // With both scales exactly 1, scaling and the text-size change are skipped.
  if (p.ScaleX != 1.0 || p.ScaleY != 1.0) {
    RecordScale scale;
    scale.sx = static_cast<float>(p.ScaleX);
    scale.sy = static_cast<float>(p.ScaleY);
    scale.c0 = rec.BegPt;
    const int64_t c1x = int64_t{i.X} + RoundedOffset(rec.BegPt.X, i.X, p.ScaleX);
    const int64_t c1y = int64_t{i.Y} + RoundedOffset(rec.BegPt.Y, i.Y, p.ScaleY);
    if (std::abs(c1x) > kPlanRange || std::abs(c1y) > kPlanRange) {
      return false;
    }
    scale.c1 = TPoint32{static_cast<int32_t>(c1x), static_cast<int32_t>(c1y)};
    if (!ScaleRecord(rec, scale, p.UnitsPerInch)) {
      return false;
    }
    // Only a shrinking scale changes the font, and it uses the larger of the two scales. Example:
    // size 12 with scales 0.5 and 0.25 becomes 6.
    if (rec.Task == dtText && (p.ScaleX < 1.0 || p.ScaleY < 1.0)) {
      const double size = std::nearbyint(std::max(p.ScaleX, p.ScaleY) * int32_t{rec.Text.Recfont.Size});
      rec.Text.Recfont.Size = static_cast<int32_t>(std::clamp(size, -2147483647.0, 2147483647.0));
    }
  }
  // The turn is reduced again because a placement may be built without PlacementOf.
  const int32_t turn = FigureTurn(p.Turn);
  return turn == 0 || TurnRecord(rec, turn, i);
}

}  // namespace plandera
