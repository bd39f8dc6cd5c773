/*
 * Tests the tool engine through the shared fixture. The cases cover the tool chosen at start,
 * presses refused with no plan or with a hidden active layer, the two right-button usages, the
 * skips after a double click and after the image menu, the clone, magnify and scalable-pattern
 * tools, the selection kept or dropped by tool buttons, and the previous tool around Reposition. A
 * handler defined here shows that a TToolHandler registered for a tool id gets its clicks and
 * draws its own not-xor band. The last tests drive the engine with points at the int range and
 * check the band shape each tool id maps to.
 */
#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "core/tools/Constraints.h"
#include "core/tools/RubberBandShape.h"
#include "core/tools/ToolPrompts.h"

namespace plandera {
namespace {

using test::P;

class ToolEngineTest : public test::ToolFixture {};

// The fixture's engine starts with no tool. An engine built with DefaultTool 7 falls back to the
// Line tool and presses its button.
TEST_F(ToolEngineTest, StartsWithTheDefaultToolAndTheIdlePrompt) {
  EXPECT_EQ(engine->tool(), kNoTool);
  EXPECT_EQ(engine->prompt(), kIdlePrompt);
  TToolOptions options;
  options.DefaultTool = 7;  // not a default tool: the Line tool stands in
  TToolEngine other(TToolEnvironment{}, options);
  EXPECT_EQ(other.tool(), kLineTool);
  EXPECT_EQ(other.pressedButton(), TToolButton::LineCMD);
}

// With the plan cleared, the press reports NoPlan, and neither the move nor the release starts a
// segment or draws anything.
TEST_F(ToolEngineTest, NoMouseHandlingWithoutAPlan) {
  engine->SetPlan(nullptr);
  engine->ToolButtonClick(TToolButton::LineCMD);
  EXPECT_EQ(Press(10, 10).Outcome, TPressOutcome::NoPlan);
  MoveTo(50, 50);
  Release(50, 50);
  EXPECT_FALSE(engine->inProgress());
  EXPECT_TRUE(surface.primitives().empty());
}

// Hiding the only active layer turns a press into a single flash prompt, with no segment started.
TEST_F(ToolEngineTest, HiddenActiveLayerOnlyFlashes) {
  plan.Layers().RegisterName("Base Layer");
  plan.Layers().MakeOnlyActive(0);
  plan.Layers().SetVisible("Base Layer", false);
  engine->ToolButtonClick(TToolButton::LineCMD);
  EXPECT_EQ(Press(10, 10).Outcome, TPressOutcome::LayerInvisible);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().kind, "flash");
  EXPECT_EQ(prompter.last().text, "Active Layer Invisible");
  EXPECT_FALSE(engine->inProgress());
}

// The host's hit test answers element 0, so the right press selects it alone and switches to the
// element-selection tool with its arrow cursor and prompt. The menu point (70, 70) is not the
// press point (50, 50).
TEST_F(ToolEngineTest, ConventionalRightPressOnAnElementSelectsItAndOpensTheSelectionMenu) {
  AddLineRecord(0, 0, 400, 400);
  engine->ToolButtonClick(TToolButton::LineCMD);
  host.hitElement = 0;
  TPressResult result = Press(50, 50, TMouseButton::Right);
  EXPECT_EQ(result.Outcome, TPressOutcome::SelectionMenu);
  EXPECT_EQ(result.Element, 0);
  EXPECT_EQ(result.MenuAt, (PixelPoint{70, 70}));
  EXPECT_EQ(host.selected, std::vector<int>{0});
  EXPECT_EQ(engine->tool(), kToolSelElement);
  EXPECT_EQ(engine->pressedButton(), TToolButton::SelElementCMD);
  EXPECT_EQ(engine->cursor(), TToolCursor::Arrow);
  EXPECT_EQ(engine->prompt(), "Click on the element to be selected.  Esc to quit.");
}

// A right press with a segment in progress ends it without storing and reports the image menu at
// the press point. It also sets menuSkip; once ImageMenuCommand clears it, a left click starts a
// new segment.
TEST_F(ToolEngineTest, ConventionalRightPressOnEmptySpaceEndsTheSegmentAndOpensTheImageMenu) {
  engine->ToolButtonClick(TToolButton::LineCMD);
  Click(10, 10);
  MoveTo(50, 60);
  TPressResult result = Press(50, 60, TMouseButton::Right);
  Release(50, 60, TMouseButton::Right);
  EXPECT_EQ(result.Outcome, TPressOutcome::ImageMenu);
  EXPECT_EQ(result.MenuAt, (PixelPoint{50, 60}));
  EXPECT_FALSE(engine->inProgress());
  EXPECT_EQ(engine->tool(), kLineTool);
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_TRUE(engine->menuSkip());
  engine->ImageMenuCommand();  // a menu command clears the skip
  Click(30, 30);
  EXPECT_TRUE(engine->inProgress());
}

// With Ctrl, Alt and Shift held, the right press reports HiddenItems and selects nothing, even
// over a hit element.
TEST_F(ToolEngineTest, CtrlAltShiftRightPressAsksForTheHiddenItems) {
  AddLineRecord(0, 0, 400, 400);
  host.hitElement = 0;
  TPressResult result =
      Press(5, 5, TMouseButton::Right, TShiftState{.Shift = true, .Ctrl = true, .Alt = true});
  EXPECT_EQ(result.Outcome, TPressOutcome::HiddenItems);
  EXPECT_TRUE(host.selected.empty());
}

// Traditional usage hands the right press to the Line tool, which starts a segment instead of
// selecting the hit element.
TEST_F(ToolEngineTest, TraditionalRightPressGoesToTheTool) {
  engine->options().TraditionalRightButton = true;
  host.hitElement = 0;
  engine->ToolButtonClick(TToolButton::LineCMD);
  TPressResult result = Press(10, 10, TMouseButton::Right);
  Release(10, 10, TMouseButton::Right);
  EXPECT_EQ(result.Outcome, TPressOutcome::Handled);
  EXPECT_TRUE(engine->inProgress());
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_TRUE(host.selected.empty());
  // A right press with the segment in progress ends it without storing.
  MoveTo(60, 10);
  Press(60, 10, TMouseButton::Right);
  EXPECT_FALSE(engine->inProgress());
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_EQ(engine->tool(), kLineTool);
  // Esc (the repeat flag) with nothing in progress cancels the tool.
  engine->Escape({60, 10});
  EXPECT_EQ(engine->tool(), kNoTool);
}

// The double click ends the segment and sets skipNextPress. The next click is swallowed and clears
// the flag, and only the click after it starts a segment.
TEST_F(ToolEngineTest, PressAfterADoubleClickIsIgnoredOnce) {
  engine->ToolButtonClick(TToolButton::LineCMD);
  Click(10, 10);
  EXPECT_TRUE(engine->inProgress());
  engine->DoubleClick(Event(10, 10));
  EXPECT_FALSE(engine->inProgress());
  EXPECT_TRUE(engine->skipNextPress());
  Click(10, 10);
  EXPECT_FALSE(engine->inProgress());
  EXPECT_FALSE(engine->skipNextPress());
  Click(40, 40);
  EXPECT_TRUE(engine->inProgress());
  EXPECT_EQ(plan.Count(), 0);
}

// With no elements, the clone button only shows the message and leaves the clone tool unselected,
// so a later click adds nothing.
TEST_F(ToolEngineTest, CloneWithAnEmptyPlanShowsTheMessage) {
  engine->ToolButtonClick(TToolButton::CloneCMD);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Can't clone");
  EXPECT_EQ(prompter.last().text, "no element to clone");
  EXPECT_NE(engine->tool(), kToolClone);
  Click(50, 50);
  EXPECT_EQ(plan.Count(), 0);
}

// The line from (40, 80) to (200, 80) in plan units starts at pixel (10, 20) at zoom 4, so the
// engine anchors there and warps the pointer to it. Each click stores a copy moved so that it
// starts at the click: (100, 50) gives (400, 200) to (560, 200), keeping the length of 160. After
// two clicks there are four records, and a second click on (120, 50) stores nothing and ends the
// tool.
TEST_F(ToolEngineTest, CloneRepeatsTheLastElementUntilTheSamePixelIsClickedTwice) {
  AddLineRecord(40, 80, 200, 80);
  TPlnRec header = BlankRecord();
  header.Task = dtHeader;
  plan.Append(std::make_unique<TRecObj>(header));  // a record to be dropped is no element to clone
  engine->ToolButtonClick(TToolButton::CloneCMD);
  EXPECT_EQ(engine->tool(), kToolClone);
  EXPECT_EQ(engine->prompt(), "Click on a position to clone the last Line. Esc to quit.");
  EXPECT_EQ(engine->anchor(), (PixelPoint{10, 20}));
  ASSERT_FALSE(warp.warps.empty());
  EXPECT_EQ(warp.warps.back(), (PixelPoint{10, 20}));
  EXPECT_TRUE(engine->readouts().odometerActive);

  Click(100, 50);
  Click(120, 50);
  ASSERT_EQ(plan.Count(), 4);
  EXPECT_EQ(plan.ElementCopy(2).BegPt, P(400, 200));
  EXPECT_EQ(plan.ElementCopy(2).EndPt, P(560, 200));
  EXPECT_EQ(plan.ElementCopy(3).BegPt, P(480, 200));
  EXPECT_EQ(engine->tool(), kToolClone);
  Click(120, 50);
  EXPECT_EQ(plan.Count(), 4);
  EXPECT_EQ(engine->tool(), kNoTool);
}

// The first click sets one corner and moving shows the band. The second click hands both pixel
// corners to the host and returns to the default tool with the band gone and nothing stored.
TEST_F(ToolEngineTest, MagnifyHandsBothCornersToTheWindowAndLeavesNoOutline) {
  engine->SetTool(kToolMagnify);
  EXPECT_EQ(engine->prompt(), "Click a corner of the area to be enlarged.  Esc to quit");
  EXPECT_EQ(CancelToolCaption(kLineTool), "&Cancel Line tool");
  Click(300, 200);
  EXPECT_EQ(engine->prompt(), "Then click the opposite corner of the area to be enlarged.");
  MoveTo(120, 90);
  EXPECT_TRUE(engine->bandShown());
  Click(120, 90);
  ASSERT_EQ(host.magnified.size(), 1u);
  EXPECT_EQ(host.magnified[0].first, (PixelPoint{300, 200}));
  EXPECT_EQ(host.magnified[0].second, (PixelPoint{120, 90}));
  EXPECT_EQ(engine->tool(), engine->defaultTool());
  EXPECT_FALSE(engine->bandShown());
  EXPECT_EQ(InvertingDraws().size() % 2, 0u);  // every outline drawn was drawn again to erase it
  EXPECT_EQ(plan.Count(), 0);

  engine->SetTool(kToolMagnify);
  Click(10, 10);
  Click(10, 10, TMouseButton::Right);  // the right button ends the tool without magnifying
  EXPECT_EQ(host.magnified.size(), 1u);
  EXPECT_NE(engine->tool(), kToolMagnify);
}

// At zoom 256 the Framing button only shows the scale message. At 255 it runs the dialog and
// selects the chosen tool, and the prompter count staying at 1 shows no new message.
TEST_F(ToolEngineTest, ScalablePatternsNeedAZoomBelow256) {
  view.Zoom = 256;
  engine->ToolButtonClick(TToolButton::FramingCMD);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Scale too great");
  EXPECT_EQ(prompter.last().text, "Plan scale is too great to display Scalable Patterns");
  EXPECT_EQ(engine->tool(), kNoTool);

  view.Zoom = 255;
  host.dialogAnswer = kToolScaledFillPoly;
  engine->ToolButtonClick(TToolButton::FramingCMD);
  EXPECT_EQ(engine->tool(), kToolScaledFillPoly);
  EXPECT_EQ(engine->pressedButton(), TToolButton::FramingCMD);
  EXPECT_EQ(prompter.shown().size(), 1u);
}

// A dialog answer of nullopt leaves no tool and no pressed button, even though the Line tool was
// active before.
TEST_F(ToolEngineTest, CancelledToolDialogReturnsToTheDefaultTool) {
  engine->ToolButtonClick(TToolButton::LineCMD);
  host.dialogAnswer.reset();
  engine->ToolButtonClick(TToolButton::TextCMD);
  EXPECT_EQ(engine->tool(), kNoTool);
  EXPECT_EQ(engine->pressedButton(), std::nullopt);
}

// SelGroup keeps element 3 selected; Hide is no selection button, so it unselects all.
TEST_F(ToolEngineTest, ToolButtonsDropTheSelectionExceptTheSelectionButtons) {
  host.selected = {3};
  engine->ToolButtonClick(TToolButton::SelGroupCMD);
  EXPECT_EQ(host.selected, std::vector<int>{3});
  EXPECT_EQ(engine->tool(), kToolSelGroup);
  EXPECT_EQ(engine->prompt(), "Click a corner of a box to include elements to be selected.");
  engine->ToolButtonClick(TToolButton::HideCMD);
  EXPECT_TRUE(host.selected.empty());
  EXPECT_EQ(engine->tool(), kToolHide);
  EXPECT_EQ(engine->pressedButton(), TToolButton::HideCMD);
  EXPECT_EQ(engine->prompt(), "Click on the First corner of the area to hide.");
}

// PolyCMD after LineCMD records Line as the previous tool, and Reposition then records Polygon.
// Its click returns to the polygon tool without changing the previous tool and leaves one mark.
TEST_F(ToolEngineTest, SetToolRemembersThePreviousToolExceptWhenLeavingReposition) {
  engine->ToolButtonClick(TToolButton::LineCMD);
  engine->ToolButtonClick(TToolButton::PolyCMD);
  EXPECT_EQ(engine->previousTool(), kLineTool);
  engine->Reposition({300, 300});
  EXPECT_EQ(engine->tool(), kToolReposition);
  EXPECT_EQ(engine->prompt(), "Move cursor to new location to start drawing.");
  // The next left click returns to the polygon tool and goes to it.
  EXPECT_EQ(engine->previousTool(), kToolPolygon);
  Click(305, 302);
  EXPECT_EQ(engine->tool(), kToolPolygon);
  EXPECT_EQ(engine->previousTool(), kToolPolygon);  // leaving tool 25 does not overwrite it
  EXPECT_EQ(engine->marks().Count(), 1);
}

// A stage machine of another tool, plugged in without touching the engine.
class TwoStageTool final : public TToolHandler {
 public:
  // Every click is recorded. The first click anchors the band at the click and starts; the second
  // erases the band and ends without storing anything.
  void LeftClick(TToolEngine& engine, const TClick& click) override {
    clicks.push_back(click.Point);
    if (engine.inProgress()) {
      engine.EraseBand();
      engine.SetInProgress(false);
    } else {
      engine.SetAnchor(click.Point);
      engine.SetCurrent(click.Point);
      engine.SetInProgress(true);
    }
  }
  // The ellipse is drawn in not-xor mode, so drawing it again at the same points erases it. The
  // count lets the test pair drawings with erasures.
  void DrawBand(TSurface& surface, PixelPoint anchor, PixelPoint current) override {
    surface.SetPenMode(pmNotXor);
    surface.Ellipse(anchor.x, anchor.y, current.x, current.y);
    ++bandDrawings;
  }
  void Selected(TToolEngine& engine) override { engine.ShowPrompt("Own prompt"); }
  std::vector<PixelPoint> clicks;
  int bandDrawings = 0;
};

// The engine routes clicks and moves to the registered handler and draws its band through
// DrawBand. An even count of at least 4 means each band drawn was drawn again, and the crosshairs
// are erased and drawn twice each.
TEST_F(ToolEngineTest, ToolsOfOtherPartsPlugInWithTheirOwnStagesAndBands) {
  auto wall = std::make_shared<TwoStageTool>();
  engine->RegisterTool(kToolWall, wall);
  engine->ToolButtonClick(TToolButton::WallCMD);
  EXPECT_EQ(engine->tool(), kToolWall);
  EXPECT_EQ(engine->prompt(), "Click the point at which to begin drawing.  Esc to quit.");
  Click(10, 10);
  MoveTo(40, 30);
  MoveTo(50, 30);
  Click(50, 30);
  EXPECT_EQ(wall->clicks.size(), 2u);
  EXPECT_EQ(wall->bandDrawings % 2, 0);
  EXPECT_GE(wall->bandDrawings, 4);
  EXPECT_EQ(host.hairsErased, 2);
  EXPECT_EQ(host.hairsDrawn, 2);
  // Its right click falls back to ending the tool.
  Press(50, 30, TMouseButton::Right, TShiftState{});
  EXPECT_EQ(engine->tool(), kToolWall);  // conventional usage: the image menu, the tool stays
  engine->options().TraditionalRightButton = true;
  // ImageMenuCommand clears the menu skip left by the conventional right press, so the traditional
  // right press after it ends the tool.
  engine->ImageMenuCommand();
  Press(50, 30, TMouseButton::Right);
  EXPECT_EQ(engine->tool(), kNoTool);
}

// With the zoom and origin at the int range, any unsaturated pixel-to-plan step would overflow
// int. The test only asks that the engine keeps running, fills its readouts and stores no header
// record.
TEST_F(ToolEngineTest, ExtremePointsAndZoomNeverBreakTheEngine) {
  view.Zoom = 2147483647;
  view.Origin = {2147483000, -2147483000};
  const int big = 2147483647;
  engine->ToolButtonClick(TToolButton::LineCMD);
  Click(-big, big);
  MoveTo(big, -big, TShiftState{.Shift = true});
  Click(big, -big);
  engine->ToolButtonClick(TToolButton::PolyCMD);
  for (PixelPoint p : {PixelPoint{big, big}, PixelPoint{-big, 0}, PixelPoint{0, -big}, PixelPoint{0, -big}}) {
    Click(p.x, p.y);
  }
  engine->ToolButtonClick(TToolButton::CloneCMD);
  Click(big, big);
  EXPECT_FALSE(engine->readouts().x.empty());
  // Whatever was refused by the in-bounds test, what was stored holds saturated coordinates.
  for (int i = 0; i < plan.Count(); ++i) {
    EXPECT_NE(plan.ElementCopy(i).Task, dtHeader);
  }
  EXPECT_EQ(CircleConstraint({big, -big}, {-big, 0}), (PixelPoint{-big, -big - 1}));  // held at the int range
  EXPECT_EQ(CircleConstraint({10, 10}, {25, 0}), (PixelPoint{25, 25}));
}

// Line-like tools get a line band, the rectangle tool a corner polygon, magnify an outline, group
// selection a box and the wall tool its own drawing; the listed ids get none. A box is drawn with
// a clear brush and a not-xor pen, so the second identical draw undoes the first. The
// calculated-area tool's band colour replaces the black it is given.
TEST(RubberBandShapeTest, ShapesByTool) {
  EXPECT_EQ(BandShapeFor(kLineTool), TBandShape::Line);
  EXPECT_EQ(BandShapeFor(kToolScaledFillPoly), TBandShape::Line);
  EXPECT_EQ(BandShapeFor(kToolRectangle), TBandShape::CornerPolygon);
  EXPECT_EQ(BandShapeFor(kToolMagnify), TBandShape::Outline);
  EXPECT_EQ(BandShapeFor(kToolSelGroup), TBandShape::Box);
  EXPECT_EQ(BandShapeFor(kToolWall), TBandShape::ToolDrawn);
  for (int tool : {7, 11, 15, 16, 19, 24, 30, 35, 38, 41}) {
    EXPECT_EQ(BandShapeFor(tool), TBandShape::None) << tool;
  }
  RecordingSurface surface;
  DrawBandShape(surface, TBandShape::Box, {0, 0}, {10, 10}, kBlack);
  DrawBandShape(surface, TBandShape::Box, {0, 0}, {10, 10}, kBlack);
  ASSERT_EQ(surface.primitives().size(), 2u);
  EXPECT_EQ(surface.primitives()[0].brush.style, bsClear);
  EXPECT_EQ(surface.primitives()[0].pen.mode, pmNotXor);
  EXPECT_EQ(BandColor(kToolCalcArea, kBlack), RGBColor(0, 255, 0));
}

}  // namespace
}  // namespace plandera
