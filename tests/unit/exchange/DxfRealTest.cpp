#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <system_error>

#include "core/exchange/DxfReal.h"

namespace plandera {
namespace {

std::string Formatted(double value) {
  char text[kDxfRealRoom];
  return std::string(text, FormatDxfReal(text, value));
}

// The general form: the shortest plain decimals std::to_chars finds, ".0" after whole numbers,
// and the exponent form for what plain decimals can't hold in the room.
std::string General(double value) {
  char text[kDxfRealRoom];
  char* const limit = text + sizeof text - 3;
  const auto [end, error] = std::to_chars(text, limit, value, std::chars_format::fixed);
  if (error != std::errc{}) {
    return std::string(text, std::to_chars(text, limit, value, std::chars_format::general).ptr);
  }
  const std::string written(text, end);
  return std::trunc(value) == value ? written + ".0" : written;
}

TEST(DxfReal, SpecialValuesAndTheirText) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0.0"},
      {-0.0, "0.0"},
      {std::numeric_limits<double>::quiet_NaN(), "0.0"},
      {std::numeric_limits<double>::infinity(), "0.0"},
      {12.0, "12.0"},
      {-12.5, "-12.5"},
      {0.03125, "0.03125"},
      {-0.96875, "-0.96875"},
      {123456.75, "123456.75"},
      {1.0 / 3.0, "0.3333333333333333"},
      {0.1, "0.1"},
      {1e100, "1e+100"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Formatted(c.value), c.text) << c.value;
  }
}

// Whole 32nds take the quick way; they, their neighbours and other reals read as the general
// form writes them, up to and past the quick way's limit of 2^34.
TEST(DxfReal, AgreesWithTheGeneralFormEverywhere) {
  std::mt19937_64 random(20261214);
  std::uniform_int_distribution<int> exponent(0, 40);
  for (int i = 0; i < 200000; ++i) {
    const auto range = static_cast<int64_t>(1) << exponent(random);
    const int64_t count = std::uniform_int_distribution<int64_t>(-range, range)(random);
    const double thirtySeconds = static_cast<double>(count) / 32.0;
    ASSERT_EQ(Formatted(thirtySeconds), General(thirtySeconds)) << count;
    const double next = std::nextafter(thirtySeconds, 1e300);
    ASSERT_EQ(Formatted(next), General(next)) << count;
    const double other = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), exponent(random));
    ASSERT_EQ(Formatted(other), General(other)) << other;
  }
  for (const double edge : {0x1p34, -0x1p34, 0x1p34 - 1.0 / 32, 0x1p34 + 1.0 / 32, 0x1p53, 0x1p60}) {
    EXPECT_EQ(Formatted(edge), General(edge)) << edge;
  }
}

}  // namespace
}  // namespace plandera
