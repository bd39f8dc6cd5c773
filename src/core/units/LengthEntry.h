#pragma once

#include <cstdint>
#include <optional>

#include "core/units/DrawingUnits.h"

namespace plandera {

// In every conversion below the zoom is plan units per pixel, and a zoom of 0 (or a negative
// one, which only bad input could give) counts as 1.

// Pixels to plan units: p × zoom, saturating at the int64 range instead of wrapping.
std::int64_t PixelsToPlan(std::int64_t pixels, std::int64_t zoom);

// Plan units to pixels: u div zoom, truncating toward zero.
std::int64_t PlanToPixels(std::int64_t planUnits, std::int64_t zoom);

// Inches (in metric mode, counts of UnitsPerInch-sized steps) to pixels:
// Round(n × UnitsPerInch / zoom), computed exactly.
std::int64_t InchesToPixels(const DrawingUnits& units, std::int64_t inches, std::int64_t zoom);

// A length typed in the USA fields feet, inches and thirty-seconds, in plan units:
// Trunc(feet × 384) + Trunc(inches × 32) + Trunc(thirtySeconds). Nothing when a field is not a
// number or the sum leaves the 32-bit range of plan coordinates.
std::optional<std::int32_t> TypedUsaLength(double feet, double inches, double thirtySeconds);

// A length typed in the metric field (millimetres, which are plan units), truncated.
// Nothing when it is not a number or leaves the 32-bit range.
std::optional<std::int32_t> TypedMetricLength(double millimetres);

// Pixels of a typed USA length for dialogs that work in pixels: whole inches
// Trunc(feet) × 12 + Trunc(inches), then InchesToPixels.
std::int64_t TypedUsaLengthToPixels(const DrawingUnits& units, double feet, double inches, std::int64_t zoom);

// Pixels of a typed metric length: Round(Round(mm × 25 / zoom) × 0.04), computed exactly.
std::int64_t TypedMetricLengthToPixels(std::int64_t millimetres, std::int64_t zoom);

}  // namespace plandera
