#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/elements/FillSwatches.h"
#include "core/render/FillCodes.h"

namespace plandera {
namespace {

TEST(FillSwatches, EveryCodeFromZeroToTheLastBitmapHasOneSwatchAndNoTwoOverlap) {
  const auto& swatches = FillDialogSwatches();
  std::set<std::int32_t> codes;
  for (const TFillSwatch& s : swatches) {
    EXPECT_TRUE(codes.insert(s.Code).second) << "code " << s.Code << " twice";
    // The centre of each swatch finds that swatch and no other.
    const auto hit = FillSwatchAt(s.X + kFillSwatchSize / 2, s.Y + kFillSwatchSize / 2);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Code, s.Code);
  }
  EXPECT_EQ(codes.size(), static_cast<size_t>(kLastFillCode + 1));
  EXPECT_EQ(*codes.begin(), 0);
  EXPECT_EQ(*codes.rbegin(), kLastFillCode);
}

TEST(FillSwatches, PointsFindTheSwatchOfTheirRowAndColumn) {
  struct Case {
    int x, y;
    std::int32_t code;  // -1: none
  };
  const Case cases[] = {
      {10, 15, 2},              // first solid, top-left pixel
      {33, 38, 2},              // its bottom-right pixel
      {34, 20, -1},             // the gap after it
      {10 + 12 * 28, 15, 14},   // last solid
      {10 + 28, 60, 16},        // forward diagonal, second colour
      {10, 88, 28},             // backward diagonal
      {10 + 12 * 28, 200, 92},  // last vertical hatch
      {10, 250, 1},             // "Background Color"
      {kDrawingSwatchX + 1, 251, 0},
      {10, 280, 93},             // first bitmap
      {10 + 12 * 28, 340, 131},  // last bitmap
      {10 + 13 * 28, 340, -1},   // past the row
      {10, 240, -1},             // between the hatches and the named swatches
      {5, 15, -1},
  };
  for (const Case& c : cases) {
    const auto hit = FillSwatchAt(c.x, c.y);
    EXPECT_EQ(hit ? hit->Code : -1, c.code) << c.x << "," << c.y;
  }
}

// Only the bitmap swatches carry a hint, each naming its own pattern.
TEST(FillSwatches, EachBitmapSwatchIsHintedWithItsOwnPatternName) {
  std::set<std::string> names;
  for (const TFillSwatch& s : FillDialogSwatches()) {
    const std::string hint(FillSwatchHint(s));
    if (s.Code >= kFirstBitmapFillCode) {
      EXPECT_FALSE(hint.empty()) << "code " << s.Code;
      EXPECT_TRUE(names.insert(hint).second) << hint << " twice";
    } else {
      EXPECT_EQ(hint, "") << "code " << s.Code;
    }
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(kFillBitmapCount));
  EXPECT_EQ(FillSwatchHint({10, 280, kFirstBitmapFillCode}), "Brick, running bond");
}

}  // namespace
}  // namespace plandera
