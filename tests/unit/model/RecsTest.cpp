/*
 * Tests TRecs, the plan's ordered list of elements, and the PlanEdits helpers that act on it. It
 * covers index checks, order-keeping deletes, count labels and case-blind layer renaming and
 * rebuilding. It also covers the drawing-area bounds test, repeating the last element at a new
 * place and collecting distinct colours.
 */
#include <gtest/gtest.h>

#include "core/model/ElementTypes.h"
#include "core/model/PlanEdits.h"
#include "core/model/Recs.h"

namespace plandera {
namespace {

// Builds an element on the given layer; a text element gets Kind 0 and any other task Kind 1.
std::unique_ptr<TRecObj> Element(uint8_t task, TPoint32 beg, TPoint32 end, const char* layer = "Base Layer") {
  auto obj = std::make_unique<TRecObj>();
  obj->Rec.Task = task;
  obj->Rec.BegPt = beg;
  obj->Rec.EndPt = end;
  obj->Rec.Kind = task == dtText ? 0 : 1;
  obj->Rec.Layer.Lname.SetText(layer);
  return obj;
}

// Any index outside 0 to Count() - 1 reads as a blank record with task dtHeader and layer Base
// Layer, and deleting at such an index does nothing.
TEST(Recs, InvalidIndicesGiveDefaultsAndDeleteNothing) {
  TRecs plan;
  plan.Append(Element(dtLine, {0, 0}, {10, 0}, "Walls"));
  for (int bad : {-1, 1, 1000}) {
    EXPECT_FALSE(plan.ValidIndex(bad));
    TPlnRec copy = plan.ElementCopy(bad);
    EXPECT_EQ(copy.Task, dtHeader);
    EXPECT_EQ(copy.BegPt, (TPoint32{0, 0}));
    EXPECT_EQ(plan.ElementType(bad), dtHeader);
    EXPECT_EQ(plan.ElementLayerName(bad), "Base Layer");
    plan.DeleteElement(bad);
  }
  EXPECT_EQ(plan.Count(), 1);
  EXPECT_EQ(plan.ElementLayerName(0), "Walls");
  EXPECT_EQ(plan.ElementCopy(0).EndPt.X, 10);
}

TEST(Recs, DeletingKeepsTheOrderOfTheRest) {
  TRecs plan;
  for (int i = 0; i < 6; ++i) {
    plan.Append(Element(dtLine, {i, 0}, {i, 5}));
  }
  plan.DeleteElement(0);
  // The indices refer to the list as it stands before this call. After index 0 went, x 1 to 5 sit
  // at 0 to 4, so 4 and 1 remove x 5 and x 2. The repeated 1 and the out-of-range 99 and -3 are
  // ignored.
  plan.DeleteElements({4, 1, 1, 99, -3});
  ASSERT_EQ(plan.Count(), 3);
  EXPECT_EQ(plan.ElementCopy(0).BegPt.X, 1);
  EXPECT_EQ(plan.ElementCopy(1).BegPt.X, 3);
  EXPECT_EQ(plan.ElementCopy(2).BegPt.X, 4);
  // Extract removes the element at index 1, here x 3, and hands it to the caller.
  auto taken = plan.Extract(1);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->Rec.BegPt.X, 3);
  plan.ClearPlan();
  EXPECT_EQ(plan.Count(), 0);
  // ClearPlan also resets the layer table to a single active Base Layer.
  EXPECT_EQ(plan.Layers().ActiveName(), "Base Layer");
}

TEST(Recs, CountLabel) {
  EXPECT_EQ(ElementCountText(0), "0 elements");
  EXPECT_EQ(ElementCountText(1), "1 element");
  EXPECT_EQ(ElementCountText(2), "2 elements");
}

TEST(Recs, RenameAndRebuildLayersIgnoreCase) {
  TRecs plan;
  plan.Append(Element(dtLine, {0, 0}, {1, 0}, "walls"));
  plan.Append(Element(dtLine, {0, 0}, {1, 0}, "Roof"));
  plan.Append(Element(dtLine, {0, 0}, {1, 0}, "WALLS"));
  // Walls matches walls and WALLS without case, and the new name is cut to 10 characters.
  plan.RenameLayerInElements("Walls", "Outer walls long");
  EXPECT_EQ(plan.ElementLayerName(0), "Outer wall");
  EXPECT_EQ(plan.ElementLayerName(1), "Roof");
  EXPECT_EQ(plan.ElementLayerName(2), "Outer wall");
  plan.RebuildLayerTable();
  EXPECT_EQ(plan.Layers().Names(), (std::vector<std::string>{"Outer wall", "Roof"}));
}

// Elements must end within the 1200 x 1200 area plus 200 on each side: 1400 passes, while 1500 and
// -201 fail. Text and images are never limited, and neither is any element while the view is
// scrolled or while plotting.
TEST(InBounds, DrawingAreaLimitsExceptTextAndScrolledViews) {
  TViewParams view;  // zoom 1, no offset, 1200 x 1200
  struct Case {
    const char* what;
    uint8_t task;
    TPoint32 end;
    TPoint32 offset;
    bool plotting;
    bool passes;
  };
  const Case cases[] = {
      {"inside", dtRectangle, {1400, 1400}, {0, 0}, false, true},
      {"300 pixels past the right edge", dtRectangle, {1500, 100}, {0, 0}, false, false},
      {"same while scrolled", dtRectangle, {1500, 100}, {0, 50}, false, true},
      {"same while plotting", dtRectangle, {1500, 100}, {0, 0}, true, true},
      {"text outside", dtText, {1500, 9000}, {0, 0}, false, true},
      {"picture outside", dtImage, {-900, 100}, {0, 0}, false, true},
      {"just above -200", dtLine, {-200, 0}, {0, 0}, false, true},
      {"below -200", dtLine, {0, -201}, {0, 0}, false, false},
  };
  for (const Case& c : cases) {
    TPlnRec rec = BlankRecord();
    rec.Task = c.task;
    rec.BegPt = {10, 10};
    rec.EndPt = c.end;
    // A non-zero offset counts as scrolled, so the 1500 rectangle that fails unscrolled passes.
    view.offset = c.offset;
    EXPECT_EQ(PassesInBoundsTest(rec, view, c.plotting), c.passes) << c.what;
  }
  TPlnRec rec = BlankRecord();
  // At zoom 32, coordinates are divided by the zoom before the check: 1400*32 + 31 divides to 1400
  // and passes, while 1401*32 divides to 1401 and fails.
  rec.EndPt = {1400 * 32, 1400 * 32 + 31};
  view = TViewParams{32, {0, 0}, 1200, 1200};
  EXPECT_TRUE(PassesInBoundsTest(rec, view, false));
  rec.EndPt.Y = 1401 * 32;
  EXPECT_FALSE(PassesInBoundsTest(rec, view, false));
}

// On an empty plan it returns -1. Otherwise it clones the last element that is not dtHeader and
// moves it so BegPt lands on the given pixel times the zoom. It appends the clone, marks the plan
// modified and returns the clone's index.
TEST(RepeatLastElement, MovesTheLastRealElementExactly) {
  TRecs plan;
  EXPECT_EQ(RepeatLastElement(plan, {5, 5}, 32), -1);
  auto wall = Element(dtWall, {330, 650}, {3530, 700});
  wall->Rec.Points.pts[1] = {3200, 50};
  wall->Rec.Points.numpts = 4;
  plan.Append(std::move(wall));
  plan.Append(Element(dtHeader, {1, 1}, {2, 2}));  // a dropped record is never cloned
  int index = RepeatLastElement(plan, {100, 200}, 32);
  ASSERT_EQ(index, 2);
  const TPlnRec copy = plan.ElementCopy(index);
  EXPECT_EQ(copy.Task, dtWall);
  // Pixel (100, 200) at zoom 32 gives (3200, 6400), and EndPt keeps its original offset (3200, 50)
  // from BegPt.
  EXPECT_EQ(copy.BegPt, (TPoint32{3200, 6400}));
  EXPECT_EQ(copy.EndPt, (TPoint32{3200 + 3200, 6400 + 50}));  // exact, not rounded through pixels
  EXPECT_EQ(copy.Points.pts[1], (TPoint32{3200, 50}));
  EXPECT_TRUE(plan.Modified);
}

// Each drawn colour is listed once, as decimal text, in element order. Palette indices 1 to 15 are
// turned into colours first, so 9 and 0x0000FF count as one colour.
TEST(CollectColours, DistinctDrawnColoursInListOrder) {
  TRecs plan;
  auto line = [&](int32_t colour) {
    auto e = Element(dtLine, {0, 0}, {1, 1});
    e->Rec.ln.color = colour;
    plan.Append(std::move(e));
  };
  line(9);
  line(0x123456);
  line(0x0000FF);  // the same drawn colour as index 9
  auto text = Element(dtText, {0, 0}, {0, 0});
  text->Rec.ln.color = 77;
  text->Rec.Text.Recfont.FontColor = 4;
  plan.Append(std::move(text));
  auto fill = [&](int32_t colour, int32_t index) {
    auto e = Element(dtFillPoly, {0, 0}, {0, 0});
    e->Rec.Fill.color = colour;
    e->Rec.Fill.Index = index;
    plan.Append(std::move(e));
  };
  fill(15, 5);    // palette entry 3
  fill(15, 1);    // white by the colour rule
  fill(300, 15);  // not a fill of the palette range: skipped
  fill(300, 0);
  auto palette = [](int entry) { return 1000 + entry; };
  // The text element's line colour 77 is left out; the trailing 0 comes from the fill elements'
  // unset line colour.
  EXPECT_EQ(CollectColours(plan, ColourKind::Lines, palette),
            (std::vector<std::string>{"255", "1193046", "0"}));
  // FontColor 4 is a palette index, which the colour rule turns into 8388608.
  EXPECT_EQ(CollectColours(plan, ColourKind::Texts, palette), (std::vector<std::string>{"8388608"}));
  EXPECT_EQ(plan.At(3).Rec.ln.color, 4);
  EXPECT_EQ(CollectColours(plan, ColourKind::Fills, palette),
            (std::vector<std::string>{"1003", "16777215", "300"}));
}

}  // namespace
}  // namespace plandera
