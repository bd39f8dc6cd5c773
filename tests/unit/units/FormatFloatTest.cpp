/*
 * Checks FormatFloat, which writes a double or an exact Fraction through a digit picture, and the
 * integer helpers Round, Trunc and Div. In a picture, 0 is a digit that is always written and # a
 * digit written only when it is not zero. The whole part grows past the picture when needed, and a
 * result that rounds to zero carries no minus sign.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/units/FormatFloat.h"
#include "core/units/Rounding.h"

namespace plandera {
namespace {

// Carries ripple into new whole digits: 9.96 gives 10.0 and 999.95 gives 1000.0. NaN and the
// infinities come out as upper-case words.
TEST(FormatFloat, RoundsTheDecimalValueOfADoubleHalfAwayFromZero) {
  struct Case {
    const char* picture;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"0.00", 1.005, "1.01"},  // stored as 1.00499999..., shown and typed as 1.005
      {"0.00", 2.675, "2.68"},
      {"0.0", 0.05, "0.1"},
      {"0", 0.5, "1"},
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"0", 2.4999, "2"},
      {"000", 5.0, "005"},
      {"000", 1234.0, "1234"},
      {"00.0", 0.5, "00.5"},
      {"0.0", 9.96, "10.0"},
      {"0.0", 999.95, "1000.0"},
      {"0.00", -0.004, "0.00"},  // rounds to zero: no minus sign
      {"0.00", -0.005, "-0.01"},
      {"#.##", 0.5, ".5"},
      {"0.##", 1.0, "1"},
      {"0.0#", 1.25, "1.25"},
      {"0", 1e20, "100000000000000000000"},
      {"0.00", 1e-300, "0.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFloat(c.picture, c.value), c.expected) << c.picture << " " << c.value;
  }
  EXPECT_EQ(FormatFloat("0.00", std::nan("")), "NAN");
  EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<double>::infinity()), "-INF");
}

// A Fraction is num/den taken exactly. The sign may sit on either part, and a zero denominator
// writes NAN. The int64 minimum is written in full as a numerator, and as a denominator its tiny
// quotient rounds to 0.0.
TEST(FormatFloat, RoundsExactFractionsHalfAwayFromZero) {
  struct Case {
    const char* picture;
    Fraction value;
    const char* expected;
  };
  const Case cases[] = {
      {"0.00", {1005, 1000}, "1.01"},
      {"0.00", {-1, 3}, "-0.33"},
      {"0", {2, 3}, "1"},
      {"0", {5, 2}, "3"},
      {"0", {-5, 2}, "-3"},
      {"0", {5, -2}, "-3"},
      {"0.0", {-1, 100}, "0.0"},
      {"0", {std::numeric_limits<std::int64_t>::min(), 1}, "-9223372036854775808"},
      {"0.0", {1, std::numeric_limits<std::int64_t>::min()}, "0.0"},
      {"0", {1, 0}, "NAN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFloat(c.picture, c.value), c.expected)
        << c.picture << " " << c.value.num << "/" << c.value.den;
  }
}

// Round breaks ties toward the even neighbour, unlike FormatFloat: 2.5 gives 2 and 7/2 gives 4.
// Values beyond int64 saturate at its limits, and NaN or a zero denominator gives 0.
TEST(Round, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    std::int64_t expected;
  };
  const Case cases[] = {{0.5, 0},
                        {1.5, 2},
                        {2.5, 2},
                        {-0.5, 0},
                        {-1.5, -2},
                        {-2.5, -2},
                        {2.4999, 2},
                        {2.5001, 3},
                        {-2.7, -3},
                        {1e300, std::numeric_limits<std::int64_t>::max()},
                        {-1e300, std::numeric_limits<std::int64_t>::min()},
                        {std::nan(""), 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Round(c.value), c.expected) << c.value;
  }
  const struct {
    Fraction value;
    std::int64_t expected;
  } fractions[] = {{{5, 2}, 2}, {{7, 2}, 4},   {{-5, 2}, -2}, {{-7, 2}, -4}, {{1, 3}, 0},
                   {{2, 3}, 1}, {{-2, 3}, -1}, {{3, -2}, -2}, {{9, 0}, 0}};
  for (const auto& c : fractions) {
    EXPECT_EQ(Round(c.value), c.expected) << c.value.num << "/" << c.value.den;
  }
}

// Div truncates like integer division. It returns the dividend for a zero divisor and saturates
// the one quotient that overflows, int64 minimum over -1.
TEST(Round, TruncAndDivGoTowardZero) {
  EXPECT_EQ(Trunc(-2.9), -2);
  EXPECT_EQ(Trunc(2.9), 2);
  EXPECT_EQ(Div(-33, 32), -1);
  EXPECT_EQ(Div(33, 32), 1);
  EXPECT_EQ(Div(7, 0), 7);
  EXPECT_EQ(Div(std::numeric_limits<std::int64_t>::min(), -1), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace plandera
