/*
 * Tests the wall commands on a small plan: turning one selected line into a wall, turning one
 * selected rectangle into four walls, reading the spec of the first selected wall, and applying a
 * changed spec to the selected walls. Each command returns whether it changed the plan, together
 * with a notice. A successful conversion clears the selection and marks the plan modified; a
 * refused one leaves the plan, the selection and Modified as they were.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "core/elements/WallCommands.h"
#include "core/model/ElementTypes.h"

namespace plandera {
namespace {

// Gives each element pen width 3, style 2, mode 4 and the layer "Walls", so the tests can see
// which pen and layer a conversion keeps.
TPlnRec Element(uint8_t task, TPoint32 beg, TPoint32 end) {
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.Kind = 1;
  rec.BegPt = beg;
  rec.EndPt = end;
  rec.ln.width = 3;
  rec.ln.Style = 2;
  rec.ln.Mode = 4;
  rec.Layer.Lname.SetBytes("Walls");
  return rec;
}

// The corners are stored relative to beg, and EndPt is beg plus the third corner.
TPlnRec Rectangle(TPoint32 beg, std::array<TPoint32, 4> corners) {
  TPlnRec rec = Element(dtRectangle, beg, {beg.X + corners[2].X, beg.Y + corners[2].Y});
  for (int i = 0; i < 4; ++i) {
    rec.Points.pts[i] = corners[static_cast<size_t>(i)];
  }
  rec.Points.numpts = 4;
  return rec;
}

class WallCommandsTest : public ::testing::Test {
 protected:
  void Add(const TPlnRec& rec) { plan.Append(std::make_unique<TRecObj>(rec)); }
  const TPlnRec& At(int i) const { return plan.At(i).Rec; }

  TRecs plan;
  TSelectedNumList selection;
  TWallSpec spec;  // 6 inches, framing, black
};

TEST_F(WallCommandsTest, ALineBecomesAWallOnItsLeftKeepingPenAndLayer) {
  Add(Element(dtText, {0, 0}, {10, 10}));
  Add(Element(dtLine, {101, 205}, {899, 205}));
  selection.Add(1);
  // At zoom 4 the ends drop to multiples of 4: 101 becomes 100, 205 becomes 204 and 899 becomes
  // 896. The wall on the line's left stores the signed thickness −6, and its far face lies 6 × 32
  // = 192 units up.
  const TWallCommandResult result = ConvertLineToWall(plan, selection, spec, 4);
  EXPECT_TRUE(result.changed);
  ASSERT_EQ(plan.Count(), 2);
  const TPlnRec& wall = At(1);
  EXPECT_EQ(wall.Task, dtWall);
  EXPECT_EQ(wall.BegPt, (TPoint32{100, 204}));  // quantised to the zoom
  EXPECT_EQ(wall.EndPt, (TPoint32{896, 204}));
  EXPECT_EQ(wall.Pt(5).X, -6);
  EXPECT_EQ(wall.Pt(3), (TPoint32{0, -192}));  // above a left-to-right line
  EXPECT_EQ(wall.ln.width, 3);
  EXPECT_EQ(wall.Layer.Lname.View(), "Walls");
  EXPECT_EQ(selection.Count(), 0);
  EXPECT_TRUE(plan.Modified);
}

TEST_F(WallCommandsTest, ConversionsRefuseOtherElementsAndTooShortShapes) {
  Add(Element(dtLine, {100, 100}, {102, 100}));  // shorter than a pixel at zoom 4
  // This rectangle is only 2 units tall.
  Add(Rectangle({0, 0}, {{{0, 0}, {400, 0}, {400, 2}, {0, 2}}}));
  Add(Element(dtText, {0, 0}, {10, 10}));
  struct Case {
    int selected;
    bool line;
    const char* notice;
  };
  // Each conversion refuses its own kind with a notice when the shape is too small. It refuses the
  // other kind, or a text, without a notice.
  const Case cases[] = {{0, true, kLineTooShortNotice},
                        {1, false, kRectangleTooSmallNotice},
                        {2, true, ""},
                        {2, false, ""},
                        {1, true, ""},
                        {0, false, ""}};
  for (const Case& c : cases) {
    selection.Clear();
    selection.Add(c.selected);
    const TWallCommandResult result = c.line ? ConvertLineToWall(plan, selection, spec, 4)
                                             : ConvertRectangleToWalls(plan, selection, spec, 4);
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(result.notice, c.notice);
    EXPECT_EQ(plan.Count(), 3);
    EXPECT_EQ(selection.Count(), 1);
    EXPECT_FALSE(plan.Modified);
  }
  // A rectangle needs to be the only selected element.
  selection.Clear();
  selection.Add(1);
  selection.Add(2);
  EXPECT_FALSE(ConvertRectangleToWalls(plan, selection, spec, 4).changed);
}

TEST_F(WallCommandsTest, ARectangleBecomesFourWallsInsideIt) {
  Add(Rectangle({320, 640}, {{{0, 0}, {1600, 0}, {1600, 1280}, {0, 1280}}}));
  selection.Add(0);
  // At zoom 32 the thickness is 192 plan units. Each wall's Pt(3) points into the rectangle: down,
  // left, up and right as the walls run around it.
  ASSERT_TRUE(ConvertRectangleToWalls(plan, selection, spec, 32).changed);
  ASSERT_EQ(plan.Count(), 4);
  const TPoint32 corners[] = {{320, 640}, {1920, 640}, {1920, 1920}, {320, 1920}};
  const TPoint32 inward[] = {{0, 192}, {-192, 0}, {0, -192}, {192, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(At(i).Task, dtWall);
    EXPECT_EQ(At(i).BegPt, corners[i]) << i;
    EXPECT_EQ(At(i).EndPt, corners[(i + 1) % 4]) << i;
    EXPECT_EQ(At(i).Pt(3), inward[i]) << i;
  }
  EXPECT_EQ(selection.Count(), 0);
}

TEST_F(WallCommandsTest, ATurnedRectangleGetsTurnedWalls) {
  // A square turned by 90°: its corners run (0,0), (0,w), (−w,w), (−w,0).
  Add(Rectangle({3200, 0}, {{{0, 0}, {0, 1600}, {-1600, 1600}, {-1600, 0}}}));
  selection.Add(0);
  ASSERT_TRUE(ConvertRectangleToWalls(plan, selection, spec, 32).changed);
  ASSERT_EQ(plan.Count(), 4);
  EXPECT_EQ(At(0).BegPt, (TPoint32{3200, 0}));
  EXPECT_EQ(At(0).EndPt, (TPoint32{3200, 1600}));
  EXPECT_EQ(At(2).EndPt, (TPoint32{1600, 0}));
  EXPECT_EQ(At(0).Pt(3), (TPoint32{-192, 0}));  // still inside
}

TEST_F(WallCommandsTest, ChangeWallSpecsKeepsEachWallsSideAndRebuildsItsFarFace) {
  TWallSpec built;
  for (const bool flipped : {false, true}) {
    TPlnRec wall = Element(dtWall, {0, 0}, {3200, 0});
    built.Flipped = flipped;
    // built.Flipped gives the first wall thickness +6 and the second −6, so there is one wall on
    // each side.
    SetWallFields(wall, built, built.SignedThickness(), 32, false);
    Add(wall);
  }
  Add(Element(dtLine, {0, 0}, {5, 5}));
  for (const int i : {0, 1, 2}) {
    selection.Add(i);
  }
  TWallSpec base;
  base.Thickness = 99;
  // Only the first selected element is read; Thickness 6 comes from that wall and not from base's
  // 99.
  const std::optional<TWallSpec> loaded = SpecOfFirstSelectedWall(plan, selection, base);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->Thickness, 6);
  EXPECT_EQ(loaded->Style, 4);

  TWallSpec changed = *loaded;
  changed.Thickness = 8;
  changed.Style = 1;
  changed.FillColor = 0x00FF00;
  changed.FrameSpacing = 24;
  // Thickness 8 keeps each wall's sign (+8 and −8), and the far face is rebuilt 8 × 32 = 256 units
  // out on that wall's own side.
  EXPECT_TRUE(ChangeWallSpecs(plan, selection, changed).changed);
  EXPECT_EQ(At(0).Pt(5).X, 8);
  EXPECT_EQ(At(1).Pt(5).X, -8);
  EXPECT_EQ(At(0).Pt(3), (TPoint32{0, 256}));
  EXPECT_EQ(At(0).Pt(2), (TPoint32{3200, 256}));
  EXPECT_EQ(At(1).Pt(3), (TPoint32{0, -256}));
  EXPECT_EQ(At(1).Fill.Index, 1);
  EXPECT_EQ(At(1).Fill.color, 0x00FF00);
  EXPECT_EQ(At(1).Pt(4).X, 24);
  EXPECT_EQ(At(2).Task, dtLine);  // not a wall: untouched
  EXPECT_TRUE(plan.Modified);

  selection.Clear();
  selection.Add(2);
  // A selection without any wall yields no spec.
  EXPECT_FALSE(SpecOfFirstSelectedWall(plan, selection, base).has_value());
}

}  // namespace
}  // namespace plandera
