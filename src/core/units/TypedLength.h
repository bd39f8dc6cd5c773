#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/units/DimRec.h"
#include "core/units/DrawingUnits.h"

namespace plandera {

// A typed length split into the boxes of a length entry: feet, inches and thirty-seconds in
// USA mode; in metric mode only Feet is used and holds millimetres. A negative length has
// every box negative, so the entry formula (Trunc of each box, summed) still adds up.
struct TypedLengthFields {
  std::int64_t Feet = 0;
  std::int64_t Inches = 0;
  std::int64_t ThirtySeconds = 0;
  friend bool operator==(const TypedLengthFields&, const TypedLengthFields&) = default;
};

// Reads a whole length typed into the feet box of a USA entry: 12'6-1/2", 12' 6 1/2",
// 12'-6", 150.5", 0 1/32", 12.5', 1/2", -1' 0 1/2", or plain numbers (one: feet; two: feet
// and inches; a fraction may follow the inches). Fractions and decimals go to the nearest
// thirty-second. Nothing when the text is not a length or lies beyond the plan coordinates.
std::optional<TypedLengthFields> ParseUsaLength(std::string_view text);

// Reads a length typed into the millimetre box of a metric entry: 3.5m, 35cm, 3500mm, or a
// plain number in `plainUnit` (millimetres unless said otherwise), to the nearest millimetre.
std::optional<TypedLengthFields> ParseMetricLength(std::string_view text,
                                                   MetricLengthStyle plainUnit = kMillimetres);

// The length in plan units that a typed text gives in the units' drawing mode, through the
// entry formula of the boxes.
std::optional<std::int32_t> TypedLengthUnits(const DrawingUnits& units, std::string_view text,
                                             MetricLengthStyle plainUnit = kMillimetres);

// The plan units of the boxes: USA Trunc(feet × 384) + Trunc(inches × 32) + Trunc(32nds);
// metric the millimetres. Nothing beyond the plan coordinates.
std::optional<std::int32_t> FieldsToUnits(const DrawingUnits& units, const TypedLengthFields& fields);

}  // namespace plandera
