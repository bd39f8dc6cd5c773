/*
 * Saturating arithmetic for plan coordinates: every step runs in 64 bits and the result is held
 * inside the int32 range. Zoom conversions go through ZoomAtLeastOne, so a zero or negative zoom
 * never divides by zero or flips a sign.
 */
#include "core/model/PlanCoords.h"

#include <cmath>
#include <limits>

namespace plandera {

namespace {
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
}  // namespace

int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(value < kMin ? kMin : (value > kMax ? kMax : value));
}

int32_t RoundToInt32(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  // Range checks happen on the double before the cast, since converting an out-of-range double to
  // int32 is undefined.
  if (value <= static_cast<double>(kMin)) {
    return static_cast<int32_t>(kMin);
  }
  if (value >= static_cast<double>(kMax)) {
    return static_cast<int32_t>(kMax);
  }
  // In the default rounding mode nearbyint rounds halves to even: 2.5 gives 2, 3.5 gives 4.
  return static_cast<int32_t>(std::nearbyint(value));
}

int64_t ZoomAtLeastOne(int64_t zoom) {
  return zoom < 1 ? 1 : zoom;
}

int32_t DivZoom(int64_t plan, int64_t zoom) {
  // Division truncates toward zero: DivZoom(-7, 2) is -3.
  return ClampToInt32(plan / ZoomAtLeastOne(zoom));
}

int32_t MulZoom(int64_t pixel, int64_t zoom) {
  // Both factors are at most about 2^32 in use; hold them so the product fits 64 bits.
  constexpr int64_t kLimit = int64_t{1} << 31;
  int64_t p = pixel < -kLimit * 4 ? -kLimit * 4 : (pixel > kLimit * 4 ? kLimit * 4 : pixel);
  int64_t z = ZoomAtLeastOne(zoom);
  z = z > kLimit * 4 ? kLimit * 4 : z;
  return ClampToInt32(p * z);
}

int32_t AddSat(int64_t a, int64_t b) {
  return ClampToInt32(a + b);
}

int32_t SubSat(int64_t a, int64_t b) {
  return ClampToInt32(a - b);
}

}  // namespace plandera
