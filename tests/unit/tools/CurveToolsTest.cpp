/*
 * Tests the ellipse, arc and Bezier tools from RegisterCurveTools, with their builders and the
 * plan's element drawers, so that the inverted rubber-band drawing can be checked on the recording
 * surface. CurveHost records which saved element is handed over to be placed and which
 * instructions are shown. Tests drive the engine with clicks, moves, double clicks, Esc and right
 * clicks in both conventional and traditional right-button usage. They then check prompts, marks,
 * pointer warps, inverted primitives and the records saved to the plan.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ToolFixture.h"
#include "core/elements/CurveBuilders.h"
#include "core/elements/WallDrawing.h"
#include "core/tools/ArcTool.h"
#include "core/tools/BezierTool.h"
#include "core/tools/CurveTools.h"

namespace plandera {
namespace {

using test::P;

// The window around the engine, also recording what the curve tools hand it.
class CurveHost : public test::RecordingHost {
 public:
  void SelectAndStartMoving(int index) override { moving.push_back(index); }
  void ShowInstructions(const std::string& caption, const std::string& text) override {
    instructions.emplace_back(caption, text);
  }
  std::vector<int> moving;
  std::vector<std::pair<std::string, std::string>> instructions;
};

class CurveToolsTest : public test::ToolFixture {
 protected:
  CurveToolsTest() {
    RegisterCurveBuilders(builders);
    RegisterCurveTools(*engine);
    render.Drawers = &PlanElementDrawers();
    // The window is replaced by curveHost so that what the curve tools hand to it can be checked.
    engine->environment().Host = &curveHost;
  }

  TPlnRec Rec(int index) const { return plan.ElementCopy(index); }
  // Filters the inverting draws to one primitive kind. Tests call surface.Clear first so that the
  // count covers only the steps after it.
  std::vector<RecordedPrimitive> Inverted(PrimitiveKind kind) const {
    std::vector<RecordedPrimitive> out;
    for (const RecordedPrimitive& p : InvertingDraws()) {
      if (p.kind == kind) {
        out.push_back(p);
      }
    }
    return out;
  }
  // Replays a real double click in the order the window delivers it: press and release,
  // DoubleClick, then the second press and release. This shows whether the tool swallows the
  // trailing press.
  void DoubleClickAt(int x, int y) {
    MoveTo(x, y);
    Press(x, y);
    Release(x, y);
    engine->DoubleClick(Event(x, y));
    Press(x, y);
    Release(x, y);
  }
  // The index must be below marks().Count(), so tests assert the count first.
  PixelPoint Mark(int i) const { return engine->marks().points()[static_cast<size_t>(i)]; }

  CurveHost curveHost;
};

// --- ellipse -------------------------------------------------------------------------------------

TEST_F(CurveToolsTest, EllipseCentreThenCornerWithTheBandBetween) {
  engine->ToolButtonClick(TToolButton::CircleCMD);
  EXPECT_EQ(engine->tool(), kToolEllipse);
  EXPECT_EQ(engine->prompt(), "Click on the Center of the ellipse");
  Click(50, 50);
  EXPECT_EQ(engine->prompt(), "Adjust the ellipse as needed, then click again. Shift to make a Circle");
  surface.Clear();
  MoveTo(70, 40);
  // From the centre (50, 50) to the pointer (70, 40), the half-axes are 20 and 10, so the band is
  // the rectangle (30, 40)–(70, 60).
  const auto bands = Inverted(PrimitiveKind::Ellipse);
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].rect, (PixelRect{30, 40, 70, 60}));
  EXPECT_EQ(bands[0].pen.width, 1);
  EXPECT_EQ(bands[0].pen.style, psDashDotDot);
  EXPECT_EQ(bands[0].brush.style, bsClear);
  EXPECT_TRUE(engine->readouts().odometerActive);
  Click(70, 40);
  ASSERT_EQ(plan.Count(), 1);
  // BegPt is the centre and EndPt the clicked corner, each × 4. Pt(0) holds the half-axes: (20,
  // 10) × 4 = P(80, 40).
  const TPlnRec rec = Rec(0);
  EXPECT_EQ(rec.Task, dtOval);
  EXPECT_EQ(rec.BegPt, P(200, 200));
  EXPECT_EQ(rec.EndPt, P(280, 160));
  EXPECT_EQ(rec.Pt(0), P(80, 40));
  EXPECT_EQ(curveHost.moving, std::vector<int>{0});  // handed over to be placed
  EXPECT_FALSE(engine->bandShown());
  EXPECT_FALSE(engine->inProgress());
  EXPECT_EQ(engine->tool(), kToolEllipse);  // waits for the next centre
  EXPECT_EQ(engine->prompt(), "Click on the Center of the ellipse");
}

// With Shift, the offset (20, −10) from the centre becomes (20, 20), so the ghost is at (70, 70)
// and Pt(0) is P(80, 80).
TEST_F(CurveToolsTest, ShiftMakesACircle) {
  TShiftState shift;
  shift.Shift = true;
  engine->ToolButtonClick(TToolButton::CircleCMD);
  Click(50, 50);
  MoveTo(70, 40, shift);
  EXPECT_EQ(engine->current(), (PixelPoint{70, 70}));
  Click(70, 40, TMouseButton::Left, shift);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(Rec(0).Pt(0), P(80, 80));
  // A click the pointer did not move to first (the keyboard's) takes the constraint too.
  Click(100, 100);
  Press(110, 90, TMouseButton::Left, shift);
  Release(110, 90, TMouseButton::Left, shift);
  ASSERT_EQ(plan.Count(), 2);
  // The second centre is (100, 100); the press at (110, 90) gives half-axes of 10, so Pt(0) is
  // P(40, 40).
  EXPECT_EQ(Rec(1).Pt(0), P(40, 40));
}

// A conventional right click drops the started ellipse. ImageMenuCommand then closes the menu, and
// the tool stays. A double click with nothing started ends the tool.
TEST_F(CurveToolsTest, EllipseRightButtonAndDoubleClick) {
  engine->ToolButtonClick(TToolButton::CircleCMD);
  Click(50, 50);
  MoveTo(70, 40);
  Click(70, 40, TMouseButton::Right);  // drops the started ellipse (and opens the image menu)
  engine->ImageMenuCommand();
  EXPECT_FALSE(engine->inProgress());
  EXPECT_EQ(engine->tool(), kToolEllipse);
  EXPECT_EQ(plan.Count(), 0);
  engine->DoubleClick(Event(10, 10));  // nothing started: the tool ends
  EXPECT_EQ(engine->tool(), engine->defaultTool());
}

// --- arc -----------------------------------------------------------------------------------------

TEST_F(CurveToolsTest, ArcFromTwoEndsAndADraggedThroughPoint) {
  // The two ends (100, 100) and (200, 100) give a third mark, the through-point, which the pointer
  // is warped to.
  engine->ToolButtonClick(TToolButton::ArcCMD);
  EXPECT_EQ(engine->prompt(), kArcChosenPrompt);
  Click(100, 100);
  EXPECT_EQ(engine->marks().Count(), 1);
  surface.Clear();
  Click(200, 100);
  ASSERT_EQ(engine->marks().Count(), 3);
  EXPECT_EQ(Mark(2), (PixelPoint{150, 120}));  // a wide chord: 20 pixels below its middle
  EXPECT_EQ(warp.warps.back(), (PixelPoint{150, 120}));
  EXPECT_EQ(engine->prompt(), kArcDragPrompt);
  ASSERT_EQ(Inverted(PrimitiveKind::Arc).size(), 1u);
  // The through-point follows the pointer; the arc is drawn again (erased, then drawn).
  MoveTo(150, 60);
  EXPECT_EQ(Mark(2), (PixelPoint{150, 60}));
  const auto arcs = Inverted(PrimitiveKind::Arc);
  // Three arcs: the one drawn at rest, the same arc drawn again to erase it, and the new arc,
  // whose points are the two ends in reverse order.
  ASSERT_EQ(arcs.size(), 3u);
  EXPECT_EQ(arcs[1].rect, arcs[0].rect);
  EXPECT_EQ(arcs[2].points, (std::vector<PixelPoint>{{200, 100}, {100, 100}}));
  EXPECT_EQ(engine->anchor(), (PixelPoint{150, 120}));  // the odometer reads from where it started
  EXPECT_TRUE(engine->readouts().odometerActive);
  Click(150, 60);
  ASSERT_EQ(plan.Count(), 1);
  // BegPt and EndPt are the ends × 4. Pt(1) is the second end less the first, (100, 0) × 4. Pt(2)
  // is the through-point less the first end, (50, −40) × 4 = P(200, −160).
  const TPlnRec rec = Rec(0);
  EXPECT_EQ(rec.Task, dtArc);
  EXPECT_EQ(rec.BegPt, P(400, 400));
  EXPECT_EQ(rec.EndPt, P(800, 400));
  EXPECT_EQ(rec.Pt(1), P(400, 0));
  EXPECT_EQ(rec.Pt(2), P(200, -160));
  EXPECT_EQ(engine->marks().Count(), 0);
  EXPECT_EQ(engine->prompt(), kArcBeginPrompt);
  // A tall chord puts the through-point 20 pixels right of its middle.
  EXPECT_EQ(ArcThroughPoint({10, 10}, {10, 50}), (PixelPoint{30, 30}));
  // The middle is (20, 20), and the point comes out 20 to its right, so a chord as tall as it is
  // wide is handled as a tall one.
  EXPECT_EQ(ArcThroughPoint({10, 10}, {30, 30}), (PixelPoint{40, 20}));
}

// In traditional usage, each left click after the through-point is placed moves the active mark
// on: 0 (the pointer goes to the first end), then 1, then 2. The next click moves that mark. A
// right click saves, here with the ends moved to (90, 110) and (210, 110).
TEST_F(CurveToolsTest, TraditionalClicksCycleTheMarksAndTheRightButtonSaves) {
  engine->options().TraditionalRightButton = true;
  engine->ToolButtonClick(TToolButton::ArcCMD);
  auto* tool = dynamic_cast<TArcTool*>(engine->Handler(kToolArc));
  ASSERT_NE(tool, nullptr);
  Click(100, 100);
  Click(200, 100);
  MoveTo(150, 60);
  Click(150, 60);
  EXPECT_EQ(tool->activeMark(), 0);
  EXPECT_EQ(warp.warps.back(), (PixelPoint{100, 100}));
  EXPECT_EQ(engine->prompt(), kArcFirstEndPrompt);
  MoveTo(90, 110);
  Click(90, 110);
  EXPECT_EQ(tool->activeMark(), 1);
  EXPECT_EQ(engine->prompt(), kArcSecondEndPrompt);
  MoveTo(210, 110);
  Click(210, 110);
  EXPECT_EQ(tool->activeMark(), 2);
  EXPECT_EQ(engine->prompt(), kArcDragPrompt);
  EXPECT_EQ(plan.Count(), 0);
  Click(150, 60, TMouseButton::Right);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(Rec(0).BegPt, P(360, 440));
  EXPECT_EQ(Rec(0).EndPt, P(840, 440));
  EXPECT_EQ(engine->tool(), kToolArc);
  Click(150, 60, TMouseButton::Right);  // no arc started: the tool ends
  EXPECT_EQ(engine->tool(), engine->defaultTool());
}

// Conventionally a right click on a started arc drops it and reports ImageMenu. Esc drops a
// started arc in either usage, and ends the tool only once nothing is started.
TEST_F(CurveToolsTest, ConventionalRightButtonDropsTheArcAndEscEndsTheTool) {
  engine->ToolButtonClick(TToolButton::ArcCMD);
  Click(100, 100);
  Click(200, 100);
  const TPressResult result = Click(150, 60, TMouseButton::Right);
  EXPECT_EQ(result.Outcome, TPressOutcome::ImageMenu);
  engine->ImageMenuCommand();
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_EQ(engine->marks().Count(), 0);
  EXPECT_EQ(engine->prompt(), kArcBeginPrompt);
  EXPECT_EQ(engine->tool(), kToolArc);
  // Esc drops a started arc in traditional usage too, and ends the tool when none is started.
  engine->options().TraditionalRightButton = true;
  Click(100, 100);
  Click(200, 100);
  engine->Escape({150, 60});
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_EQ(engine->tool(), kToolArc);
  engine->Escape({150, 60});
  EXPECT_EQ(engine->tool(), engine->defaultTool());
}

// The double click saves the arc with the same through-point as a dragged one. The press that
// follows it is ignored, so no new arc is begun.
TEST_F(CurveToolsTest, ArcDoubleClickSavesAStartedArcOrEndsTheTool) {
  engine->options().TraditionalRightButton = true;
  engine->ToolButtonClick(TToolButton::ArcCMD);
  Click(100, 100);
  Click(200, 100);
  DoubleClickAt(150, 60);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(Rec(0).Pt(2), P(200, -160));
  EXPECT_EQ(engine->tool(), kToolArc);
  EXPECT_EQ(engine->marks().Count(), 0);  // the press after the double click was ignored
  // The first press of this double click starts a new arc with one mark. That arc cannot be
  // finished, so the double click ends the tool.
  DoubleClickAt(10, 10);                  // its first press starts an arc: not finished, the tool ends
  EXPECT_EQ(engine->tool(), engine->defaultTool());
  // A second end on the first end's pixel makes no arc: the tool waits for another.
  engine->ToolButtonClick(TToolButton::ArcCMD);
  Click(100, 100);
  Click(100, 100);
  EXPECT_EQ(engine->marks().Count(), 1);
}

// --- Bezier curve --------------------------------------------------------------------------------

TEST_F(CurveToolsTest, BezierEndsThenSCurveControlPoints) {
  // The ends (10, 10) and (50, 10) give control points 10 pixels either side of the chord's
  // middle, (30, 10), across the chord. That makes an S curve. It is drawn in the order end,
  // control, control, end.
  engine->ToolButtonClick(TToolButton::BezierCMD);
  EXPECT_EQ(engine->prompt(), "Click on the first end of the curve");
  Click(10, 10);
  EXPECT_EQ(engine->prompt(), "Click on the last end of the curve. Esc Quits");
  surface.Clear();
  Click(50, 10);
  ASSERT_EQ(engine->marks().Count(), 4);
  EXPECT_EQ(engine->marks().points(), (std::vector<PixelPoint>{{10, 10}, {50, 10}, {30, 0}, {30, 20}}));
  EXPECT_EQ(engine->prompt(),
            "Drag any of the four points with the left button.  DoubleClick to save.  Esc Quits");
  const auto curves = Inverted(PrimitiveKind::Bezier);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0].points, (std::vector<PixelPoint>{{10, 10}, {30, 0}, {30, 20}, {50, 10}}));
  // Round(L) and the direction of the chord, whatever it is.
  EXPECT_EQ(BezierControlPoints({0, 0}, {0, 41}),
            (std::array<PixelPoint, 2>{PixelPoint{10, 20}, PixelPoint{-10, 20}}));
}

// A mark is picked when the press lies within 4 pixels of it on each axis, and draggedMark is −1
// while nothing is dragged. The first control point is second in draw order, so its move shows in
// curves[1].points[1].
TEST_F(CurveToolsTest, BezierMarksArePickedWithinFourPixelsAndDragged) {
  engine->ToolButtonClick(TToolButton::BezierCMD);
  auto* tool = dynamic_cast<TBezierTool*>(engine->Handler(kToolBezier));
  ASSERT_NE(tool, nullptr);
  Click(10, 10);
  Click(50, 10);
  MoveTo(34, 4);
  Press(34, 4);  // 4 pixels from (30, 0) on both axes
  EXPECT_EQ(tool->draggedMark(), 2);
  surface.Clear();
  MoveTo(34, -10);
  EXPECT_EQ(Mark(2), (PixelPoint{34, -10}));
  const auto curves = Inverted(PrimitiveKind::Bezier);
  ASSERT_EQ(curves.size(), 2u);  // the old curve erased, the new one drawn
  EXPECT_EQ(curves[1].points[1], (PixelPoint{34, -10}));
  Release(34, -10);
  EXPECT_EQ(tool->draggedMark(), -1);
  MoveTo(40, 40);
  EXPECT_EQ(Mark(2), (PixelPoint{34, -10}));  // no longer dragged
  MoveTo(35, 25);
  Press(35, 25);  // 5 pixels from (30, 20): not picked
  EXPECT_EQ(tool->draggedMark(), -1);
  Release(35, 25);
  MoveTo(35, 40);
  EXPECT_EQ(Mark(3), (PixelPoint{30, 20}));
  EXPECT_EQ(plan.Count(), 0);
}

// The click at (70, 70) picks no mark. Clicking the same pixel again saves the curve.
TEST_F(CurveToolsTest, BezierSavedByAClickOnThePreviousClicksPixel) {
  engine->ToolButtonClick(TToolButton::BezierCMD);
  Click(10, 10);
  Click(50, 10);
  Click(70, 70);
  EXPECT_EQ(plan.Count(), 0);
  Click(70, 70);
  ASSERT_EQ(plan.Count(), 1);
  // The ends are × 4, and Pt(2) and Pt(3) are the control points less the first end: (20, −10) and
  // (20, 10) × 4.
  const TPlnRec rec = Rec(0);
  EXPECT_EQ(rec.Task, dtBezier);
  EXPECT_EQ(rec.BegPt, P(40, 40));
  EXPECT_EQ(rec.EndPt, P(200, 40));
  EXPECT_EQ(rec.Pt(2), P(80, -40));
  EXPECT_EQ(rec.Pt(3), P(80, 40));
  EXPECT_EQ(rec.Points.numpts, 4);
  EXPECT_EQ(engine->marks().Count(), 0);
  EXPECT_EQ(engine->tool(), kToolBezier);
  EXPECT_EQ(engine->prompt(), "Click on the first end of the curve");
  EXPECT_FALSE(InvertingDraws().empty());
}

// After a saved curve, Yes starts the next one from the last end, (50, 10), so Rec(1).BegPt equals
// Rec(0).EndPt. No ends the tool. AllAnswersUsed shows that both queued answers were asked for.
TEST_F(CurveToolsTest, ContiguousCurvesGoOnFromTheLastEndUntilNo) {
  ASSERT_TRUE(StartContiguousBeziers(*engine));
  EXPECT_EQ(engine->tool(), kToolBezier);
  EXPECT_EQ(engine->pressedButton(), TToolButton::BezierCMD);
  ASSERT_EQ(curveHost.instructions.size(), 1u);
  EXPECT_EQ(curveHost.instructions[0].first, "Contiguous curves");
  EXPECT_EQ(curveHost.instructions[0].second,
            " Click where you want the first curve to start.\r\nthen follow instructions in the prompt "
            "bar\r\n Esc to quit.");
  Click(10, 10);
  EXPECT_EQ(engine->prompt(), "Click on the last end of the curve. Esc to stop");
  Click(50, 10);
  prompter.QueueAnswer(Answer::Yes);
  DoubleClickAt(60, 60);  // saves; the press after it is swallowed
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(prompter.last().heading, "Another bezier curve?");
  EXPECT_EQ(prompter.last().text, "Do you want to start a new bezier curve contiguous with the last one?");
  EXPECT_EQ(prompter.last().buttons, Buttons::YesNo);
  EXPECT_EQ(engine->marks().points(), (std::vector<PixelPoint>{{50, 10}}));
  EXPECT_EQ(engine->prompt(), "Click on the last end of the next curve...   Esc Quits");
  Click(90, 10);
  ASSERT_EQ(engine->marks().Count(), 4);
  prompter.QueueAnswer(Answer::No);
  DoubleClickAt(100, 100);
  ASSERT_EQ(plan.Count(), 2);
  EXPECT_EQ(Rec(1).BegPt, Rec(0).EndPt);
  EXPECT_EQ(engine->tool(), engine->defaultTool());
  EXPECT_EQ(engine->marks().Count(), 0);
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

// Outside contiguous mode, the press after a double click is swallowed only when the double click
// saved a curve. Here only one end exists, so the press at (60, 20) becomes the second end and the
// four marks appear.
TEST_F(CurveToolsTest, OutsideContiguousModeTheDoubleClicksPressIsSwallowedOnlyAfterASave) {
  engine->ToolButtonClick(TToolButton::BezierCMD);
  Click(10, 10);
  Click(50, 10);
  DoubleClickAt(100, 100);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(engine->marks().Count(), 0);  // no curve started at the double click's pixel
  // With nothing to save, the press after a double click reaches the tool.
  Click(20, 20);
  engine->DoubleClick(Event(60, 20));
  Press(60, 20);
  Release(60, 20);
  EXPECT_EQ(engine->marks().Count(), 4);
}

// A right click with a curve started ends the tool and drops its marks without saving.
TEST_F(CurveToolsTest, BezierRightButtonEndsTheToolAndLeavingKeepsFourMarksOnlyAsTheEngineSays) {
  engine->ToolButtonClick(TToolButton::BezierCMD);
  Click(10, 10);
  Click(50, 10);
  Click(50, 50, TMouseButton::Right);
  engine->ImageMenuCommand();
  EXPECT_EQ(engine->tool(), engine->defaultTool());
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_EQ(engine->marks().Count(), 0);
  // Chosen twice, the Bezier tool is also the previous tool: a tool change saves its four marks.
  engine->ToolButtonClick(TToolButton::BezierCMD);
  engine->ToolButtonClick(TToolButton::BezierCMD);
  Click(10, 10);
  Click(50, 10);
  engine->ToolButtonClick(TToolButton::LineCMD);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(Rec(0).Task, dtBezier);
  EXPECT_EQ(engine->tool(), kLineTool);
}

// RedrawPlan draws the inverted curve once more over the fresh plan. Changing the tool erases it
// once, along with the four marks, which are drawn as rectangles.
TEST_F(CurveToolsTest, ARedrawKeepsTheInvertedCurveAndItsMarksInStep) {
  engine->ToolButtonClick(TToolButton::BezierCMD);
  Click(10, 10);
  Click(50, 10);
  surface.Clear();
  engine->RedrawPlan();
  EXPECT_EQ(Inverted(PrimitiveKind::Bezier).size(), 1u);  // drawn again over the fresh plan
  surface.Clear();
  engine->ToolButtonClick(TToolButton::LineCMD);  // erased with the marks
  EXPECT_EQ(Inverted(PrimitiveKind::Bezier).size(), 1u);
  EXPECT_EQ(Inverted(PrimitiveKind::Rectangle).size(), 4u);
}

}  // namespace
}  // namespace plandera
