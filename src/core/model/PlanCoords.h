#pragma once

#include <cstdint>

namespace plandera {

// Arithmetic on plan coordinates. Records may hold any 32-bit values, so every
// step is done in 64 bits and a result that leaves the 32-bit range is held at
// its nearest end (saturation) instead of wrapping. A zoom below 1 counts as 1.

// value held inside the 32-bit range.
int32_t ClampToInt32(int64_t value);

// A double rounded half to even and held inside the 32-bit range (NaN gives 0).
int32_t RoundToInt32(double value);

// The zoom as used for arithmetic: at least 1.
int64_t ZoomAtLeastOne(int64_t zoom);

// plan div zoom (truncating toward zero): plan units to bitmap pixels.
int32_t DivZoom(int64_t plan, int64_t zoom);

// pixel × zoom, saturated: bitmap pixels to plan units.
int32_t MulZoom(int64_t pixel, int64_t zoom);

// a + b and a − b, saturated.
int32_t AddSat(int64_t a, int64_t b);
int32_t SubSat(int64_t a, int64_t b);

}  // namespace plandera
