/*
 * Tests the rectangle and hide tools, the pattern-rectangle tool and the filled polygon's
 * finishing click through the shared tool fixture. Each test picks a tool with ToolButtonClick,
 * feeds pointer events, and checks the records added to the plan and the engine's tool, band and
 * progress state. The fixture registers builders whose settings are read through lambdas from its
 * own fill and pattern fields.
 */
#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "core/elements/FilledPolygon.h"
#include "core/elements/ScaledPattern.h"

namespace plandera {
namespace {

using test::P;

// The rectangle, hide and pattern-rectangle tools, and the filled polygon's finishing click.
class AreaToolTest : public test::ToolFixture {
 protected:
  // The lambdas capture this, so each build reads the fields as they are at that moment.
  AreaToolTest() {
    builders.Register(dtFillPoly, std::make_shared<TFilledPolygonBuilder>([this] { return fill; }));
    builders.Register(dtFraming, std::make_shared<TPatternRectangleBuilder>([this] { return pattern; }));
  }
  TFillChoice fill{12, 0, false};
  TPatternSpec pattern{spSiding6, 0xCCFFFF, 0, 1, 16, 2};
};

// The corners are given bottom-right first, at (60, 50), then (20, 10). The record starts at the
// upper-left, (20, 10) × 4 = P(80, 40). Pt(2) holds the size, (40, 40) × 4 = P(160, 160). The drag
// cases run the same corners as press, move and release.
TEST_F(AreaToolTest, TwoClicksOrPressDragReleaseBuildTheBox) {
  struct Case {
    TToolButton button;
    uint8_t task;
    bool drag;
  };
  for (const Case c :
       {Case{TToolButton::RectCMD, dtRectangle, false}, Case{TToolButton::HideCMD, dtHide, true},
        Case{TToolButton::RectCMD, dtRectangle, true}, Case{TToolButton::HideCMD, dtHide, false}}) {
    // Each case needs an empty plan so that element 0 is the box it just drew.
    plan.FreeAll();
    engine->ToolButtonClick(c.button);
    if (c.drag) {
      MoveTo(60, 50);
      Press(60, 50);
      MoveTo(20, 10);
      Release(20, 10);
    } else {
      Click(60, 50);
      MoveTo(20, 10);
      EXPECT_TRUE(engine->bandShown());
      Click(20, 10);
    }
    ASSERT_EQ(plan.Count(), 1) << int{c.task} << " drag " << c.drag;
    const TPlnRec rec = plan.ElementCopy(0);
    EXPECT_EQ(rec.Task, c.task);
    EXPECT_EQ(rec.BegPt, P(80, 40));  // the upper-left corner, whichever came first
    EXPECT_EQ(rec.Pt(2), P(160, 160));
    EXPECT_FALSE(engine->inProgress());
    EXPECT_FALSE(engine->bandShown());
    EXPECT_EQ(engine->tool(), c.task);  // the tool stays for the next box
  }
}

// A press and release at one point is a single click: it fixes the first corner, and the box waits
// for the second.
TEST_F(AreaToolTest, AReleaseOnTheFirstCornerWaitsForTheSecondClick) {
  engine->ToolButtonClick(TToolButton::RectCMD);
  Click(30, 30);
  EXPECT_TRUE(engine->inProgress());
  EXPECT_EQ(plan.Count(), 0);
}

// After the first corner, a conventional right press drops the box and reports ImageMenu. An even
// count of inverting draws means the band drawn was also erased.
TEST_F(AreaToolTest, RightButtonEndsBeforeTheFirstCornerAndCancelsAfterIt) {
  engine->ToolButtonClick(TToolButton::HideCMD);
  Click(30, 30);
  MoveTo(80, 80);
  // Conventional usage: the press cancels the box, then opens the image menu.
  EXPECT_EQ(Press(80, 80, TMouseButton::Right).Outcome, TPressOutcome::ImageMenu);
  Release(80, 80, TMouseButton::Right);
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_FALSE(engine->inProgress());
  EXPECT_FALSE(engine->bandShown());
  EXPECT_EQ(engine->tool(), kToolHide);
  EXPECT_EQ(InvertingDraws().size() % 2, 0u);

  Click(5, 5);  // the press that closes the menu is swallowed
  // In traditional usage the first right click drops the started box and the tool stays; a second,
  // with nothing started, ends the tool.
  engine->options().TraditionalRightButton = true;
  Click(30, 30);
  Click(80, 80, TMouseButton::Right);
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_EQ(engine->tool(), kToolHide);
  Click(80, 80, TMouseButton::Right);
  EXPECT_EQ(engine->tool(), engine->defaultTool());
}

// Ctrl on the second corner gives that rectangle 24 in place of 16 for Pt(4).x. The next rectangle
// is back at 16, and pattern.FrameSpacing is not changed.
TEST_F(AreaToolTest, PatternRectangleCtrlMakes24Of16AndKeepsTheSetting) {
  host.dialogAnswer = kToolPatterns;
  engine->ToolButtonClick(TToolButton::FramingCMD);
  ASSERT_EQ(engine->tool(), kToolPatterns);
  Click(10, 10);
  Click(40, 30, TMouseButton::Left, TShiftState{.Ctrl = true});
  Click(50, 50);
  Click(90, 70);
  ASSERT_EQ(plan.Count(), 2);
  EXPECT_EQ(plan.ElementCopy(0).Task, dtFraming);
  EXPECT_EQ(plan.ElementCopy(0).Pt(4), P(24, 2));
  EXPECT_EQ(plan.ElementCopy(1).Pt(4), P(16, 2));
  EXPECT_EQ(pattern.FrameSpacing, 16);
}

// A reset dialogAnswer stands for a dialog closed without a choice, which sends the engine back to
// its default tool.
TEST_F(AreaToolTest, DialogsClosedWithoutAChoiceEndTheTool) {
  engine->ToolButtonClick(TToolButton::RectCMD);
  host.dialogAnswer.reset();
  engine->ToolButtonClick(TToolButton::FramingCMD);
  EXPECT_EQ(engine->tool(), engine->defaultTool());
  engine->ToolButtonClick(TToolButton::RectCMD);
  engine->ToolButtonClick(TToolButton::FillCMD);
  EXPECT_EQ(engine->tool(), engine->defaultTool());
}

// The fourth click lands on the third click's pixel and finishes the polygon. Fill.Index 12 comes
// from the fixture's fill, and Ctrl on that click changes ln.color from 0 to 0xFFFFFF.
TEST_F(AreaToolTest, CtrlOnTheFinishingClickGivesTheFilledPolygonAWhiteOutline) {
  host.dialogAnswer = kToolFilledPolygon;
  engine->ToolButtonClick(TToolButton::FillCMD);
  ASSERT_EQ(engine->tool(), kToolFilledPolygon);
  for (const bool ctrl : {false, true}) {
    Click(10, 10);
    Click(60, 10);
    Click(60, 60);
    Click(60, 60, TMouseButton::Left, TShiftState{.Ctrl = ctrl});
  }
  ASSERT_EQ(plan.Count(), 2);
  EXPECT_EQ(plan.ElementCopy(0).Task, dtFillPoly);
  EXPECT_EQ(plan.ElementCopy(0).Fill.Index, 12);
  EXPECT_EQ(plan.ElementCopy(0).ln.color, 0);
  EXPECT_EQ(plan.ElementCopy(1).ln.color, 0xFFFFFF);
}

}  // namespace
}  // namespace plandera
