#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/printing/PrintMargins.h"
#include "core/printing/PrintScales.h"
#include "core/render/PixelGeometry.h"
#include "core/units/DrawingUnits.h"

namespace plandera {

// What the printer tells about its page, in printer pixels.
struct TPrinterMetrics {
  int PageWidth = 0;  // the printable area
  int PageHeight = 0;
  int DpiX = 0;
  int DpiY = 0;
  int PhysWidth = 0;  // the paper; 0 means the printable size
  int PhysHeight = 0;
  int OffsetX = 0;  // where the printable area starts on the paper
  int OffsetY = 0;
  int ScreenDpi = 96;  // the screen's pixels per inch, for the preview
};

// A box in plan units: the extent of what is printed (the whole plan's or the selection's).
struct TPrintExtent {
  std::int64_t Left = 0;
  std::int64_t Top = 0;
  std::int64_t Right = 0;
  std::int64_t Bottom = 0;
};

// The print state: everything the dialog shows and the print needs, recomputed whenever a
// choice changes. Lengths are inches; the factors printer pixels per plan unit.
struct TPrintState {
  double PaperWidth = 0;  // physical paper, inches
  double PaperHeight = 0;
  double AvailableWidth = 0;  // Wa: the paper inside the margins
  double AvailableHeight = 0;
  double PlanWidth = 0;  // Pw, Ph: the extent in inches, 1 when it has no size
  double PlanHeight = 0;
  bool Fill = true;  // filling the paper rather than a fixed scale
  int Scale = 1;     // the effective scale value: plan inches per paper inch
  double PrintedWidth = 0;
  double PrintedHeight = 0;
  double CentreX = 0;  // ox, oy: where the printed plan starts inside the margins when centred
  double CentreY = 0;
  double FactorX = 1;  // printer pixels per plan unit
  double FactorY = 1;
  int DpiX = 1;
  int DpiY = 1;
  std::array<bool, kScaleButtons> ScaleEnabled{};  // the plan fits at that button's scale
  std::string ScaleText;                           // the scale's text (PRINTSCALE, the label)
};

// Plan units in one real inch: UnitsPerInch in USA mode; a millimetre plan has 25.4 in an
// inch (its UnitsPerInch of 25 is a screen approximation that printing must not carry).
double PlanUnitsPerInch(const DrawingUnits& units);

// The print state for a scale value (0: fill the paper). Printer values that make no sense
// (no resolution, no page) count as 1 pixel and 1 pixel per inch; the paper left inside the
// margins never counts as less than kMinAvailableInches, so nothing divides by zero.
inline constexpr double kMinAvailableInches = 0.01;
TPrintState ComputePrintState(const TPrinterMetrics& printer, const TPrintMargins& margins,
                              const TPrintExtent& extent, const DrawingUnits& units, int scale);

// The scale label: "Plan Width = " + length + "   Plan Height = " + length + "     " + scale text.
std::string PrintScaleLabel(const TPrintState& state, const DrawingUnits& units);

// Where the top-left of the printed plan lands on the page, in printer pixels from the paper's
// edge: the margins, plus the centring offsets when the plan is centred.
PixelPoint PrintOrigin(const TPrintState& state, const TPrintMargins& margins, bool centre);

}  // namespace plandera
