/*
 * Checks FormatLength, which writes a plan length in the style chosen for the drawing's mode, and
 * checks that its USA texts read back exactly. USA plan units are 32nds of an inch, 384 to the
 * foot, and metric units are millimetres. The USA style picks feet and inches, inches and
 * fractions, decimal inches or decimal feet, and the metric style picks mm, cm or m. With
 * ConvertDimensions set, the other system's numbers are written instead.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <regex>
#include <string>

#include "core/units/FormatLength.h"

namespace plandera {
namespace {

struct LengthCase {
  DrawingMode mode;
  bool convert;
  bool designations;
  std::int64_t value;
  int usaStyle;
  int metricStyle;
  std::string expected;
};

DrawingUnits UnitsFor(const LengthCase& c) {
  DrawingUnits units;
  ApplyDrawingMode(units, c.mode);
  units.ConvertDimensions = c.convert;
  units.ShowMMDesignations = c.designations;
  return units;
}

constexpr auto kUsa = DrawingMode::Usa;
constexpr auto kMetric = DrawingMode::Metric;

TEST(FormatLength, WritesEveryStyleOfBothModes) {
  // Worked example: 2147483647 units is 5592405 feet (2147483520 units) plus 127, which is 3
  // inches and 31/32. With Convert in metric mode, the mark is always inches and the passed styles
  // do not matter: 1000 mm × 0.03937 = 39.37, written as 039.
  const LengthCase cases[] = {
      // USA feet and inches: leading blank without feet, reduced fractions, sign in front.
      {kUsa, false, false, 0, 0, 0, " 0\""},
      {kUsa, false, false, 16, 0, 0, " 0 1/2\""},
      {kUsa, false, false, 384, 0, 0, "1' 0\""},
      {kUsa, false, false, -400, 0, 0, "-1' 0 1/2\""},
      {kUsa, false, false, 592, 0, 0, "1' 6 1/2\""},
      {kUsa, false, false, 224, 0, 0, " 7\""},
      {kUsa, false, false, 768, 0, 0, "2' 0\""},
      {kUsa, false, false, 12 * 32 + 5 * 32 + 24, 0, 0, "1' 5 3/4\""},
      {kUsa, false, false, 2147483647, 0, 0, "5592405' 3 31/32\""},
      // USA inches and fractions, decimal inches, decimal feet (decimals round half away).
      {kUsa, false, false, 1, 1, 0, "0 1/32\""},
      {kUsa, false, false, 592, 1, 0, "18 1/2\""},
      {kUsa, false, false, 384, 3, 0, "1.00'"},
      {kUsa, false, false, 4, 2, 0, "0.13\""},    // 0.125
      {kUsa, false, false, 48, 3, 0, "0.13'"},    // 0.125 ft
      {kUsa, false, false, -3, 2, 0, "-0.09\""},  // 0.09375
      // Unknown styles give nothing, not even a sign.
      {kUsa, false, false, 100, 4, 0, ""},
      {kUsa, false, false, -100, 255, 0, ""},
      // Metric main text, with and without designations; decimals from the exact value.
      {kMetric, false, false, 5, 0, 0, "005"},
      {kMetric, false, true, 5, 0, 0, "005mm"},
      {kMetric, false, false, 1234, 0, 1, "123.4"},
      {kMetric, false, true, 1234, 0, 1, "123.4cm"},
      {kMetric, false, false, 5, 0, 1, "00.5"},
      {kMetric, false, false, 1234, 0, 2, "1.23"},
      {kMetric, false, true, -1234, 3, 2, "-1.23m"},
      {kMetric, false, false, 1005, 0, 2, "1.01"},
      {kMetric, false, false, 2675, 0, 2, "2.68"},
      {kMetric, false, false, 1235, 0, 1, "123.5"},
      {kMetric, false, false, 1234, 0, 3, ""},
      // Convert Dimensions in USA mode: metric numbers of the signed value.
      {kUsa, true, false, 32, 0, 0, "25"},
      {kUsa, true, true, 32, 0, 0, "25mm"},
      {kUsa, true, false, -32, 0, 0, "-25"},
      {kUsa, true, false, 32, 0, 1, "2.5"},
      {kUsa, true, true, 32, 0, 2, "0.03m"},
      {kUsa, true, false, 5, 0, 0, "4"},  // 3.96875 mm
      {kUsa, true, true, 32, 0, 7, ""},
      // Convert Dimensions in metric mode: inches by the factor 0.03937.
      {kMetric, true, false, 1000, 0, 0, "039\""},
      {kMetric, true, true, 1000, 2, 2, "039\""},
      {kMetric, true, false, -1000, 0, 0, "-039\""},
      {kMetric, true, false, -10, 0, 0, "000\""},  // -0.39 rounds to zero: no sign
      {kMetric, true, false, 127, 0, 0, "005\""},  // 4.99999
  };
  for (const LengthCase& c : cases) {
    EXPECT_EQ(FormatLength(UnitsFor(c), c.value, c.usaStyle, c.metricStyle), c.expected)
        << "value " << c.value << " usa " << c.usaStyle << " metric " << c.metricStyle << " mode "
        << static_cast<int>(c.mode) << " convert " << c.convert;
  }
}

// Reads a feet-and-inches or inches-and-fractions text back into 32nds of an inch.
std::int64_t ReadUsaLength(const std::string& text) {
  // The pattern takes an optional minus, optional feet with a foot mark, whole inches, then an
  // optional space-separated fraction, and must end with the inch mark.
  static const std::regex pattern(R"(^(-?)(?:(\d+)')? ?(\d+)(?: (\d+)/(\d+))?"$)");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) {
    ADD_FAILURE() << "unreadable length " << text;
    return -1;
  }
  // Feet count 384 units, inches 32, and a fraction n/d counts n × 32/d: 1' 6 1/2" is 384 + 192 +
  // 16 = 592.
  const std::int64_t feet = m[2].matched ? std::stoll(m[2]) : 0;
  std::int64_t units = feet * 384 + std::stoll(m[3]) * 32;
  if (m[4].matched) {
    const std::int64_t num = std::stoll(m[4]);
    const std::int64_t den = std::stoll(m[5]);
    // The fraction must be proper and its denominator must divide 32. Every such denominator is a
    // power of two, so an odd numerator shows the fraction is fully reduced.
    EXPECT_TRUE(num > 0 && num < den && 32 % den == 0 && (num % 2 == 1 || den == 1)) << text;
    units += num * (32 / den);
  }
  // The sign group always takes part in the match, so its length, not its matched flag, tells
  // whether a minus was written.
  return m[1].matched && m[1].length() > 0 ? -units : units;
}

TEST(FormatLength, UsaTextsReadBackToTheSameLength) {
  DrawingUnits units;
  ApplyDrawingMode(units, kUsa);
  std::mt19937 random(20261213);
  std::uniform_int_distribution<std::int32_t> any(std::numeric_limits<std::int32_t>::min() + 1,
                                                  std::numeric_limits<std::int32_t>::max());
  for (int i = 0; i < 2000; ++i) {
    // The first 1000 values cover -500 to 499, across the one-foot boundary at 384. The rest are
    // random 32-bit values with the minimum left out.
    const std::int64_t value = i < 1000 ? i - 500 : any(random);
    const std::string feetAndInches = FormatLength(units, value, kFeetAndInches, 0);
    const std::string inches = FormatLength(units, value, kInchesFractions, 0);
    EXPECT_EQ(ReadUsaLength(feetAndInches), value) << feetAndInches;
    EXPECT_EQ(ReadUsaLength(inches), value) << inches;
    // The foot mark appears exactly when the length reaches one foot, 384 units, in either
    // direction.
    EXPECT_EQ(feetAndInches.find('\'') != std::string::npos, std::abs(value) >= 384) << feetAndInches;
  }
}

// In every mode, Convert setting and style, a value beyond kLongestFormattedLength in either
// direction must write the same text as the bound itself.
TEST(FormatLength, ExtremeValuesAreWrittenAsTheLongestLength) {
  for (DrawingMode mode : {kUsa, kMetric}) {
    for (bool convert : {false, true}) {
      DrawingUnits units;
      ApplyDrawingMode(units, mode);
      units.ConvertDimensions = convert;
      for (int style = 0; style <= 3; ++style) {
        const auto lowest = std::numeric_limits<std::int64_t>::min();
        const auto highest = std::numeric_limits<std::int64_t>::max();
        EXPECT_EQ(FormatLength(units, lowest, style, style),
                  FormatLength(units, -kLongestFormattedLength, style, style));
        EXPECT_EQ(FormatLength(units, highest, style, style),
                  FormatLength(units, kLongestFormattedLength, style, style));
      }
    }
  }
  DrawingUnits units;
  EXPECT_EQ(FormatLength(units, kLongestFormattedLength, 2, 0), "35184372088832.00\"");
}

TEST(FormatLength, UnappliedStateStillDividesSafely) {
  DrawingUnits units;
  units.UnitsPerInch = 0;  // never applied: counts as 1 unit per inch
  // With one unit per inch, 13 units are 13 inches, written as 1' 1".
  EXPECT_EQ(FormatLength(units, 13, 0, 0), "1' 1\"");
}

}  // namespace
}  // namespace plandera
