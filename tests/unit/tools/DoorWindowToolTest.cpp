/*
 * Drives the door and window tools through the fixture's simulated pointer events. Each test
 * checks the prompts, marks, rubber band, inverting ghost draws and the plan records that result.
 * Clicked positions are in pixels; stored points are plan units at four per pixel, so (10, 20) is
 * stored as (40, 80). The door tool and its builder both read doorSpec through a lambda each time
 * they are called, so a test can change the spec after construction. The right-button tests run
 * both the conventional and the traditional usage and compare prompts, redraw counts and press
 * outcomes.
 */
#include <algorithm>

#include "ToolFixture.h"
#include "core/elements/DoorBuilder.h"
#include "core/elements/WallDrawing.h"
#include "core/elements/WindowBuilder.h"
#include "core/tools/DoorTool.h"
#include "core/tools/WindowTool.h"

namespace plandera::test {
namespace {

// The Door and Window tools at zoom 4, with doors opening 90 degrees.
class DoorWindowToolTest : public ToolFixture {
 protected:
  DoorWindowToolTest() {
    // Both lambdas capture this and return a copy of doorSpec on every call, so the tool and the
    // builder always see the fixture's current spec.
    builders.Register(dtDoor, std::make_shared<TDoorBuilder>([this] { return doorSpec; }));
    builders.Register(dtWindow, std::make_shared<TWindowBuilder>([] { return TWindowSpec{}; }));
    door = std::make_shared<TDoorTool>([this] { return doorSpec; });
    engine->RegisterTool(kToolDoor, door);
    engine->RegisterTool(kToolWindow, std::make_shared<TWindowTool>());
    render.Drawers = &PlanElementDrawers();
  }

  const TPlnRec& Element(int i) const { return plan.At(i).Rec; }
  // Whole-plan redraws so far: each begins by clearing the bitmap.
  int Redraws() const {
    // Tests take the difference of this count around one action, so only the redraws that action
    // caused are measured.
    return static_cast<int>(
        std::count_if(surface.primitives().begin(), surface.primitives().end(),
                      [](const RecordedPrimitive& p) { return p.kind == PrimitiveKind::FillRect; }));
  }
  // The ghost is erased by drawing it again with the inverting pen, so each erase adds an arc just
  // as a draw does; a move that replaces the ghost adds two.
  int InvertingArcs() const {
    const auto drawn = InvertingDraws();
    return static_cast<int>(std::count_if(
        drawn.begin(), drawn.end(), [](const RecordedPrimitive& p) { return p.kind == PrimitiveKind::Arc; }));
  }
  // The latch is level with the hinge, so the stored door runs from (40, 80) to (200, 80): 160
  // plan units wide.
  void HingeAndLatch() {
    Click(10, 20);
    Click(50, 20);
  }

