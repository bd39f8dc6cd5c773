#pragma once

#include <cstdint>
#include <string>

namespace plandera {

// Length styles of TDimRec.
enum UsaLengthStyle : std::uint8_t {
  kFeetAndInches = 0,    // "Feet && Inches"
  kInchesFractions = 1,  // "Inches / fractions"
  kInchesDecimals = 2,   // "Inches w/ decimals"
  kFeetDecimals = 3,     // "Feet w/ decimals"
};
enum MetricLengthStyle : std::uint8_t { kMillimetres = 0, kCentimetres = 1, kMetres = 2 };

// The dimension-text settings: how lengths are written ([DIMENSIONS] "USA Dim Type" and
// "Metric Dim Type") and the text look of dimension elements. The styles are kept as the
// stored bytes; FormatLength copes with any value.
struct TDimRec {
  std::uint8_t UsaDimType = kFeetAndInches;
  std::uint8_t MetricDimType = kMillimetres;
  std::string FontName = "Arial";
  int FontSize = 8;
  bool Bold = false;
  bool Italic = false;
  bool InlineVerticalText = true;  // vertical dimensions write their text in line
  bool AboveLineText = false;      // text above the dimension line instead of in it
  int WhichDimensionEnds = 0;      // 0 arrows, 1 abscissa ends
};

}  // namespace plandera
