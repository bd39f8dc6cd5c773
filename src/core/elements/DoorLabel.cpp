/*
 * Writes a door's width label: DoorLabelText clamps the width and picks the metric or USA
 * formatter by drawing mode, and each formatter converts the plan units and appends the mark or
 * designation the display settings choose.
 */
#include "core/elements/DoorLabel.h"

#include <algorithm>

#include "core/units/FormatFloat.h"
#include "core/units/FormatLength.h"
#include "core/units/Rounding.h"

namespace plandera {
namespace {

// Widths beyond this are written as this (a damaged record; keeps the fractions in 64 bits).
constexpr int64_t kLongestWidth = int64_t{1} << 40;

std::string UsaLabel(int64_t x, int unitsPerInch, const TDoorWindowDisplay& display) {
  const int64_t inches = Round(Fraction{x, unitsPerInch});
  if (display.ConvertDimensions) {
    // Centimetres come from the rounded inches, so 36 inches give 36 × 254 / 100 = 91.44.
    return FormatFloat("000", Fraction{inches * 254, 100}) + "cm";
  }
  switch (display.UsaStyle) {
    case kInchesFractions:
      return std::to_string(inches) + kInchMark;
    case kInchesDecimals:
      return FormatFloat("0.00", Fraction{x, unitsPerInch}) + kInchMark;
    case kFeetDecimals:
      // Feet divide by twelve inches' worth of units: at 32 units per inch, 1152 units give 3
      // feet.
      return FormatFloat("0.00", Fraction{x, int64_t{12} * unitsPerInch}) + kFootMark;
    default: {
      // From the rounded inch count, so 35¾ inches reads 3' 0", never 2' 12".
      const int64_t feet = inches / 12;
      std::string text = feet > 0 ? std::to_string(feet) + kFootMark : std::string();
      return text + " " + std::to_string(inches % 12) + kInchMark;
    }
  }
}

std::string MetricLabel(int64_t x, const TDoorWindowDisplay& display) {
  if (display.ConvertDimensions) {
    // The plan units count as millimetres here: x × 3937 / 100000 inches, so 1000 gives 39.37.
    return FormatFloat("000", Fraction{x * 3937, 100000}) + kInchMark;
  }
  // Any style past metres falls back to millimetres.
  const int style = display.MetricStyle <= kMetres ? int{display.MetricStyle} : int{kMillimetres};
  const std::string designation = display.ShowMMDesignations ? MetricDesignation(style) : "";
  switch (style) {
    case kCentimetres:
      return FormatFloat("00.0", Fraction{x, 10}) + designation;
    case kMetres:
      return FormatFloat("0.00", Fraction{x, 1000}) + designation;
    default:
      return FormatFloat("000", Fraction{x, 1}) + designation;
  }
}

}  // namespace

std::string DoorLabelText(DrawingMode mode, int64_t width, const TDoorWindowDisplay& display) {
  const int64_t x = std::clamp<int64_t>(width, -kLongestWidth, kLongestWidth);
  const ModeConstants& constants = ModeConstantsFor(mode);
  if (mode == DrawingMode::Metric) {
    return MetricLabel(x, display);
  }
  // The divisor is kept at 1 or more, so a zero units-per-inch constant cannot divide by zero.
  return UsaLabel(x, std::max(constants.UnitsPerInch, 1), display);
}

}  // namespace plandera
