/*
 * Tests the element-properties layer. It checks which dialog panels and captions each element type
 * gets, and how feet-and-inches boxes split and join. It checks how position, size and length
 * values are read from the two reference points and written back, which includes rebuilding a
 * wall's or window's outline. It also checks how an accepted dialog replaces a record, moves it in
 * the drawing stack and updates the selection. Each test builds records with the local helpers,
 * calls one function and compares fields or the record's raw bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/editing/ElementProperties.h"
#include "core/elements/Window.h"
#include "core/model/ElementTypes.h"

namespace plandera {
namespace {

// Starts from BlankRecord, so every field not set here keeps its blank value; only the type and
// the two reference points are filled in, and no relative points are added.
TPlnRec Element(uint8_t task, TPoint32 beg, TPoint32 end) {
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.BegPt = beg;
  rec.EndPt = end;
  return rec;
}

// An unturned rectangle (or pattern rectangle) from beg to end, corners relative to beg.
TPlnRec Rectangle(uint8_t task, TPoint32 beg, TPoint32 end) {
  TPlnRec rec = Element(task, beg, end);
  // For beg (0,0) and end (100,50) the corners are (0,0), (100,0), (100,50), (0,50); pts[1].Y and
  // pts[3].X both stay 0, which is the axis-aligned shape the size tests treat as unturned.
  const int32_t w = end.X - beg.X, h = end.Y - beg.Y;
  rec.Points.pts[0] = {0, 0};
  rec.Points.pts[1] = {w, 0};
  rec.Points.pts[2] = {w, h};
  rec.Points.pts[3] = {0, h};
  rec.Points.numpts = 4;
  return rec;
}

// Length and Size are expected true exactly when their caption is non-empty, so an empty length or
// width string in a row means that box stays hidden.
TEST(ElementProperties, PanelsFollowTheElementType) {
  struct Case {
    uint8_t task;
    int32_t angle;  // pts[1].X: an ellipse's turn
    const char* caption;
    const char* length;
    const char* width;
    bool lineStyle;
    const char* special;
  };
  // The two ellipse rows differ only in their turn: at 90 the width box shows as "Radius 1", at 45
  // it does not show. Type 20 gets the plain caption and no panels.
  const Case cases[] = {
      {dtLine, 0, " Properties for Line       element # 7", "Length", "", true, ""},
      {dtDimension, 0, " Properties for Dimension       element # 7", "Dimension Length", "", true, ""},
      {dtOval, 90, " Properties for Ellipse       element # 7", "", "Radius 1", true, " Fill Patterns "},
      {dtOval, 45, " Properties for Ellipse       element # 7", "", "", true, " Fill Patterns "},
      {dtText, 0, " Properties       element # 7", "", "", false, " Text Attributes "},
      {dtDoor, 0, " Properties for door       element # 7", "", "", true, ""},
      {dtArc, 0, " Properties for arc       element # 7", "", "", true, ""},
      {dtPolygon, 0, " Properties for polygon       element # 7", "", "", true, " Fill Patterns "},
      {dtWall, 0, " Properties for Wall       element # 7", "Wall Length", "", false, " Wall Attributes "},
      {dtHide, 0, " Properties for Hide       element # 7", "", "", false, ""},
      {dtWindow, 0, " Properties for Window       element # 7", "Window Width", "", false, ""},
      {dtUndefined, 0, " Properties for Pre-drawn Figure       element # 7", "", "", false, ""},
      {dtImage, 0, " Properties for Bitmaps       element # 7", "", "Width", false, ""},
      {dtBezier, 0, " Properties for Bezier Curve       element # 7", "", "", true, ""},
      {dtScaledFillPoly, 0, " Properties for Scaled Fill polygons       element # 7", "", "", true,
       " Patterns "},
      {20, 0, " Properties       element # 7", "", "", false, ""},
  };
  for (const Case& c : cases) {
    TPlnRec rec = Element(c.task, {0, 0}, {100, 50});
    // Every row writes its angle into pts[1].X, but only the ellipse rows use a nonzero value.
    rec.Points.pts[1].X = c.angle;
    // The 7 is echoed as "element # 7" in the caption; the third argument true is what turns the
    // Layer panel on, as the last check with false shows.
    const TPropertiesPanels panels = PropertiesPanels(rec, 7, true);
    EXPECT_EQ(panels.Caption, c.caption);
    EXPECT_EQ(panels.Length, std::string(c.length) != "") << c.caption;
    EXPECT_EQ(panels.LengthCaption, c.length) << c.caption;
    EXPECT_EQ(panels.WidthCaption, c.width) << c.caption;
    EXPECT_EQ(panels.Size, std::string(c.width) != "") << c.caption;
    EXPECT_EQ(panels.LineStyle, c.lineStyle) << c.caption;
    EXPECT_EQ(panels.SpecialCaption, c.special) << c.caption;
    // Dimension is the only type that gets the DimEnds panel.
    EXPECT_EQ(panels.DimEnds, c.task == dtDimension) << c.caption;
    EXPECT_TRUE(panels.Layer);
  }
  EXPECT_FALSE(PropertiesPanels(Element(dtLine, {0, 0}, {1, 1}), 0, false).Layer);
}

TEST(ElementProperties, RectangleSizesOnlyWhileUnturned) {
  // Rectangle, framing and fill polygon all offer size boxes captioned "Height" while their
  // corners are axis-aligned; moving pts[3].X to 10 puts one corner off-axis and the size boxes go
  // away.
  for (uint8_t task : {dtRectangle, dtFraming, dtFillPoly}) {
    TPlnRec rec = Rectangle(task, {0, 0}, {100, 50});
    EXPECT_TRUE(PropertiesPanels(rec, 0, false).Size) << int{task};
    EXPECT_EQ(PropertiesPanels(rec, 0, false).HeightCaption, "Height");
    rec.Points.pts[3].X = 10;  // turned
    EXPECT_FALSE(PropertiesPanels(rec, 0, false).Size) << int{task};
  }
  TPlnRec polygon = Rectangle(dtFillPoly, {0, 0}, {100, 50});
  // The same rectangle corners with a point count of 5 no longer qualify, and a plain polygon
  // never qualifies even with four axis-aligned corners.
  polygon.Points.numpts = 5;
  EXPECT_FALSE(SizeApplies(polygon));
  EXPECT_FALSE(SizeApplies(Rectangle(dtPolygon, {0, 0}, {100, 50})));
}

TEST(ElementProperties, FeetInchesAndPartsCarryTheSignOfTheLength) {
  struct Case {
    int64_t planUnits;
    TFeetInches boxes;
  };
  // At 32 units per inch and 12 inches per foot: 3840 + 160 + 16 gives 10 ft 5 in 16 units; -40
  // gives 0 ft, -1 in, -8 units; 2147483647 = 5592405 × 384 + 127, so 3 in and 31 units.
  const Case cases[] = {
      {0, {0, 0, 0}},
      {31, {0, 0, 31}},
      {32 * 12 * 10 + 32 * 5 + 16, {10, 5, 16}},
      {-40, {0, -1, -8}},
      {-(32 * 12 * 3 + 33), {-3, -1, -1}},
      {int64_t{2147483647}, {5592405, 3, 31}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitFeetInches(c.planUnits, 32), c.boxes) << c.planUnits;
    // Joining must be the exact inverse of splitting for every row, negative ones included.
    EXPECT_EQ(JoinFeetInches(c.boxes, 32), c.planUnits) << c.planUnits;
  }
  EXPECT_EQ(JoinFeetInches({1, 1, 1}, 0), 12 + 1 + 1);  // a unit below 1 counts as 1
}

// The line runs (300,-20) to (0,380): left takes the smaller X (0), top the smaller Y (-20), width
// 300, height 400, and a length of 500 by 3-4-5.
TEST(ElementProperties, ValuesAreTakenFromTheTwoPoints) {
  const TPropertyValues line = PropertyValues(Element(dtLine, {300, -20}, {0, 380}));
  EXPECT_EQ(line, (TPropertyValues{0, -20, 300, 400, 500}));
  // A pre-drawn figure reports its BegPt as left and top, not the smaller coordinates.
  const TPropertyValues figure = PropertyValues(Element(dtUndefined, {300, 200}, {100, 100}));
  EXPECT_EQ(figure.Left, 300);
  EXPECT_EQ(figure.Top, 200);
  const TPropertyValues far = PropertyValues(Element(dtLine, {-2147483647 - 1, 0}, {2147483647, 0}));
  // Spanning the whole int32 range needs 4294967295, which only fits because the width is carried
  // in 64 bits.
  EXPECT_EQ(far.Width, 4294967295LL);
}

TEST(ElementProperties, PositionMovesBothPointsAndKeepsTheShape) {
  TPlnRec rec = Rectangle(dtRectangle, {100, 100}, {200, 150});
  const TPlnRec before = rec;
  TPropertyEdits edits;
  // Left goes from 100 to -60 (dx -160) and top from 100 to 10 (dy -90), so beg becomes (-60,10)
  // and end (40,60) while the relative corners stay as they were.
  edits.Left = -60;
  edits.Top = 10;
  ApplyPropertyEdits(rec, edits, 32);
  EXPECT_EQ(rec.BegPt, (TPoint32{-60, 10}));
  EXPECT_EQ(rec.EndPt, (TPoint32{40, 60}));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rec.Pt(i), before.Pt(i));
  }
  // Left is the smaller X: a line drawn right to left moves by the same difference.
  TPlnRec line = Element(dtLine, {500, 0}, {100, 0});
  edits = {};
  // Left was 100, the EndPt's X, so the new value 150 moves both points by +50: BegPt 500 → 550
  // and EndPt 100 → 150.
  edits.Left = 150;
  ApplyPropertyEdits(line, edits, 32);
  EXPECT_EQ(line.BegPt.X, 550);
  EXPECT_EQ(line.EndPt.X, 150);
}

TEST(ElementProperties, UnchangedBoxesLeaveTheRecordAlone) {
  TPlnRec wall = Element(dtWall, {0, 0}, {1001, 3});  // pts not rebuilt: nothing changed
  wall.Points.pts[1] = {999, 0};
  const TPlnRec before = wall;
  // Empty edits must leave even this inconsistent wall byte-for-byte alone; nothing is rebuilt
  // when no box changed.
  ApplyPropertyEdits(wall, {}, 32);
  EXPECT_EQ(ToBytes(wall), ToBytes(before));
}

TEST(ElementProperties, SizeMovesThePointWithTheLargerCoordinate) {
  TPlnRec picture = Element(dtImage, {400, 100}, {100, 300});
  TPropertyEdits edits;
  // Width 300 → 500 moves the point with the larger X (BegPt at 400) to 100 + 500 = 600; height
  // 200 → 50 moves the one with the larger Y (EndPt at 300) to 100 + 50 = 150.
  edits.Width = 500;
  edits.Height = 50;
  ApplyPropertyEdits(picture, edits, 32);
  EXPECT_EQ(picture.BegPt, (TPoint32{600, 100}));
  EXPECT_EQ(picture.EndPt, (TPoint32{100, 150}));

  TPlnRec rectangle = Rectangle(dtRectangle, {0, 0}, {100, 50});
  // With the same edits a rectangle's EndPt becomes (500,50) and its corners are rebuilt to the
  // new size.
  ApplyPropertyEdits(rectangle, edits, 32);
  EXPECT_EQ(rectangle.EndPt, (TPoint32{500, 50}));
  EXPECT_EQ(rectangle.Pt(1), (TPoint32{500, 0}));
  EXPECT_EQ(rectangle.Pt(2), (TPoint32{500, 50}));
  EXPECT_EQ(rectangle.Pt(3), (TPoint32{0, 50}));

  TPlnRec ellipse = Element(dtOval, {1000, 1000}, {1100, 1040});
  ellipse.Points.pts[0] = {100, 40};
  edits = {};
  // For an ellipse the width edit lands on radius pts[0].X (100 → 30), and the other radius keeps
  // its 40.
  edits.Width = 30;
  ApplyPropertyEdits(ellipse, edits, 32);
  EXPECT_EQ(ellipse.Pt(0), (TPoint32{30, 40}));

  // A turned rectangle shows no size boxes, so a size cannot reach it.
  TPlnRec turned = Rectangle(dtFraming, {0, 0}, {100, 50});
  turned.Points.pts[3] = {-20, 50};
  const TPlnRec before = turned;
  // The edits still carry Width 30 here.
  ApplyPropertyEdits(turned, edits, 32);
  EXPECT_EQ(ToBytes(turned), ToBytes(before));
}

TEST(ElementProperties, LengthMovesTheEndAlongTheLine) {
  TPlnRec line = Element(dtLine, {0, 0}, {300, 400});
  TPropertyEdits edits;
  // Length 500 → 1000 scales the end along the line's direction, so (300,400) becomes (600,800).
  edits.Length = 1000;
  ApplyPropertyEdits(line, edits, 32);
  EXPECT_EQ(line.EndPt, (TPoint32{600, 800}));

  // Only lines, dimensions, walls and windows have a length.
  TPlnRec arc = Element(dtArc, {0, 0}, {300, 400});
  // The arc keeps its EndPt although Length is set.
  ApplyPropertyEdits(arc, edits, 32);
  EXPECT_EQ(arc.EndPt, (TPoint32{300, 400}));
}

TEST(ElementProperties, AWallsOutlineFollowsItsNewLength) {
  TPlnRec wall = Element(dtWall, {1000, 1000}, {1320, 1000});
  wall.Points.pts[1] = {320, 0};
  wall.Points.pts[2] = {320, 192};
  wall.Points.pts[3] = {0, 192};
  // pts[5].X holds the thickness in inches: 6 × 32 gives the 192-unit depth of the outline.
  wall.Points.pts[5] = {6, 0};  // six inches
  wall.Points.numpts = 4;
  TPropertyEdits edits;
  // 12 × 32 × 10 = 3840 units, or ten feet; the outline is rebuilt 3840 long and keeps its 192
  // depth.
  edits.Length = 12 * 32 * 10;
  ApplyPropertyEdits(wall, edits, 32);
  EXPECT_EQ(wall.EndPt, (TPoint32{1000 + 3840, 1000}));
  EXPECT_EQ(wall.Pt(0), (TPoint32{0, 0}));
  EXPECT_EQ(wall.Pt(1), (TPoint32{3840, 0}));
  EXPECT_EQ(wall.Pt(2), (TPoint32{3840, 192}));
  EXPECT_EQ(wall.Pt(3), (TPoint32{0, 192}));
}

TEST(ElementProperties, AWindowsBandsFollowItsNewWidth) {
  TPlnRec window = Element(dtWindow, {100, 100}, {100, 500});
  // The inner band is built at width w and the outer at 5w, both stored relative to BegPt
  // (100,100) in pts[0..3] and pts[4..7].
  const double w = 8;
  const auto inner = WindowCorners(window.BegPt, window.EndPt, w);
  const auto outer = WindowCorners(window.BegPt, window.EndPt, 5 * w);
  for (int i = 0; i < 4; ++i) {
    window.Points.pts[i] = {inner[i].X - 100, inner[i].Y - 100};
    window.Points.pts[4 + i] = {outer[i].X - 100, outer[i].Y - 100};
  }
  window.Points.numpts = 8;
  TPropertyEdits edits;
  // Length 400 → 200 brings EndPt to (100,300), and both bands must match WindowCorners recomputed
  // at their old widths.
  edits.Length = 200;
  ApplyPropertyEdits(window, edits, 32);
  EXPECT_EQ(window.EndPt, (TPoint32{100, 300}));
  const auto newInner = WindowCorners(window.BegPt, window.EndPt, w);
  const auto newOuter = WindowCorners(window.BegPt, window.EndPt, 5 * w);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(window.AbsPt(i), newInner[i]) << i;
    EXPECT_EQ(window.AbsPt(4 + i), newOuter[i]) << i;
  }
}

TEST(ElementProperties, LineStyleAndLayerGoIntoTheRecord) {
  TPlnRec rec = Element(dtLine, {0, 0}, {1, 1});
  // Indexes 0–2 select widths 1, 3 and 5 with style 0; indexes 3–6 select width 1 with styles 1–4.
  const int widths[] = {1, 3, 5, 1, 1, 1, 1};
  const int styles[] = {0, 0, 0, 1, 2, 3, 4};
  for (int i = 0; i < 7; ++i) {
    SetRecordLineStyle(rec, i);
    EXPECT_EQ(rec.ln.width, widths[i]);
    EXPECT_EQ(rec.ln.Style, styles[i]);
  }
  SetRecordLayer(rec, "A very long layer name");
  // The layer name is cut to its first 10 bytes.
  EXPECT_EQ(rec.Layer.Lname.Bytes(), "A very lon");
}

// Four lines whose BegPt.X equals their starting index, so XAt shows where each original record
// ended up after reordering.
class PropertiesPlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 4; ++i) {
      plan.Append(std::make_unique<TRecObj>(Element(dtLine, {i, 0}, {i, 100})));
    }
  }
  int32_t XAt(int index) const { return plan.At(index).Rec.BegPt.X; }
  TRecs plan;
  TSelectedNumList selection;
};

TEST_F(PropertiesPlanTest, AcceptReplacesTheRecordAndMovesItInTheStack) {
  selection.Add(1);
  bool altered = false;
  TPlnRec edited = plan.At(1).Rec;
  edited.EndPt.Y = 77;
  // The stack position 1 equals the current index, so only the record is replaced; both the plan's
  // Modified flag and the altered out-parameter are set.
  AcceptProperties(plan, 1, edited, 1, selection, altered);
  EXPECT_EQ(plan.At(1).Rec.EndPt.Y, 77);
  EXPECT_EQ(selection.items(), std::vector<int>{1});
  EXPECT_TRUE(plan.Modified);
  EXPECT_TRUE(altered);

  // Position 99 is clamped to the last index 3. The record that started at 1 (X=1) moves to 3 and
  // the ones after it shift down (X=2 now at 1), and the selection follows the record to 3.
  AcceptProperties(plan, 1, plan.At(1).Rec, 99, selection, altered);  // "Send to Front", clamped
  EXPECT_EQ(XAt(3), 1);
  EXPECT_EQ(XAt(1), 2);
  EXPECT_EQ(selection.items(), std::vector<int>{3});

  // Position 0 takes the record at 3 (X=1) to index 0 and pushes the old first record (X=0) to 1.
  AcceptProperties(plan, 3, plan.At(3).Rec, 0, selection, altered);  // "Send to Back"
  EXPECT_EQ(XAt(0), 1);
  EXPECT_EQ(XAt(1), 0);
  EXPECT_EQ(selection.items(), std::vector<int>{0});
  // An index beyond the four-record plan is answered back unchanged.
  EXPECT_EQ(MoveToStackPosition(plan, 9, 0), 9);
}

TEST_F(PropertiesPlanTest, RefusalsNameWhatIsWrong) {
  // With nothing selected, and also with only an index that is not in the plan, the refusal is
  // "None selected". Exactly one valid index gives no refusal, and two give the "too many"
  // refusal.
  auto refusal = PropertiesRefusal(plan, selection);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Heading, "None selected");
  EXPECT_EQ(refusal->Text, "No elements selected!");
  selection.Add(7);  // no longer in the plan
  EXPECT_EQ(PropertiesRefusal(plan, selection)->Heading, "None selected");
  selection.Clear();
  selection.Add(2);
  EXPECT_FALSE(PropertiesRefusal(plan, selection));
  selection.Add(3);
  refusal = PropertiesRefusal(plan, selection);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Heading, "To many elements selected");
  EXPECT_EQ(refusal->Text, "Too many elements selected. Select a single element to view/adjust properties");
}

}  // namespace
}  // namespace plandera
