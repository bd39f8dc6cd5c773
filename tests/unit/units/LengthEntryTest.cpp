/*
 * Checks the integer conversions between plan units, screen pixels and typed lengths. A pixel
 * covers zoom plan units, and a zoom of zero or below counts as 1. Typed values out of range give
 * no length instead of a wrapped one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/units/LengthEntry.h"

namespace plandera {
namespace {

DrawingUnits Units(DrawingMode mode) {
  DrawingUnits units;
  ApplyDrawingMode(units, mode);
  return units;
}

TEST(LengthEntry, PlanAndPixelsFollowTheIntegerRules) {
  EXPECT_EQ(PixelsToPlan(120, 32), 3840);
  EXPECT_EQ(PixelsToPlan(48, 0), 48);  // zoom 0 counts as 1
  EXPECT_EQ(PixelsToPlan(-5, 32), -160);
  EXPECT_EQ(PlanToPixels(3840, 32), 120);
  EXPECT_EQ(PlanToPixels(-33, 32), -1);  // truncates toward zero, not down
  EXPECT_EQ(PlanToPixels(31, 32), 0);
  EXPECT_EQ(PlanToPixels(31, -4), 31);  // a bad zoom counts as 1
  const auto highest = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(PixelsToPlan(highest / 2, 3), highest);  // saturates, never wraps
  EXPECT_EQ(PixelsToPlan(-(highest / 2), 3), std::numeric_limits<std::int64_t>::min());
}

// Pixels are inches × UnitsPerInch / zoom, with halves going to even: 3 inches at zoom 64 is 96/64
// = 1.5, giving 2, and 5 inches is 2.5, also giving 2.
TEST(LengthEntry, InchesToPixelsRoundsHalfToEven) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  const DrawingUnits metric = Units(DrawingMode::Metric);
  const struct {
    const DrawingUnits& units;
    std::int64_t inches;
    std::int64_t zoom;
    std::int64_t expected;
  } cases[] = {{usa, 1, 32, 1},     {usa, 12, 32, 12},  {usa, 1, 64, 0},   {usa, 3, 64, 2},
               {usa, 5, 64, 2},     {usa, 1, 0, 32},    {usa, -3, 64, -2}, {metric, 1, 25, 1},
               {metric, 10, 50, 5}, {metric, 1, 50, 0}, {metric, 3, 50, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(InchesToPixels(c.units, c.inches, c.zoom), c.expected) << c.inches << " at " << c.zoom;
  }
}

// TypedUsaLength sums feet × 384, inches × 32 and the 32nds, so 1 foot 6 inches 16/32 is 592. NaN,
// infinity or a sum too large gives nullopt.
TEST(LengthEntry, TypedUsaLengths) {
  EXPECT_EQ(TypedUsaLength(1, 6, 16), 592);
  EXPECT_EQ(TypedUsaLength(0.5, 0, 0), 192);
  EXPECT_EQ(TypedUsaLength(0, 0.3, 0), 9);  // 9.6 thirty-seconds, truncated
  EXPECT_EQ(TypedUsaLength(0, 2.15625, 0), 69);
  EXPECT_EQ(TypedUsaLength(-1, 0, 0), -384);
  EXPECT_EQ(TypedUsaLength(0, 0, 32), 32);
  EXPECT_EQ(TypedUsaLength(std::nan(""), 0, 0), std::nullopt);
  EXPECT_EQ(TypedUsaLength(1e9, 0, 0), std::nullopt);
  EXPECT_EQ(TypedUsaLength(0, std::numeric_limits<double>::infinity(), 0), std::nullopt);

  const DrawingUnits usa = Units(DrawingMode::Usa);
  // The pixel form cuts feet and inches to whole numbers first: 1.9 feet and 6.7 inches become 18
  // inches, which is 576 units, 18 pixels at zoom 32 and 9 at zoom 64.
  EXPECT_EQ(TypedUsaLengthToPixels(usa, 1.9, 6.7, 32), 18);  // whole inches 12 + 6
  EXPECT_EQ(TypedUsaLengthToPixels(usa, 1.9, 6.7, 64), 9);
  EXPECT_GT(TypedUsaLengthToPixels(usa, 1e300, 0, 32), 0);  // saturates, never wraps negative
  EXPECT_LT(TypedUsaLengthToPixels(usa, -1e300, 0, 32), 0);
}

TEST(LengthEntry, TypedMetricLengths) {
  EXPECT_EQ(TypedMetricLength(1234.9), 1234);
  EXPECT_EQ(TypedMetricLength(-5), -5);
  EXPECT_EQ(TypedMetricLength(3e9), std::nullopt);
  // Millimetres divide by the zoom with halves going to even: 10 at zoom 4 is 2.5, giving 2, and 6
  // at zoom 4 is 1.5, also giving 2.
  const struct {
    std::int64_t mm;
    std::int64_t zoom;
    std::int64_t expected;
  } cases[] = {{1000, 25, 40}, {1000, 50, 20}, {10, 4, 2}, {6, 4, 2}, {12, 1, 12}, {1000, 0, 1000}};
  for (const auto& c : cases) {
    EXPECT_EQ(TypedMetricLengthToPixels(c.mm, c.zoom), c.expected) << c.mm << " mm at " << c.zoom;
  }
}

}  // namespace
}  // namespace plandera