  TDoorSpec doorSpec;
  std::shared_ptr<TDoorTool> door;
};

TEST_F(DoorWindowToolTest, ADoorByThreeClicks) {
  engine->options().DrawLevelPlumbLines = true;
  engine->ToolButtonClick(TToolButton::DoorCMD);
  EXPECT_EQ(engine->tool(), kToolDoor);
  EXPECT_EQ(engine->prompt(), "Click the position for the hinged edge of the door. Esc to quit.");
  Click(10, 20);
  EXPECT_EQ(engine->prompt(), "Click the position for the door latch... Esc to quit");
  EXPECT_EQ(engine->marks().Count(), 1);
  // The pointer is 3 pixels below the hinge's row; the level constraint removes that offset on the
  // next click.
  MoveTo(50, 23);
  EXPECT_TRUE(engine->bandShown());  // the line from the hinge
  EXPECT_TRUE(engine->readouts().odometerActive);
  Click(50, 23);  // level from the hinge; the pointer is put there
  // With DrawLevelPlumbLines on, the latch's y is forced to the hinge's 20 and the pointer is
  // warped to the corrected point.
  EXPECT_EQ(warp.warps.back(), (PixelPoint{50, 20}));
  EXPECT_EQ(engine->marks().Count(), 2);
  EXPECT_EQ(engine->prompt(), "Click a position in the direction the door will open.");
  EXPECT_EQ(plan.Count(), 0);
  // (40, 5) is plan (160, 20), an offset of (120, -60) from the hinge at (40, 80); without Ctrl
  // the swing is turned to 90° at the door's 160-unit width.
  Click(40, 5);
  ASSERT_EQ(plan.Count(), 1);
  const TPlnRec& built = Element(0);
  EXPECT_EQ(built.Task, dtDoor);
  EXPECT_EQ(built.BegPt, P(40, 80));
  EXPECT_EQ(built.EndPt, P(200, 80));
  EXPECT_EQ(built.Pt(2), P(0, -160));  // clicked at about 20°, opened to 90°
  EXPECT_EQ(engine->marks().Count(), 0);
  EXPECT_FALSE(engine->inProgress());
  EXPECT_EQ(engine->tool(), kToolDoor);
  EXPECT_EQ(engine->prompt(), "Click the Left button on the HINGE position....  Esc to quit.");
  EXPECT_EQ(host.elementsAdded, 1);
  // The new door was drawn: its swing in copy mode.
  EXPECT_TRUE(std::any_of(
      surface.primitives().begin(), surface.primitives().end(),
      [](const RecordedPrimitive& p) { return p.kind == PrimitiveKind::Pie && p.pen.mode == pmCopy; }));
  // The next door starts at once.
  Click(100, 100);
  // The click at (100, 100) was taken as the next hinge, so the tool now waits for a latch.
  EXPECT_EQ(door->stage(), TDoorTool::Stage::Latch);
}

TEST_F(DoorWindowToolTest, CtrlOnTheThirdClickKeepsTheClickedDirection) {
  engine->ToolButtonClick(TToolButton::DoorCMD);
  HingeAndLatch();
  TShiftState ctrl;
  ctrl.Ctrl = true;
  // With Ctrl the stored direction is the raw offset of the click from the hinge: (160, 20) − (40,
  // 80) = (120, −60).
  Click(40, 5, TMouseButton::Left, ctrl);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(Element(0).Pt(2), P(120, -60));
}

TEST_F(DoorWindowToolTest, TheGhostOfTheSwingFollowsThePointer) {
  engine->ToolButtonClick(TToolButton::DoorCMD);
  HingeAndLatch();
  const size_t before = surface.primitives().size();
  MoveTo(40, 40);  // below the door: the ghost opens downward at 90°
  EXPECT_EQ(InvertingArcs(), 1);
  const RecordedPrimitive& leaf = surface.primitives().back();
  EXPECT_EQ(leaf.kind, PrimitiveKind::Line);
  EXPECT_EQ(leaf.pen.mode, pmNotXor);
  // The leaf runs from the hinge straight down for the door's 40-pixel width and is the last
  // primitive drawn, after the arc.
  EXPECT_EQ(leaf.points, (std::vector<PixelPoint>{{10, 20}, {10, 60}}));
  MoveTo(45, 0);  // the old ghost erased, the new one drawn
  EXPECT_EQ(InvertingArcs(), 3);
  Click(45, 0);  // erased before the door is built; nothing stored changed by the ghost
  EXPECT_EQ(InvertingArcs(), 4);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_GT(surface.primitives().size(), before);
  // The click is above the door, so the stored swing opens upward even though the first ghost
  // opened downward.
  EXPECT_EQ(Element(0).Pt(2), P(0, -160));
}

TEST_F(DoorWindowToolTest, TheRightButtonCancelsADoorInBothUsages) {
  struct Case {
    const char* name;
    bool traditional;
    bool latchSet;
    bool redraw;
  };
  // Only a traditional right click made before the latch causes no whole-plan redraw; every other
  // case redraws once.
  const Case cases[] = {
      {"conventional, after the hinge", false, false, true},
      {"conventional, after the latch", false, true, true},
      {"traditional, after the hinge", true, false, false},
      {"traditional, after the latch", true, true, true},
  };
  for (const Case& t : cases) {
    engine->options().TraditionalRightButton = t.traditional;
    engine->ToolButtonClick(TToolButton::DoorCMD);
    Click(10, 20);
    if (t.latchSet) {
      Click(50, 20);
      MoveTo(30, 0);
    }
    const int redraws = Redraws();
    const TPressResult result = Press(30, 0, TMouseButton::Right);
    Release(30, 0, TMouseButton::Right);
    // In the conventional usage the press is reported as ImageMenu, while the traditional usage
    // handles it.
    EXPECT_EQ(result.Outcome, t.traditional ? TPressOutcome::Handled : TPressOutcome::ImageMenu) << t.name;
    EXPECT_EQ(Redraws() - redraws, t.redraw ? 1 : 0) << t.name;
    EXPECT_EQ(engine->prompt(), "Click the Left button on the HINGE position... Esc to Quit") << t.name;
    EXPECT_EQ(engine->marks().Count(), 0) << t.name;
    EXPECT_FALSE(engine->bandShown()) << t.name;
    EXPECT_EQ(door->stage(), TDoorTool::Stage::Hinge) << t.name;
    EXPECT_EQ(engine->tool(), kToolDoor) << t.name;
    EXPECT_EQ(plan.Count(), 0) << t.name;
    engine->ImageMenuCommand();
  }
  // While a hinge is awaited the right button (Esc in the conventional usage) ends the tool.
  engine->options().TraditionalRightButton = false;
  // Escape while a hinge is awaited ends the tool rather than cancelling a door.
  engine->Escape({5, 5});
  EXPECT_EQ(engine->tool(), engine->defaultTool());
  engine->options().TraditionalRightButton = true;
  engine->ToolButtonClick(TToolButton::DoorCMD);
  Press(5, 5, TMouseButton::Right);
  EXPECT_EQ(engine->tool(), engine->defaultTool());
}

// The first press marks one edge; a release at another pixel stores the window, with no second
// click needed.
TEST_F(DoorWindowToolTest, AWindowByPressDragRelease) {
  engine->ToolButtonClick(TToolButton::WindowCMD);
  EXPECT_EQ(engine->prompt(), "Begin dragging at one edge of the window. Esc to quit.");
  Press(10, 20);
  EXPECT_EQ(engine->prompt(), "Click at the other edge.  Esc to quit.");
  EXPECT_EQ(engine->marks().Count(), 1);
  MoveTo(60, 20);
  EXPECT_TRUE(engine->bandShown());
  const int redraws = Redraws();
  MoveTo(110, 20);
  Release(110, 20);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(Element(0).Task, dtWindow);
  EXPECT_EQ(Element(0).BegPt, P(40, 80));
  EXPECT_EQ(Element(0).EndPt, P(440, 80));
  // The stored window carries eight points.
  EXPECT_EQ(Element(0).Points.numpts, 8);
  EXPECT_EQ(Element(0).Pt(0), P(0, -64));  // 32 / 4 × 2 = 16 pixels either side
  EXPECT_EQ(Redraws() - redraws, 1);       // the whole plan
  EXPECT_EQ(engine->marks().Count(), 0);
  EXPECT_FALSE(engine->inProgress());
  EXPECT_EQ(engine->prompt(), "Begin dragging at one edge of the window...  Esc to quit.");
  // A press and release on one pixel only starts the next window.
  Press(200, 200);
  Release(200, 200);
  EXPECT_EQ(plan.Count(), 1);
  EXPECT_TRUE(engine->inProgress());
}

TEST_F(DoorWindowToolTest, AWindowByTwoClicksLevelUnlessShiftIsHeld) {
  engine->options().DrawLevelPlumbLines = true;
  engine->ToolButtonClick(TToolButton::WindowCMD);
  Click(10, 20);
  // Level lines are on, so the 6-pixel rise is dropped and the end is stored at y = 20 × 4 = 80.
  Click(110, 26);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(Element(0).EndPt, P(440, 80));
  TShiftState shift;
  shift.Shift = true;
  Click(10, 100);
  // Shift frees the constraint, so the end keeps y = 126, stored as 504.
  Click(110, 126, TMouseButton::Left, shift);
  ASSERT_EQ(plan.Count(), 2);
  EXPECT_EQ(Element(1).EndPt, P(440, 504));
}

TEST_F(DoorWindowToolTest, TheRightButtonCancelsAWindowInBothUsages) {
  for (const bool traditional : {false, true}) {
    engine->options().TraditionalRightButton = traditional;
    engine->ToolButtonClick(TToolButton::WindowCMD);
    Click(10, 20);
    MoveTo(60, 20);
    const int redraws = Redraws();
    Press(60, 20, TMouseButton::Right);
    Release(60, 20, TMouseButton::Right);
    // The conventional cancel redraws the whole plan once; the traditional one redraws nothing.
    EXPECT_EQ(Redraws() - redraws, traditional ? 0 : 1) << traditional;
    EXPECT_EQ(engine->prompt(), "Begin dragging at one edge of the window...  Esc to quit.");
    EXPECT_EQ(engine->marks().Count(), 0);
    EXPECT_FALSE(engine->inProgress());
    EXPECT_EQ(engine->tool(), kToolWindow);
    EXPECT_EQ(plan.Count(), 0);
    engine->ImageMenuCommand();
  }
  Press(60, 20, TMouseButton::Right);  // traditional, nothing started: the tool ends
  EXPECT_EQ(engine->tool(), engine->defaultTool());
}

}  // namespace
}  // namespace plandera::test
