#include "core/units/FormatLength.h"

#include <algorithm>

#include "core/units/FormatFloat.h"

namespace plandera {

namespace {

// |value| split into whole feet, inches and a reduced fraction of an inch.
struct InchParts {
  std::int64_t totalInches = 0;
  std::int64_t feet = 0;
  std::int64_t inches = 0;
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;
};

// Done on integers: |value| div UnitsPerInch is the whole inches and |value| mod UnitsPerInch
// the numerator, which is what Trunc and Round(Frac(x) × UnitsPerInch) give on exact values.
InchParts SplitInches(std::int64_t magnitude, std::int64_t unitsPerInch) {
  InchParts parts;
  parts.totalInches = magnitude / unitsPerInch;
  parts.feet = parts.totalInches / 12;
  parts.inches = parts.totalInches - 12 * parts.feet;
  parts.numerator = magnitude % unitsPerInch;
  parts.denominator = unitsPerInch;
  while (parts.numerator % 2 == 0 && parts.denominator % 2 == 0) {
    parts.numerator /= 2;
    parts.denominator /= 2;
  }
  return parts;
}

std::string FractionText(const InchParts& parts) {
  if (parts.numerator <= 0) {
    return "";
  }
  return " " + std::to_string(parts.numerator) + "/" + std::to_string(parts.denominator);
}

std::string UsaMainText(std::int64_t magnitude, std::int64_t unitsPerInch, int usaStyle) {
  const InchParts parts = SplitInches(magnitude, unitsPerInch);
  switch (usaStyle) {
    case kFeetAndInches: {
      std::string text = parts.feet > 0 ? std::to_string(parts.feet) + kFootMark : "";
      return text + " " + std::to_string(parts.inches) + FractionText(parts) + kInchMark;
    }
    case kInchesFractions:
      return std::to_string(parts.totalInches) + FractionText(parts) + kInchMark;
    case kInchesDecimals:
      return FormatFloat("0.00", Fraction{magnitude, unitsPerInch}) + kInchMark;
    case kFeetDecimals:
      return FormatFloat("0.00", Fraction{magnitude, unitsPerInch * 12}) + kFootMark;
    default:
      return "";
  }
}

std::string Designation(const DrawingUnits& units, int metricStyle) {
  return units.ShowMMDesignations ? MetricDesignation(metricStyle) : "";
}

// Metric text of the signed value in USA mode: value / UnitsPerInch × 25.4 (mm), × 2.54 (cm)
// or × 0.0254 (m), kept as exact fractions.
std::string UsaAlternativeText(const DrawingUnits& units, std::int64_t value, std::int64_t unitsPerInch,
                               int metricStyle) {
  switch (metricStyle) {
    case kMillimetres:
      return FormatFloat("0", Fraction{value * 254, unitsPerInch * 10}) + Designation(units, metricStyle);
    case kCentimetres:
      return FormatFloat("0.0", Fraction{value * 254, unitsPerInch * 100}) + Designation(units, metricStyle);
    case kMetres:
      return FormatFloat("0.00", Fraction{value * 254, unitsPerInch * 10000}) +
             Designation(units, metricStyle);
    default:
      return "";
  }
}

std::string MetricMainText(const DrawingUnits& units, std::int64_t millimetres, int metricStyle) {
  switch (metricStyle) {
    case kMillimetres:
      return FormatFloat("000", Fraction{millimetres, 1}) + Designation(units, metricStyle);
    case kCentimetres:
      return FormatFloat("00.0", Fraction{millimetres, 10}) + Designation(units, metricStyle);
    case kMetres:
      return FormatFloat("0.00", Fraction{millimetres, 1000}) + Designation(units, metricStyle);
    default:
      return "";
  }
}

// Inches of the signed value in metric mode, with the program's factor 0.03937 (not 1/25.4).
std::string MetricAlternativeText(std::int64_t value) {
  return FormatFloat("000", Fraction{value * 3937, 100000}) + kInchMark;
}

}  // namespace

const char* MetricDesignation(int metricStyle) {
  switch (metricStyle) {
    case kMillimetres:
      return "mm";
    case kCentimetres:
      return "cm";
    case kMetres:
      return "m";
    default:
      return "";
  }
}

std::string FormatLength(const DrawingUnits& units, std::int64_t value, int usaStyle, int metricStyle) {
  value = std::clamp(value, -kLongestFormattedLength, kLongestFormattedLength);
  const std::int64_t magnitude = value < 0 ? -value : value;
  const std::int64_t unitsPerInch = units.unitsPerInch();
  if (units.ConvertDimensions) {
    return units.metric() ? MetricAlternativeText(value)
                          : UsaAlternativeText(units, value, unitsPerInch, metricStyle);
  }
  const std::string main = units.metric() ? MetricMainText(units, magnitude, metricStyle)
                                          : UsaMainText(magnitude, unitsPerInch, usaStyle);
  // An unknown style leaves the main text empty; a lone "-" would mean nothing.
  return (value < 0 && !main.empty()) ? "-" + main : main;
}

}  // namespace plandera
