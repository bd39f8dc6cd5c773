/*
 * Tests the two fill-changing operations on a plan and the pattern style list. ChangeFill and
 * ChangeScaledPattern take element indices, skip indices outside the plan and elements of other
 * types, rewrite the fill fields of the rest and return how many changed; the plan is marked
 * modified when any did and left unmodified when none did. The pattern helpers map a list item and
 * a direction flag to a stored pattern code and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/elements/ChangeFill.h"
#include "core/elements/PatternStyles.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"

namespace plandera {
namespace {

// A four-vertex area 300 × 150 at (100, 200) with no fill; only Task differs between the elements
// built from it.
TPlnRec Element(uint8_t task) {
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.Kind = 1;
  rec.BegPt = {100, 200};
  rec.Points.pts[0] = {0, 0};
  rec.Points.pts[1] = {300, 0};
  rec.Points.pts[2] = {300, 150};
  rec.Points.pts[3] = {0, 150};
  rec.Points.numpts = 4;
  rec.Fill.Index = -1;
  rec.ln.color = 0x111111;
  return rec;
}

TEST(ChangeFill, AreasTakeTheFillAndRectanglesAndPolygonsBecomeFilledPolygons) {
  TRecs plan;
  for (const uint8_t task : {dtRectangle, dtOval, dtPolygon, dtFillPoly, dtLine, dtFraming}) {
    plan.Append(std::make_unique<TRecObj>(Element(task)));
  }
  // Indices 17 and −1 lie outside the six elements and are skipped, and the line and framing take
  // no fill, so four change. The choice is pattern index, fill colour and a flag whose true value
  // stores kHiddenFillOutline as the outline background; the last argument becomes the line
  // colour.
  const int changed = ChangeFill(plan, {0, 1, 2, 3, 4, 5, 17, -1}, TFillChoice{0, 0x00FF00, true}, 0x0000FF);
  EXPECT_EQ(changed, 4);
  EXPECT_TRUE(plan.Modified);
  // The oval keeps its type; the rectangle and both polygons end as dtFillPoly.
  const uint8_t after[] = {dtFillPoly, dtOval, dtFillPoly, dtFillPoly};
  for (int i = 0; i < 4; ++i) {
    const TPlnRec& rec = plan.At(i).Rec;
    EXPECT_EQ(rec.Task, after[i]) << i;
    EXPECT_EQ(rec.Fill.Index, 0) << i;
    EXPECT_EQ(rec.Fill.color, 0x00FF00) << i;
    EXPECT_EQ(rec.ln.color, 0x0000FF) << i;
    EXPECT_EQ(rec.ln.bkcolor, kHiddenFillOutline) << i;
    // Same corners: the filled polygon reads the rectangle's four vertices.
    EXPECT_EQ(rec.BegPt, (TPoint32{100, 200}));
    EXPECT_EQ(rec.PointCount(), 4);
    EXPECT_EQ(rec.Pt(2), (TPoint32{300, 150}));
  }
  EXPECT_EQ(plan.At(4).Rec.Fill.Index, -1);
  EXPECT_EQ(plan.At(5).Rec.Fill.Index, -1);

  ChangeFill(plan, {0}, TFillChoice{40, 0, false}, 0);
  EXPECT_EQ(plan.At(0).Rec.ln.bkcolor, 0xFFFFFF);  // the outline shown again
}

TEST(ChangeFill, NothingChangedLeavesThePlanUnmodified) {
  TRecs plan;
  plan.Append(std::make_unique<TRecObj>(Element(dtLine)));
  EXPECT_EQ(ChangeFill(plan, {0}, TFillChoice{5, 0, false}, 0), 0);
  EXPECT_EQ(ChangeScaledPattern(plan, {0, 3}, TPatternSpec{}), 0);
  EXPECT_FALSE(plan.Modified);
}

TEST(ChangeFill, PatternElementsTakeCodeColoursDirectionAndFraming) {
  TRecs plan;
  plan.Append(std::make_unique<TRecObj>(Element(dtFraming)));
  plan.Append(std::make_unique<TRecObj>(Element(dtScaledFillPoly)));
  plan.Append(std::make_unique<TRecObj>(Element(dtRectangle)));
  plan.At(1).Rec.Points.pts[4] = {7, 7};  // a vertex of the polygon
  // The spec is pattern code, fill colour, line colour, the value stored as ln.bkcolor, and
  // framing as X and Y.
  const TPatternSpec spec{spTile8, 0x00FFFF, 0x0000FF, 2, 24, 3};
  // Only the framing and the scaled-fill polygon take a pattern, so two change and the rectangle
  // keeps Fill.Index −1.
  EXPECT_EQ(ChangeScaledPattern(plan, {0, 1, 2}, spec), 2);
  for (int i = 0; i < 2; ++i) {
    const TPlnRec& rec = plan.At(i).Rec;
    EXPECT_EQ(rec.Fill.Index, spTile8);
    EXPECT_EQ(rec.Fill.color, 0x00FFFF);
    EXPECT_EQ(rec.ln.color, 0x0000FF);
    EXPECT_EQ(rec.ln.bkcolor, 2);
    EXPECT_EQ(PatternFraming(rec), (TPoint32{24, 3}));
  }
  // A framing element holds its framing in its fifth point, while PatternFraming finds the
  // polygon's framing elsewhere and its vertices stay as they were.
  EXPECT_EQ(plan.At(0).Rec.Pt(4), (TPoint32{24, 3}));
  EXPECT_EQ(plan.At(1).Rec.Pt(4), (TPoint32{7, 7}));  // the polygon's fifth vertex is left alone
  EXPECT_EQ(plan.At(2).Rec.Fill.Index, -1);
}

TEST(PatternStyles, ListItemsAndCodesMapBothWays) {
  struct Case {
    int item;
    bool vertical;
    int32_t code;
  };
  const Case cases[] = {
      {0, false, spFraming},    {1, false, spSiding6}, {1, true, spSiding6Vert}, {2, false, spSiding8},
      {2, true, spSiding8Vert}, {3, false, spBlocks},  {3, true, spBlocks},      {4, false, spTile6},
      {5, false, spTile8},      {6, true, spTile12},   {7, false, spShingles},
  };
  // Each case runs both ways: item and flag to code, then code back to item.
  for (const Case& c : cases) {
    EXPECT_EQ(PatternCodeForItem(c.item, c.vertical), c.code) << c.item;
    EXPECT_EQ(PatternItemForCode(c.code), c.item) << c.code;
  }
  // Unknown codes fall back to item 0, and an item past the list gives spFraming.
  EXPECT_EQ(PatternItemForCode(10), 0);
  EXPECT_EQ(PatternItemForCode(-1), 0);
  EXPECT_EQ(PatternCodeForItem(8, false), spFraming);
  EXPECT_EQ(std::string(kPatternStyleItems[1]), "6\" Siding");
  EXPECT_EQ(std::string(kPatternStyleItems[3]), "8\" x 16\" Blocks");
  EXPECT_TRUE(PatternItemHasDirection(0));
  EXPECT_FALSE(PatternItemHasDirection(5));
  EXPECT_TRUE(PatternItemHasDirection(7));
}

}  // namespace
}  // namespace plandera
