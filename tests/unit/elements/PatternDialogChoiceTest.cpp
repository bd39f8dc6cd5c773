#include <gtest/gtest.h>

#include "core/elements/PatternDialogChoice.h"
#include "core/elements/ScaledPattern.h"

namespace plandera {
namespace {

ScaledPatternSettings Pattern(int style, int direction) {
  ScaledPatternSettings s;
  s.Style = style;
  s.Direction = direction;
  return s;
}

TEST(PatternDialogChoice, StoredSettingsShowTheirItemAndDirection) {
  struct Case {
    int style, direction;
    int item;
    bool vertical, automatic;
  };
  const Case cases[] = {
      {spFraming, 0, 0, false, true},  // automatic framing shows no direction
      {spFraming, 2, 0, true, false},     {spSiding6, 2, 1, false, false},  // siding's direction is its code
      {spSiding8Vert, 1, 2, true, false}, {spBlocks, 1, 3, false, false},  {spTile12, 2, 6, true, false},
      {spShingles, 7, 7, false, true},    {42, 1, 0, false, false},  // unknown codes show as framing
  };
  for (const Case& c : cases) {
    const TPatternDialogChoice choice(Pattern(c.style, c.direction));
    EXPECT_EQ(choice.item(), c.item) << c.style;
    EXPECT_EQ(choice.vertical(), c.vertical) << c.style;
    EXPECT_EQ(choice.automatic(), c.automatic) << c.style;
  }
}

TEST(PatternDialogChoice, PickingItemsAndDirectionsKeepsCodeAndDirectionTogether) {
  TPatternDialogChoice choice(Pattern(spBlocks, kPatternVertical));
  choice.SelectItem(1);  // 6" siding takes the vertical direction into its code
  EXPECT_EQ(choice.settings().Style, spSiding6Vert);
  EXPECT_EQ(choice.settings().Direction, kPatternVertical);
  choice.SelectVertical(false);
  EXPECT_EQ(choice.settings().Style, spSiding6);
  EXPECT_EQ(choice.settings().Direction, kPatternHorizontal);
  choice.SelectItem(2);
  EXPECT_EQ(choice.settings().Style, spSiding8);
  choice.SelectItem(5);  // tile has no direction: the code alone changes
  EXPECT_EQ(choice.settings().Style, spTile8);
  EXPECT_EQ(choice.settings().Direction, kPatternHorizontal);
  choice.SelectVertical(true);
  choice.SelectItem(7);
  EXPECT_EQ(choice.settings().Style, spShingles);
  EXPECT_EQ(choice.settings().Direction, kPatternVertical);

  // Automatic framing stays automatic through siding and back until a direction is picked.
  TPatternDialogChoice framing(Pattern(spFraming, 0));
  framing.SelectItem(1);
  EXPECT_EQ(framing.settings().Style, spSiding6);
  framing.SelectItem(0);
  EXPECT_TRUE(framing.automatic());
  EXPECT_EQ(framing.settings().Direction, 0);
  framing.SelectVertical(true);
  EXPECT_EQ(framing.settings().Direction, kPatternVertical);
  EXPECT_FALSE(framing.automatic());
}

}  // namespace
}  // namespace plandera
