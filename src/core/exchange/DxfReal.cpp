#include "core/exchange/DxfReal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace plandera {
namespace {

// Coordinates in inches are whole 32nds of an inch (plan units), millimetres whole numbers: most
// reals of a drawing are k / 32. Such a value has an exact decimal form of at most five places,
// and below 2^34 no shorter decimal reads back as the same double (doubles there lie closer
// together than the 5e-6 to the nearest shorter decimal), so that exact form is the shortest
// one the general formatting finds, made here from integers at a fraction of the cost.
constexpr double kThirtySeconds = 32.0;
constexpr double kLargestExact = 0x1p39;  // 2^34 inches in 32nds
constexpr int kPlaces = 5;
constexpr int32_t kPlaceValue = 3125;  // 1/32 = 3125 / 100000

char* ExactThirtySeconds(char* at, double value) {
  const double scaled = value * kThirtySeconds;
  if (!(std::fabs(scaled) < kLargestExact) || scaled != std::trunc(scaled)) {
    return nullptr;
  }
  auto count = static_cast<int64_t>(scaled);
  if (count < 0) {
    *at++ = '-';
    count = -count;
  }
  at = std::to_chars(at, at + 20, count >> 5).ptr;
  *at++ = '.';
  int32_t fraction = static_cast<int32_t>(count & 31) * kPlaceValue;
  if (fraction == 0) {
    *at++ = '0';
    return at;
  }
  char digits[kPlaces];
  for (int i = kPlaces - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  int used = kPlaces;
  while (digits[used - 1] == '0') {
    --used;
  }
  for (int i = 0; i < used; ++i) {
    *at++ = digits[i];
  }
  return at;
}

}  // namespace

char* FormatDxfReal(char* at, double value) {
  if (!std::isfinite(value) || value == 0.0) {
    value = 0.0;
  }
  if (char* end = ExactThirtySeconds(at, value)) {
    return end;
  }
  char* const limit = at + kDxfRealRoom - 3;  // room for ".0" after it
  auto [end, error] = std::to_chars(at, limit, value, std::chars_format::fixed);
  if (error != std::errc{}) {  // beyond any drawing's size: the exponent form fits
    return std::to_chars(at, limit, value, std::chars_format::general).ptr;
  }
  if (std::trunc(value) == value) {  // whole numbers are written without a point
    *end++ = '.';
    *end++ = '0';
  }
  return end;
}

}  // namespace plandera
