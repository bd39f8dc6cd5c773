/*
 * Rounding and division helpers that clamp at the int64 bounds instead of overflowing.
 * Round(double) and Round(Fraction) both send halves to the even neighbour.
 */
#include "core/units/Rounding.h"

#include <cmath>
#include <limits>

namespace plandera {

namespace {

// 2^63 is exact as a double while the int64 maximum is not, so comparing against it decides
// exactly which values the cast can take; -2^63 itself still casts to the minimum.
constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63

std::int64_t Saturate(double integral) {
  if (std::isnan(integral)) {
    return 0;
  }
  if (integral >= kInt64Limit) {
    return std::numeric_limits<std::int64_t>::max();
  }
  if (integral < -kInt64Limit) {
    return std::numeric_limits<std::int64_t>::min();
  }
  return static_cast<std::int64_t>(integral);
}

}  // namespace

std::int64_t Round(double x) {
  if (!std::isfinite(x)) {
    return Saturate(x);
  }
  const double below = std::floor(x);
  const double diff = x - below;
  double result = below;
  // Halves go to the even neighbour: 2.5 stays 2, 3.5 becomes 4, and -2.5 (below is -3, fmod gives
  // -1) becomes -2.
  if (diff > 0.5 || (diff == 0.5 && std::fmod(below, 2.0) != 0.0)) {
    result = below + 1.0;
  }
  return Saturate(result);
}

std::int64_t Round(Fraction value) {
  if (value.den == 0) {
    return 0;
  }
  // Floor division with a non-negative remainder, done on magnitudes so that no step
  // overflows (even for the int64 minimum).
  const bool negative = (value.num < 0) != (value.den < 0);
  const auto magnitude = [](std::int64_t v) {
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  };
  const std::uint64_t a = magnitude(value.num);
  const std::uint64_t b = magnitude(value.den);
  std::uint64_t q = a / b;
  const std::uint64_t r = a % b;
  const std::uint64_t rest = b - r;  // distance to the next integer, in units of 1/b
  // Comparing r with b - r tests against one half without doubling r, which could overflow. For
  // 7/2, q is 3, r is 1 and rest is 1, a tie with an odd q, so the result is 4. A negative value
  // takes the negated magnitude, so -7/2 gives -4.
  if (r > rest || (r == rest && (q % 2) == 1)) {
    ++q;
  }
  if (negative) {
    return q > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? std::numeric_limits<std::int64_t>::min()
               : -static_cast<std::int64_t>(q);
  }
  return q > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
             ? std::numeric_limits<std::int64_t>::max()
             : static_cast<std::int64_t>(q);
}

std::int64_t Trunc(double x) {
  return Saturate(std::trunc(x));
}

std::int64_t Div(std::int64_t a, std::int64_t b) {
  if (b == 0) {
    b = 1;
  }
  // The int64 minimum divided by -1 has no int64 result, so it clamps to the maximum.
  if (b == -1 && a == std::numeric_limits<std::int64_t>::min()) {
    return std::numeric_limits<std::int64_t>::max();
  }
  return a / b;
}

}  // namespace plandera
