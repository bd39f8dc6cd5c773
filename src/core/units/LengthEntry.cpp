/*
 * Converts between screen pixels, plan units and inches at a given zoom, and turns the numbers
 * typed into length fields into plan units. Each conversion passes its zoom through EffectiveZoom,
 * so a zero or negative zoom acts as 1, and products go through the saturating helpers so that
 * out-of-range input clamps at the int64 bounds instead of wrapping.
 */
#include "core/units/LengthEntry.h"

#include <cmath>
#include <limits>

#include "core/units/Rounding.h"

namespace plandera {

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) {
    // The sign of the true product picks the bound: 2^62 × -4 overflows and gives the int64
    // minimum.
    return ((a < 0) != (b < 0)) ? kInt64Min : kInt64Max;
  }
  return product;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    // An addition can overflow only when both operands share a sign, so the sign of a alone picks
    // the bound.
    return a < 0 ? kInt64Min : kInt64Max;
  }
  return sum;
}

std::optional<std::int32_t> ToPlanCoordinate(double value) {
  // Casting a double outside the int32 range is undefined behaviour, so NaN, infinities and
  // out-of-range values are turned away before the cast.
  if (!std::isfinite(value) || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int64_t EffectiveZoom(std::int64_t zoom) {
  return zoom > 0 ? zoom : 1;
}

std::int64_t PixelsToPlan(std::int64_t pixels, std::int64_t zoom) {
  return SaturatingMultiply(pixels, EffectiveZoom(zoom));
}

std::int64_t PlanToPixels(std::int64_t planUnits, std::int64_t zoom) {
  return Div(planUnits, EffectiveZoom(zoom));
}

std::int64_t InchesToPixels(const DrawingUnits& units, std::int64_t inches, std::int64_t zoom) {
  // There is one exact division and one rounding: 3 inches at 32 units per inch and zoom 5 give
  // Round(96 / 5) = Round(19.2) = 19.
  return Round(Fraction{SaturatingMultiply(inches, units.unitsPerInch()), EffectiveZoom(zoom)});
}

std::optional<std::int32_t> TypedUsaLength(double feet, double inches, double thirtySeconds) {
  // A product lands on a whole number only when the typed decimal is a binary fraction
  // (k / 128 feet, k / 32 inches), which a double holds exactly, so truncating the double
  // never drops a unit the user typed.
  const double sum = std::trunc(feet * 12 * 32) + std::trunc(inches * 32) + std::trunc(thirtySeconds);
  return ToPlanCoordinate(sum);
}

std::optional<std::int32_t> TypedMetricLength(double millimetres) {
  return ToPlanCoordinate(std::trunc(millimetres));
}

std::int64_t TypedUsaLengthToPixels(const DrawingUnits& units, double feet, double inches,
                                    std::int64_t zoom) {
  const std::int64_t wholeInches = SaturatingAdd(SaturatingMultiply(Trunc(feet), 12), Trunc(inches));
  return InchesToPixels(units, wholeInches, zoom);
}

std::int64_t TypedMetricLengthToPixels(std::int64_t millimetres, std::int64_t zoom) {
  // There are two roundings: 10 mm at zoom 3 give Round(250 / 3) = 83 steps, then Round(83 / 25) =
  // Round(3.32) = 3 pixels.
  const std::int64_t steps = Round(Fraction{SaturatingMultiply(millimetres, 25), EffectiveZoom(zoom)});
  return Round(Fraction{steps, 25});
}

}  // namespace plandera
