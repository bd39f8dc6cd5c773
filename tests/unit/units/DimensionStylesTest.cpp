/*
 * Checks CycleDimensionStyles, which advances the style of the lengths being shown. USA styles run
 * 0 to 3 and metric styles 0 to 2, each wrapping back to 0. Both styles advance when
 * ConvertDimensions is set, and a stored value outside its range is left as it is.
 */
#include <gtest/gtest.h>

#include "core/units/DimensionStyles.h"

namespace plandera {
namespace {

TEST(DimensionStyles, TheKeyAdvancesTheStylesOfTheLengthsShown) {
  struct Case {
    const char* name;
    DrawingMode mode;
    bool convert;
    int usa, metric;
    int usaAfter, metricAfter;
  };
  const Case cases[] = {
      {"USA 0 → 1", DrawingMode::Usa, false, 0, 0, 1, 0},
      {"USA 3 wraps to 0", DrawingMode::Usa, false, 3, 2, 0, 2},
      {"metric 1 → 2", DrawingMode::Metric, false, 3, 1, 3, 2},
      {"metric 2 wraps to 0", DrawingMode::Metric, false, 0, 2, 0, 0},
      {"USA with Convert: both", DrawingMode::Usa, true, 2, 2, 3, 0},
      {"metric with Convert: both", DrawingMode::Metric, true, 3, 0, 0, 1},
      {"USA out of range stays", DrawingMode::Usa, false, 4, 0, 4, 0},
      {"metric out of range stays", DrawingMode::Metric, true, 1, 200, 2, 200},
  };
  for (const Case& c : cases) {
    DrawingUnits units;
    ApplyDrawingMode(units, c.mode);
    units.ConvertDimensions = c.convert;
    units.DimRec.UsaDimType = static_cast<std::uint8_t>(c.usa);
    units.DimRec.MetricDimType = static_cast<std::uint8_t>(c.metric);
    CycleDimensionStyles(units);
    EXPECT_EQ(units.DimRec.UsaDimType, c.usaAfter) << c.name;
    EXPECT_EQ(units.DimRec.MetricDimType, c.metricAfter) << c.name;
  }
}

// Default units show USA lengths, so four presses run 2, 3, 0, 1 and back to 2, and never touch
// the metric style.
TEST(DimensionStyles, FourPressesBringTheUsaStyleBack) {
  DrawingUnits units;
  units.DimRec.UsaDimType = 2;
  for (int i = 0; i < 4; ++i) {
    CycleDimensionStyles(units);
  }
  EXPECT_EQ(units.DimRec.UsaDimType, 2);
  EXPECT_EQ(units.DimRec.MetricDimType, 0);
}

}  // namespace
}  // namespace plandera
