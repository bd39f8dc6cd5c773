/*
 * Advances the stored dimension styles of the systems being shown on the style key.
 */
#include "core/units/DimensionStyles.h"

namespace plandera {
namespace {

constexpr int kUsaStyleCount = 4;
constexpr int kMetricStyleCount = 3;

void Advance(std::uint8_t& style, int count) {
  // A stored byte at or above the count is left untouched; for example USA style 3 becomes (3 + 1)
  // % 4 = 0.
  if (style < count) {
    style = static_cast<std::uint8_t>((style + 1) % count);
  }
}

}  // namespace

void CycleDimensionStyles(DrawingUnits& units) {
  const bool metric = units.metric();
  if (metric || units.ConvertDimensions) {
    Advance(units.DimRec.MetricDimType, kMetricStyleCount);
  }
  if (!metric || units.ConvertDimensions) {
    Advance(units.DimRec.UsaDimType, kUsaStyleCount);
  }
}

}  // namespace plandera
