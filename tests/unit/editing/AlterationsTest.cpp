/*
 * Tests the editing operations. Each one takes an Alteration bound to a plan, its selection and
 * its snapshot, changes the selected records and answers Changed, Unchanged or OutOfRange. Changed
 * must set both the snapshot's altered flag and the plan's Modified flag. Unchanged and OutOfRange
 * must leave both flags and every record byte as they were. Selections may name indices past the
 * plan's end, and operations skip them. UndoAllAlterations must give back the snapshot's plan byte
 * for byte, stacking order included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditingTestSupport.h"
#include "core/editing/Alterations.h"
#include "core/model/ElementTypes.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

using test::Add;
using test::Element;
using test::TextElement;

// The edge the range tests put elements against: points may sit at ±kRange, and an alteration that
// pushes any of them beyond is refused.
constexpr int32_t kRange = 1 << 28;

// A plan, its selection and snapshot, as the window holds them.
struct Fixture {
  TRecs plan;
  TSelectedNumList selection;
  TPlanSnapshot snapshot;
  // Declared after the three members it refers to, so those are built before the alteration is
  // bound to them.
  Alteration alteration{plan, selection, snapshot};

  void Select(std::initializer_list<int> indices) {
    selection.Clear();
    for (int i : indices)
      selection.Add(i);
  }
  std::vector<TRecordBytes> Bytes() const {
    std::vector<TRecordBytes> bytes;
    for (int i = 0; i < plan.Count(); ++i)
      bytes.push_back(ToBytes(plan.At(i).Rec));
    return bytes;
  }
  // Both flags must agree: Flagged after a reported change, Untouched after none.
  bool Flagged() const { return snapshot.AlteredSinceSnapshot && plan.Modified; }
  bool Untouched() const { return !snapshot.AlteredSinceSnapshot && !plan.Modified; }
};

// Lines told apart by their colour, standing for elements in stacking tests.
TPlnRec Tagged(int tag) {
  // A short vertical line at x = tag whose colour is the tag, so Tags can read the stacking order
  // back from colours.
  TPlnRec rec = Element(dtLine, {tag, 0}, {tag, 10});
  rec.ln.color = tag;
  return rec;
}

std::vector<int> Tags(const TRecs& plan) {
  std::vector<int> tags;
  for (int i = 0; i < plan.Count(); ++i)
    tags.push_back(plan.At(i).Rec.ln.color);
  return tags;
}

TEST(Alterations, RotateTurnsAboutTheSelectionCentreAndSkipsMissingIndices) {
  Fixture f;
  Add(f.plan, Element(dtLine, {0, 0}, {100, 0}));
  Add(f.plan, Element(dtLine, {0, 0}, {0, 51}));
  Add(f.plan, Element(dtLine, {500, 500}, {600, 500}));  // not selected
  f.Select({0, 1, 42});
  ASSERT_EQ(RotationCentre(f.plan, f.selection, {}), (TPoint32{50, 26}));  // 25.5 rounds to even

  // Each point p becomes centre + (−(p.y − cy), p.x − cx). For example, (0,0) lies (−50,−26) from
  // (50,26) and lands at (50+26, 26−50) = (76,−24).
  EXPECT_EQ(RotateSelection(f.alteration, 90, {}), AlterResult::Changed);
  EXPECT_TRUE(f.Flagged());
  EXPECT_EQ(f.plan.At(0).Rec.BegPt, (TPoint32{76, -24}));
  EXPECT_EQ(f.plan.At(0).Rec.EndPt, (TPoint32{76, 76}));  // horizontal became vertical
  EXPECT_EQ(f.plan.At(1).Rec.EndPt, (TPoint32{25, -24}));
  // The unselected line keeps its place.
  EXPECT_EQ(f.plan.At(2).Rec.BegPt, (TPoint32{500, 500}));
}

TEST(Alterations, NothingToAlterLeavesTheFlags) {
  Fixture f;
  Add(f.plan, Element(dtLine, {0, 0}, {100, 0}));
  f.Select({7});  // no longer in the plan
  // The only selected index lies past the plan's end, so every operation finds nothing to alter.
  EXPECT_EQ(RotateSelection(f.alteration, 90, {}), AlterResult::Unchanged);
  EXPECT_EQ(MoveSelection(f.alteration, 5, 5), AlterResult::Unchanged);
  EXPECT_EQ(RecolourSelection(f.alteration, 255), AlterResult::Unchanged);
  EXPECT_EQ(DeleteSelection(f.alteration), AlterResult::Unchanged);
  EXPECT_TRUE(f.Untouched());
  // A move by nothing changes nothing either.
  f.Select({0});
  EXPECT_EQ(MoveSelection(f.alteration, 0, 0), AlterResult::Unchanged);
  // A full turn brings every point back, so it counts as no change.
  EXPECT_EQ(RotateSelection(f.alteration, 360, {}), AlterResult::Unchanged);
  EXPECT_TRUE(f.Untouched());
}

TEST(Alterations, AnElementLeavingTheRangeRefusesTheWholeAlteration) {
  struct Case {
    const char* what;
    std::function<AlterResult(Alteration)> op;
  };
  const Case cases[] = {
      {"move", [](Alteration a) { return MoveSelection(a, kRange / 2, 0); }},
      {"resize",
       [](Alteration a) {
         return ResizeSelection(a, {1000.0f, 1.0f, {0, 0}, {0, 0}}, 32);
       }},
      {"rotate", [](Alteration a) { return RotateSelection(a, 90, {}); }},
      {"flip", [](Alteration a) { return FlipSelection(a, MirrorAxis::Horizontal, {}, {}); }},
  };
  for (const Case& c : cases) {
    Fixture f;
    Add(f.plan, Element(dtLine, {0, 0}, {1000, 1000}));               // would fit
    Add(f.plan, Element(dtLine, {kRange - 1000, 0}, {kRange, 10}));   // would not
    Add(f.plan, Element(dtLine, {-kRange, -kRange}, {-kRange, 10}));  // keeps the extent wide
    Add(f.plan, TextElement({kRange - 640, 500}, 640, 320, 0));       // a flip moves it back past the edge
    f.Select({0, 1, 2, 3});
    const auto before = f.Bytes();
    // The refusal comes before any record is written: even the first line, which would fit, keeps
    // its bytes.
    EXPECT_EQ(c.op(f.alteration), AlterResult::OutOfRange) << c.what;
    EXPECT_EQ(f.Bytes(), before) << c.what;
    EXPECT_TRUE(f.Untouched()) << c.what;
  }
}

TEST(Alterations, FlipMirrorsAcrossTheMiddleOfTheSelection) {
  Fixture f;
  Add(f.plan, Element(dtLine, {0, 0}, {100, 0}));
  Add(f.plan, Element(dtLine, {50, 50}, {200, 60}));
  f.Select({0, 1});
  // Horizontal mirrors x across the middle of the extent 0…200, so x becomes 200 − x and (0,0)
  // becomes (200,0).
  EXPECT_EQ(FlipSelection(f.alteration, MirrorAxis::Horizontal, {}, {}), AlterResult::Changed);
  EXPECT_EQ(f.plan.At(0).Rec.BegPt, (TPoint32{200, 0}));
  EXPECT_EQ(f.plan.At(1).Rec.EndPt, (TPoint32{0, 60}));
  EXPECT_EQ(FlipSelection(f.alteration, MirrorAxis::Vertical, {}, {}), AlterResult::Changed);
  EXPECT_EQ(f.plan.At(1).Rec.BegPt, (TPoint32{150, 10}));
  EXPECT_TRUE(f.Flagged());
}

TEST(Alterations, FlipMeasuresTextsAtOneInchPerPixel) {
  // A text keeps its size in pixels, so its box in plan units grows with the zoom: the flip
  // takes it at zoom = UnitsPerInch whatever the view's zoom is.
  struct FixedSize final : TextBoxMeasure {
    // Always 10 by 4 pixels, which at 32 units per inch is 320 by 128 plan units.
    TTextSize Measure(const std::string&, int) const override { return {10, 4}; }
  } measure;
  ExtentContext extents;
  extents.zoom = 2;
  extents.unitsPerInch = 32;
  extents.textsScaleWithPlan = false;
  extents.textMeasure = &measure;
  Fixture f;
  Add(f.plan, TextElement({0, 0}, 320, 128, 0));
  Add(f.plan, Element(dtLine, {0, 500}, {100, 500}));
  f.Select({0, 1});
  ASSERT_EQ(FlipSelection(f.alteration, MirrorAxis::Horizontal, extents,
                          {.unitsPerInch = 32, .textMeasure = &measure}),
            AlterResult::Changed);
  // At 32 units per pixel the text is 320 wide: the extent is 0 … 320, not 0 … 100.
  EXPECT_EQ(f.plan.At(1).Rec.BegPt, (TPoint32{320, 500}));
  EXPECT_EQ(f.plan.At(0).Rec.BegPt, (TPoint32{0, 0}));  // 320 − 0, back by its width 320
  // The extent context passed in keeps the zoom the caller gave it.
  EXPECT_EQ(extents.zoom, 2);
}

TEST(Alterations, ScaleForFrames) {
  struct Case {
    const char* what;
    FrameChange change;
    float sx, sy;
    TPoint32 c0, c1;
  };
  // Frames read as left, top, right, bottom in pixels, followed by a zoom and an x and y offset.
  // Each centre is (pixel + offset) × zoom, with halves truncated. The old centre (15,20) gives
  // ((15+100)·4, 20·4) = (460,80), and the new one, (12.5 → 12, 25), gives (448,100). The scales
  // are width and height ratios, 5/10 and 30/20, and they come out 0 when either width is 0.
  const Case cases[] = {
      {"wider", {{0, 0, 100, 50}, {0, 0, 200, 50}, 1, 0, 0}, 2.0f, 1.0f, {50, 25}, {100, 25}},
      {"zoom and origin", {{10, 10, 20, 30}, {10, 10, 15, 40}, 4, 100, 0}, 0.5f, 1.5f, {460, 80}, {448, 100}},
      {"zero old width", {{10, 0, 10, 50}, {0, 0, 30, 50}, 1, 0, 0}, 0.0f, 1.0f, {10, 25}, {15, 25}},
      {"zero new width", {{0, 0, 100, 50}, {40, 0, 40, 50}, 1, 0, 0}, 0.0f, 1.0f, {50, 25}, {40, 25}},
      {"odd centre halves truncate", {{0, 0, 5, 5}, {0, 0, 5, 5}, 1, 0, 0}, 1.0f, 1.0f, {2, 2}, {2, 2}},
  };
  for (const Case& c : cases) {
    const RecordScale s = ScaleForFrames(c.change);
    EXPECT_FLOAT_EQ(s.sx, c.sx) << c.what;
    EXPECT_FLOAT_EQ(s.sy, c.sy) << c.what;
    EXPECT_EQ(s.c0, c.c0) << c.what;
    EXPECT_EQ(s.c1, c.c1) << c.what;
  }
}

TEST(Alterations, ZeroWidthFrameCollapsesTheSelection) {
  Fixture f;
  Add(f.plan, Element(dtLine, {0, 0}, {100, 40}));
  Add(f.plan, Element(dtPolygon, {20, 20}, {0, 0}, {{0, 0}, {60, 0}, {30, 20}}));
  f.Select({0, 1});
  const RecordScale s = ScaleForFrames({{0, 0, 100, 40}, {70, 0, 70, 40}, 1, 0, 0});
  // With sx 0 every x collapses onto the new centre's x, 70; the old centre is (50,20).
  EXPECT_EQ(ResizeSelection(f.alteration, s, 32), AlterResult::Changed);
  EXPECT_EQ(f.plan.At(0).Rec.BegPt.X.value(), 70);
  EXPECT_EQ(f.plan.At(0).Rec.EndPt.X.value(), 70);
  // The polygon's absolute points collapse as well.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(f.plan.At(1).Rec.AbsPt(i).X.value(), 70);
}

TEST(Alterations, MoveToTargetShiftsByThePixelDeltaTimesZoom) {
  Fixture f;
  Add(f.plan, Element(dtPolygon, {100, 100}, {0, 0}, {{0, 0}, {10, 0}, {0, 10}}));
  f.Select({0});
  // From pixel (50,50) to (53,40) is (3,−10), and times zoom 8 that gives (24,−80). Both ends
  // shift by it: (100,100) becomes (124,20). The polygon's point, read through Pt rather than
  // AbsPt, keeps (10,0).
  EXPECT_EQ(MoveSelectionToTarget(f.alteration, 50, 50, 53, 40, 8), AlterResult::Changed);
  EXPECT_EQ(f.plan.At(0).Rec.BegPt, (TPoint32{124, 20}));
  EXPECT_EQ(f.plan.At(0).Rec.EndPt, (TPoint32{24, -80}));
  EXPECT_EQ(f.plan.At(0).Rec.Pt(1), (TPoint32{10, 0}));
}

TEST(Alterations, DeleteRemovesTheSelectedElementsAndClearsTheSelection) {
  Fixture f;
  for (int tag = 1; tag <= 5; ++tag)
    Add(f.plan, Tagged(tag));
  f.Select({3, 1, 99});
  // Indices 1 and 3 hold tags 2 and 4, and index 99 is skipped.
  EXPECT_EQ(DeleteSelection(f.alteration), AlterResult::Changed);
  EXPECT_EQ(Tags(f.plan), (std::vector<int>{1, 3, 5}));
  EXPECT_TRUE(f.selection.Empty());
  EXPECT_TRUE(f.Flagged());
}

TEST(Alterations, DeleteOptionsChooseTheDeletion) {
  struct Case {
    int option;
    DeleteChoice answer;  // what the dialog would answer
    DeleteChoice expected;
    bool asks;
  };
  // Option 0 always deletes and option 1 always cuts, neither asking. Option 2 asks and takes the
  // answer. Any other option, 3 or −1 here, gives Nothing without asking.
  const Case cases[] = {
      {0, DeleteChoice::Cut, DeleteChoice::Delete, false},
      {1, DeleteChoice::Delete, DeleteChoice::Cut, false},
      {2, DeleteChoice::Cut, DeleteChoice::Cut, true},
      {2, DeleteChoice::Delete, DeleteChoice::Delete, true},
      {2, DeleteChoice::Nothing, DeleteChoice::Nothing, true},
      {3, DeleteChoice::Delete, DeleteChoice::Nothing, false},
      {-1, DeleteChoice::Delete, DeleteChoice::Nothing, false},
  };
  for (const Case& c : cases) {
    bool asked = false;
    const DeleteChoice got = ChooseDeletion(c.option, [&] {
      asked = true;
      return c.answer;
    });
    EXPECT_EQ(got, c.expected) << c.option;
    EXPECT_EQ(asked, c.asks) << c.option;
  }
  // Option 2 with no asker gives Nothing.
  EXPECT_EQ(ChooseDeletion(2, nullptr), DeleteChoice::Nothing);
}

TEST(Alterations, DeleteQuestionNamesOneElementOrTheGroup) {
  Fixture f;
  Add(f.plan, Element(dtWall, {0, 0}, {10, 0}));
  Add(f.plan, Tagged(1));
  f.Select({0});
  // One selected element is named by its type; two or more are called the selected group.
  EXPECT_EQ(DeleteQuestionSuffix(f.plan, f.selection), " Wall?");
  f.Select({0, 1});
  EXPECT_EQ(DeleteQuestionSuffix(f.plan, f.selection), " selected group?");
}

TEST(Alterations, CarryOutDeletion) {
  for (DeleteChoice choice : {DeleteChoice::Delete, DeleteChoice::Cut, DeleteChoice::Nothing}) {
    Fixture f;
    for (int tag = 1; tag <= 4; ++tag)
      Add(f.plan, Tagged(tag));
    // Selected out of list order: indices 2 and 0 hold tags 3 and 1.
    f.Select({2, 0});
    TCopyList buffer;
    test::ScriptedPrompter prompter;
    const AlterResult result = CarryOutDeletion(choice, f.alteration, buffer, 0, prompter);
    if (choice == DeleteChoice::Nothing) {
      EXPECT_EQ(result, AlterResult::Unchanged);
      // Nothing removes no element and keeps the selection.
      EXPECT_EQ(Tags(f.plan), (std::vector<int>{1, 2, 3, 4}));
      EXPECT_EQ(f.selection.Count(), 2);
      EXPECT_TRUE(f.Untouched());
      continue;
    }
    EXPECT_EQ(result, AlterResult::Changed);
    EXPECT_EQ(Tags(f.plan), (std::vector<int>{2, 4}));
    EXPECT_TRUE(f.selection.Empty());
    EXPECT_TRUE(f.Flagged());
    if (choice == DeleteChoice::Cut) {  // the cut elements wait in the buffer, in list order
      ASSERT_EQ(buffer.Count(), 2);
      EXPECT_EQ(buffer.At(0).ln.color.value(), 1);
      EXPECT_EQ(buffer.At(1).ln.color.value(), 3);
    } else {
      EXPECT_EQ(buffer.Count(), 0);
    }
  }
}

TEST(Alterations, RecolourAndRestyleByType) {
  Fixture f;
  Add(f.plan, TextElement({0, 0}, 10, 10, 0));
  Add(f.plan, Element(dtWall, {0, 0}, {10, 0}));
  Add(f.plan, Element(dtRectangle, {0, 0}, {10, 10}));
  f.Select({0, 1, 2});
  // The colour lands where each type shows it: a text's font colour, a wall's fill, and a
  // rectangle's line. The line colour of the text and the wall stays 0.
  EXPECT_EQ(RecolourSelection(f.alteration, 0x123456), AlterResult::Changed);
  EXPECT_EQ(f.plan.At(0).Rec.Text.Recfont.FontColor.value(), 0x123456);
  EXPECT_EQ(f.plan.At(0).Rec.ln.color.value(), 0);
  EXPECT_EQ(f.plan.At(1).Rec.Fill.color.value(), 0x123456);
  EXPECT_EQ(f.plan.At(1).Rec.ln.color.value(), 0);
  EXPECT_EQ(f.plan.At(2).Rec.ln.color.value(), 0x123456);

  const TPlnRec text = f.plan.At(0).Rec;
  // The text's bytes stay the same; the wall and the rectangle take style 1 and width 5.
  EXPECT_EQ(RestyleSelection(f.alteration, 1, 5), AlterResult::Changed);
  EXPECT_EQ(ToBytes(f.plan.At(0).Rec), ToBytes(text));  // texts have no line style
  for (int i : {1, 2}) {
    EXPECT_EQ(f.plan.At(i).Rec.ln.Style, 1);
    EXPECT_EQ(f.plan.At(i).Rec.ln.width.value(), 5);
  }
}

TEST(Alterations, Stacking) {
  using Op = AlterResult (*)(Alteration);
  struct Case {
    const char* what;
    Op op;
    std::initializer_list<int> selected;
    std::vector<int> tags;       // the order after, by tag (tags are 1 … 5)
    std::vector<int> selection;  // the selection after
  };
  // Indices 0…4 start out holding tags 1…5. For example, bringing indices 4 and 1 (tags 5 and 2)
  // to the front leaves 1, 3, 4 below and puts 2 and 5 on top in list order. The selection keeps
  // its own order and becomes {4,3}. Forward moves each selected element, or each run of them, up
  // one place: {2,0} swaps tag 1 with 2 and tag 3 with 4.
  const Case cases[] = {
      {"front with the top and a lower one", BringSelectionToFront, {4, 1}, {1, 3, 4, 2, 5}, {4, 3}},
      {"front of the top alone", BringSelectionToFront, {4}, {1, 2, 3, 4, 5}, {4}},
      {"back keeps the relative order", SendSelectionToBack, {3, 0}, {1, 4, 2, 3, 5}, {0, 1}},
      {"forward moves a run as a block", BringSelectionForward, {1, 2}, {1, 4, 2, 3, 5}, {2, 3}},
      {"forward under the top stays", BringSelectionForward, {3, 4}, {1, 2, 3, 4, 5}, {3, 4}},
      {"forward of two apart", BringSelectionForward, {2, 0}, {2, 1, 4, 3, 5}, {3, 1}},
      {"backward moves a run as a block", SendSelectionBackward, {3, 2}, {1, 3, 4, 2, 5}, {2, 1}},
      {"backward at the bottom stays", SendSelectionBackward, {0, 1}, {1, 2, 3, 4, 5}, {0, 1}},
  };
  for (const Case& c : cases) {
    Fixture f;
    for (int tag = 1; tag <= 5; ++tag)
      Add(f.plan, Tagged(tag));
    f.Select(c.selected);
    const std::vector<int> before = Tags(f.plan);
    std::vector<int> named;  // the elements the selection names, by tag
    // The elements named before the move, in the selection's own order.
    for (int i : f.selection.items())
      named.push_back(before[static_cast<size_t>(i)]);

    const AlterResult result = c.op(f.alteration);
    EXPECT_EQ(Tags(f.plan), c.tags) << c.what;
    EXPECT_EQ(f.selection.items(), c.selection) << c.what;
    const bool moved = c.tags != before;
    // The result and the flags follow from whether the order really changed.
    EXPECT_EQ(result, moved ? AlterResult::Changed : AlterResult::Unchanged) << c.what;
    EXPECT_EQ(f.Flagged(), moved) << c.what;
    // After a one-step move the selection must follow its elements to their new indices.
    if (c.op == BringSelectionForward || c.op == SendSelectionBackward) {
      std::vector<int> after;
      for (int i : f.selection.items())
        after.push_back(Tags(f.plan)[static_cast<size_t>(i)]);
      EXPECT_EQ(after, named) << c.what << ": the selection names the same elements";
    }
  }
}

TEST(Alterations, PictureRotationTurnsOneSelectedPicture) {
  Fixture f;
  Add(f.plan, test::PictureElement({0, 0}, {200, 100}, 0));
  Add(f.plan, Element(dtLine, {0, 0}, {10, 0}));
  f.Select({0, 1});
  // A second selected element, even a line, blocks the turn.
  EXPECT_EQ(TurnSelectedPicture(f.alteration, 90), AlterResult::Unchanged);  // not one picture
  EXPECT_TRUE(f.Untouched());
  f.Select({0});
  // The picture turns about its centre (100,50), and its 200 by 100 box becomes 100 by 200: x
  // 50…150, y −50…150.
  EXPECT_EQ(TurnSelectedPicture(f.alteration, 90), AlterResult::Changed);
  EXPECT_EQ(f.plan.At(0).Rec.BegPt, (TPoint32{50, -50}));
  EXPECT_EQ(f.plan.At(0).Rec.EndPt, (TPoint32{150, 150}));
  EXPECT_TRUE(f.Flagged());
}

TEST(Alterations, LineColourOfOneSelectedElement) {
  Fixture f;
  Add(f.plan, Tagged(7));
  Add(f.plan, Tagged(8));
  f.Select({1});
  EXPECT_EQ(LineColourOfSelection(f.plan, f.selection), 8);
  f.Select({0, 1});
  // Two selected elements, or one index missing from the plan, give no colour.
  EXPECT_EQ(LineColourOfSelection(f.plan, f.selection), std::nullopt);
  f.Select({5});
  EXPECT_EQ(LineColourOfSelection(f.plan, f.selection), std::nullopt);
}

TEST(Alterations, UndoAllAlterationsGivesThePlanBackByteForByte) {
  Fixture f;
  Add(f.plan, Element(dtLine, {0, 0}, {100, 40}));
  Add(f.plan, TextElement({30, 30}, 200, 60, 450));
  Add(f.plan, Element(dtPolygon, {20, 20}, {0, 0}, {{0, 0}, {60, 0}, {30, 20}}));
  Add(f.plan, Element(dtWall, {0, 0}, {300, 0}));
  f.Select({0, 1, 2, 3});
  // The snapshot is taken before any change, so it is what the undo must give back.
  f.snapshot.Take(f.plan, true);
  const auto before = f.Bytes();

  ASSERT_EQ(MoveSelection(f.alteration, 123, -45), AlterResult::Changed);
  ASSERT_EQ(RotateSelection(f.alteration, 30, {}), AlterResult::Changed);
  ASSERT_EQ(BringSelectionForward(f.alteration), AlterResult::Unchanged);  // all selected: nowhere to go
  f.Select({1, 3});
  // Deletion runs on a smaller selection after the move and rotation.
  ASSERT_EQ(DeleteSelection(f.alteration), AlterResult::Changed);
  ASSERT_NE(f.Bytes(), before);

  test::ScriptedPrompter prompter;
  EXPECT_EQ(UndoAllAlterations(f.snapshot, f.plan, f.selection, prompter), UndoAllResult::Restored);
  EXPECT_EQ(f.Bytes(), before);
  // The restore shows no question or message, so the prompter needs no script.
  EXPECT_TRUE(prompter.shown().empty());
}

TEST(Alterations, UndoAllRestoresTheStackingOrder) {
  Fixture f;
  for (int tag = 1; tag <= 4; ++tag)
    Add(f.plan, Tagged(tag));
  f.Select({0});
  f.snapshot.Take(f.plan, true);
  ASSERT_EQ(BringSelectionToFront(f.alteration), AlterResult::Changed);
  test::ScriptedPrompter prompter;
  EXPECT_EQ(UndoAllAlterations(f.snapshot, f.plan, f.selection, prompter), UndoAllResult::Restored);
  // Bringing tag 1 to the top is undone back to the stored order.
  EXPECT_EQ(Tags(f.plan), (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace plandera
