/*
 * Works out the print layout from the printer's page, the margins and the plan's extent. It finds
 * the paper and available sizes in inches, the plan size in inches, which fixed scale buttons fit,
 * and then either the fill-the-paper or the fixed-scale placement. ComputePrintState runs these
 * steps in order and returns everything in a TPrintState. PrintScaleLabel and PrintOrigin only
 * read such a state. The factors are first printer pixels per plan inch and are then divided by
 * plan units per inch.
 */
#include "core/printing/PrintState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/units/FormatLength.h"
#include "core/units/Rounding.h"

namespace plandera {
namespace {

// Comparisons of sizes that should be equal (10 in of plan on 10 in of paper) must not fail
// on the last bit of a division.
constexpr double kFitTolerance = 1e-9;

int AtLeastOne(int value) {
  return std::max(value, 1);
}

// An inch size from a pixel count; guarded against values that are no size at all.
double Inches(std::int64_t pixels, int dpi) {
  // dpi is at least 1 here, because ComputePrintState passes it through AtLeastOne first.
  return static_cast<double>(pixels) / dpi;
}

double PlanInches(std::int64_t from, std::int64_t to, double unitsPerInch) {
  const double inches = static_cast<double>(to - from) / unitsPerInch;
  // An extent with no size, reversed corners or a non-finite ratio counts as one inch, so later
  // divisions by PlanWidth and PlanHeight never meet zero.
  return inches > 0 && std::isfinite(inches) ? inches : 1.0;
}

int ScaleValue(double ratio) {
  // The rounded ratio is clamped into 1 … INT_MAX, so a ratio that rounds to 0 still gives scale
  // 1.
  const std::int64_t rounded = Round(ratio);
  return static_cast<int>(std::clamp<std::int64_t>(rounded, 1, std::numeric_limits<int>::max()));
}

// Step 3 of the state: the largest print that fits, the other side centred.
void FillThePaper(TPrintState& s) {
  const double bx = s.AvailableWidth / s.PlanWidth;
  const double by = s.AvailableHeight / s.PlanHeight;
  // The smaller ratio fits both sides. With 8 in by 10 in available and a 96 in square plan, bx is
  // 8/96 and by is 10/96, so bx wins: the width fills, and CentreY is (10 - 8) / 2 = 1.
  const double paperInchesPerPlanInch = by >= bx ? bx : by;
  s.FactorX = paperInchesPerPlanInch * s.DpiX;
  s.FactorY = paperInchesPerPlanInch * s.DpiY;
  s.PrintedWidth = s.PlanWidth * s.FactorX / s.DpiX;
  s.PrintedHeight = s.PlanHeight * s.FactorY / s.DpiY;
  if (by >= bx) {
    s.CentreX = 0;
    s.CentreY = (s.AvailableHeight - s.PrintedHeight) / 2;
  } else {
    s.CentreX = (s.AvailableWidth - s.PrintedWidth) / 2;
    s.CentreY = 0;
  }
  // Both ratios invert the same paperInchesPerPlanInch and differ only by division rounding; the
  // larger one is kept. In the example 96 / 8 gives 12.
  s.Scale = std::max(ScaleValue(s.PlanHeight / s.PrintedHeight), ScaleValue(s.PlanWidth / s.PrintedWidth));
}

// Step 4: a fixed scale, centred both ways (a plan that does not fit gets negative offsets).
void FixedScale(TPrintState& s, int scale) {
  s.Scale = scale;
  // scale is positive here, since ComputePrintState calls this only when scale > 0.
  s.PrintedWidth = s.PlanWidth / scale;
  s.PrintedHeight = s.PlanHeight / scale;
  s.CentreX = (s.AvailableWidth - s.PrintedWidth) / 2;
  s.CentreY = (s.AvailableHeight - s.PrintedHeight) / 2;
  s.FactorX = static_cast<double>(s.DpiX) / scale;
  s.FactorY = static_cast<double>(s.DpiY) / scale;
}

}  // namespace

double PlanUnitsPerInch(const DrawingUnits& units) {
  const double perInch = units.unitsPerInch();
  // A metric perInch of 250 becomes 254.
  return units.metric() ? perInch * 25.4 / 25.0 : perInch;
}

TPrintState ComputePrintState(const TPrinterMetrics& printer, const TPrintMargins& margins,
                              const TPrintExtent& extent, const DrawingUnits& units, int scale) {
  TPrintState s;
  s.DpiX = AtLeastOne(printer.DpiX);
  s.DpiY = AtLeastOne(printer.DpiY);
  // A PhysWidth of 0 or less falls back to the printable PageWidth, itself at least 1 pixel.
  const int physW = printer.PhysWidth > 0 ? printer.PhysWidth : AtLeastOne(printer.PageWidth);
  const int physH = printer.PhysHeight > 0 ? printer.PhysHeight : AtLeastOne(printer.PageHeight);
  s.PaperWidth = Inches(physW, s.DpiX);
  s.PaperHeight = Inches(physH, s.DpiY);
  // Paper narrower than its margins leaves kMinAvailableInches, never zero or a negative width.
  s.AvailableWidth = std::max(s.PaperWidth - (margins.Left + margins.Right), kMinAvailableInches);
  s.AvailableHeight = std::max(s.PaperHeight - (margins.Top + margins.Bottom), kMinAvailableInches);
  const double perInch = PlanUnitsPerInch(units);
  s.PlanWidth = PlanInches(extent.Left, extent.Right, perInch);
  s.PlanHeight = PlanInches(extent.Top, extent.Bottom, perInch);

  const auto& values = ScaleValues(units.mode());
  for (size_t i = 0; i < values.size(); ++i) {
    // A button is enabled when the plan fits both ways at its scale. kFitTolerance lets an exact
    // fit pass, such as 480 in at 48 on 10 in.
    s.ScaleEnabled[i] = s.PlanWidth / values[i] <= s.AvailableWidth + kFitTolerance &&
                        s.PlanHeight / values[i] <= s.AvailableHeight + kFitTolerance;
  }
  // Zero or any negative scale means fill the paper.
  s.Fill = scale <= 0;
  if (s.Fill) {
    FillThePaper(s);
  } else {
    FixedScale(s, scale);
  }
  // Printer pixels per paper inch become printer pixels per plan unit.
  s.FactorX /= perInch;
  s.FactorY /= perInch;
  // In fill mode this is the computed scale, not the one passed in.
  s.ScaleText = PrintScaleText(units.mode(), s.Scale);
  return s;
}

std::string PrintScaleLabel(const TPrintState& state, const DrawingUnits& units) {
  const double perInch = PlanUnitsPerInch(units);
  // Plan inches go back to plan units (inches times units per inch) before FormatLength writes
  // them.
  return "Plan Width = " + FormatLength(units, Round(perInch * state.PlanWidth), 0, 2) +
         "   Plan Height = " + FormatLength(units, Round(perInch * state.PlanHeight), 0, 2) + "     " +
         state.ScaleText;
}

PixelPoint PrintOrigin(const TPrintState& state, const TPrintMargins& margins, bool centre) {
  const double x = centre ? state.CentreX + margins.Left : margins.Left;
  const double y = centre ? state.CentreY + margins.Top : margins.Top;
  // Pixel positions are clamped to ±2^30, so large or negative centring offsets still fit an int.
  constexpr std::int64_t kLimit = std::int64_t{1} << 30;
  return {static_cast<int>(std::clamp<std::int64_t>(Round(x * state.DpiX), -kLimit, kLimit)),
          static_cast<int>(std::clamp<std::int64_t>(Round(y * state.DpiY), -kLimit, kLimit))};
}

}  // namespace plandera
