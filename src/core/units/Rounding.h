#pragma once

#include <cstdint>

namespace plandera {

// An exact rational value num / den. Lengths are integers of plan units and every factor the
// program formats with (25.4, 0.03937, 1/12 ...) is a decimal, so carrying num / den instead
// of a double lets formatting round the decimal value itself rather than its binary
// approximation (1.005 stays 1.005 and rounds to 1.01).
struct Fraction {
  std::int64_t num = 0;
  std::int64_t den = 1;
};

// Round: to the nearest integer, halves to the even neighbour. Saturates at the int64 range;
// NaN gives 0.
std::int64_t Round(double x);

// Round of an exact fraction, halves to the even neighbour; a zero denominator gives 0.
std::int64_t Round(Fraction value);

// Trunc: drops the fraction (toward zero). Saturates at the int64 range; NaN gives 0.
std::int64_t Trunc(double x);

// div: integer division truncating toward zero. A zero divisor counts as 1, as a zero zoom
// does everywhere in the program.
std::int64_t Div(std::int64_t a, std::int64_t b);

}  // namespace plandera
