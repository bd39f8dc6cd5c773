/*
 * Tests the line tool, which SetUp selects before each test, with click-click and
 * press-drag-release input. The other tests cover pen and brush copying, the inverting rubber
 * band, readouts and Escape. Two parameterized suites cover joining a new line to the previous end
 * when it starts close by, and the level/plumb constraint with the settings and keys that switch
 * it. The dimension tool follows the same two-point flow but stores only once a builder for
 * dtDimension is registered.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "ToolFixture.h"

namespace plandera {
namespace {

using test::P;

class LineToolTest : public test::ToolFixture {
 protected:
  void SetUp() override { engine->ToolButtonClick(TToolButton::LineCMD); }
  TPlnRec Rec(int index) const { return plan.ElementCopy(index); }
};

TEST_F(LineToolTest, PressAndReleaseAtOnePixelStartsTheNextClickEnds) {
  EXPECT_EQ(engine->tool(), kLineTool);
  EXPECT_EQ(engine->prompt(), "Click to begin drawing a line.");
  // A press and release at one pixel only sets the anchor; nothing is stored until the second
  // click.
  Click(100, 50);
  EXPECT_TRUE(engine->inProgress());
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_EQ(engine->prompt(), "Click to end drawing a line.");

  MoveTo(130, 90);
  EXPECT_TRUE(engine->readouts().odometerActive);
  Click(130, 90);
  ASSERT_EQ(plan.Count(), 1);
  TPlnRec rec = Rec(0);
  EXPECT_EQ(rec.Task, dtLine);
  EXPECT_EQ(rec.BegPt, P(100 * kZoom, 50 * kZoom));
  EXPECT_EQ(rec.EndPt, P(130 * kZoom, 90 * kZoom));
  EXPECT_EQ(rec.Layer.Lname.Bytes(), "Base Layer");
  EXPECT_EQ(rec.ln.Mode, 4);
  EXPECT_TRUE(plan.Modified);
  EXPECT_EQ(host.elementsAdded, 1);
  EXPECT_FALSE(engine->inProgress());
  EXPECT_FALSE(engine->readouts().odometerActive);
  EXPECT_EQ(engine->prompt(), "Click to begin drawing a line.");
  ASSERT_FALSE(warp.warps.empty());
  // The pointer is warped to the line's end, and that end is kept as previousEnd for the
  // connect-if-close check.
  EXPECT_EQ(warp.warps.back(), (PixelPoint{130, 90}));
  EXPECT_EQ(engine->previousEnd(), (PixelPoint{130, 90}));
  EXPECT_EQ(engine->tool(), kLineTool);  // the tool stays for the next line
}

TEST_F(LineToolTest, PressDragReleaseStoresOneLine) {
  MoveTo(20, 20);
  Press(20, 20);
  for (int x = 21; x <= 60; x += 3) {
    // The moves report the left button held; x runs 21, 24 … 57 before the final move to 60.
    MoveTo(x, 40, TShiftState{.LeftHeld = true});
  }
  MoveTo(60, 40, TShiftState{.LeftHeld = true});
  Release(60, 40);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(Rec(0).BegPt, P(80, 80));
  // (60, 40) × 4 = (240, 160).
  EXPECT_EQ(Rec(0).EndPt, P(240, 160));
  EXPECT_FALSE(engine->inProgress());
  // The next click starts a new segment; it does not store anything by itself.
  Click(300, 300);
  EXPECT_EQ(plan.Count(), 1);
  EXPECT_TRUE(engine->inProgress());
}

TEST_F(LineToolTest, ElementTakesTheCanvasPenAndBrush) {
  surface.SetPen(SurfacePen{RGBColor(10, 20, 30), 3, psDash, pmCopy});
  surface.SetBrushColor(RGBColor(1, 2, 3));
  Click(10, 10);
  MoveTo(50, 10);
  Click(50, 10);
  ASSERT_EQ(plan.Count(), 1);
  TPlnRec rec = Rec(0);
  EXPECT_EQ(rec.ln.width.value(), 3);
  EXPECT_EQ(rec.ln.Style, psDash);
  EXPECT_EQ(rec.ln.color.value(), static_cast<int32_t>(RGBColor(10, 20, 30)));
  EXPECT_EQ(rec.Fill.color.value(), static_cast<int32_t>(RGBColor(1, 2, 3)));
  // The fill index is stored as −1 while the fill colour comes from the brush.
  EXPECT_EQ(rec.Fill.Index.value(), -1);
  // The band drawing gave the pen back.
  EXPECT_EQ(surface.Pen(), (SurfacePen{RGBColor(10, 20, 30), 3, psDash, pmCopy}));
}

TEST_F(LineToolTest, RubberBandIsDrawnNotXorAndEveryDrawingIsErased) {
  Click(10, 10);
  MoveTo(40, 20);
  MoveTo(70, 35);
  MoveTo(90, 35);
  Click(90, 35);
  std::map<std::tuple<int, int, int, int>, int> drawn;
  // Every inverting draw must be a width-1 dash-dot-dot line; segments are keyed by both end
  // pixels so each draw can be paired with its erase.
  for (const RecordedPrimitive& p : InvertingDraws()) {
    ASSERT_EQ(p.kind, PrimitiveKind::Line);
    EXPECT_EQ(p.pen.width, 1);
    EXPECT_EQ(p.pen.style, psDashDotDot);
    ++drawn[{p.points[0].x, p.points[0].y, p.points[1].x, p.points[1].y}];
  }
  EXPECT_EQ(drawn.size(), 3u);  // (10,10) to each of the three pointer positions
  for (const auto& [segment, count] : drawn) {
    EXPECT_EQ(count, 2) << "a band drawn once stays on the screen";
  }
  EXPECT_FALSE(engine->bandShown());
}

struct ConnectCase {
  int dx;
  int dy;
  bool option;
  bool ctrl;
  bool connects;
};

// A start within 10 pixels of the previous end on both axes connects when the option is on; Ctrl
// reverses the option.
class ConnectIfCloseTest : public LineToolTest, public ::testing::WithParamInterface<ConnectCase> {};

TEST_P(ConnectIfCloseTest, NextLineStartsAtThePreviousEndWhenClose) {
  const ConnectCase& c = GetParam();
  engine->options().ConnectLinesIfClose = c.option;
  Click(100, 100);
  MoveTo(200, 100);
  Click(200, 100);
  warp.warps.clear();
  TShiftState state{.Ctrl = c.ctrl};
  Click(200 + c.dx, 100 + c.dy, TMouseButton::Left, state);
  MoveTo(300, 300, state);
  Click(300, 300, TMouseButton::Left, state);
  ASSERT_EQ(plan.Count(), 2);
  PixelPoint start = c.connects ? PixelPoint{200, 100} : PixelPoint{200 + c.dx, 100 + c.dy};
  EXPECT_EQ(plan.ElementCopy(1).BegPt, P(start.x * kZoom, start.y * kZoom));
  ASSERT_FALSE(warp.warps.empty());
  // When the line connects, the first warp after the clear moves the pointer to the previous end
  // at (200, 100).
  EXPECT_EQ(warp.warps.front() == (PixelPoint{200, 100}), c.connects);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, ConnectIfCloseTest,
    ::testing::Values(ConnectCase{10, 10, true, false, true}, ConnectCase{-10, -10, true, false, true},
                      ConnectCase{11, 0, true, false, false}, ConnectCase{0, 11, true, false, false},
                      ConnectCase{11, 11, true, false, false}, ConnectCase{10, 10, true, true, false},
                      ConnectCase{10, 10, false, false, false}, ConnectCase{10, 10, false, true, true}));

TEST_F(LineToolTest, ReleaseAtTheClickedPixelAfterConnectingLeavesTheSegmentOpen) {
  Click(100, 100);
  MoveTo(200, 100);
  Click(200, 100);
  // Where the pointer cannot be warped, the release still comes at the clicked pixel.
  Click(205, 106);
  EXPECT_EQ(plan.Count(), 1);
  EXPECT_TRUE(engine->inProgress());
  EXPECT_EQ(engine->anchor(), (PixelPoint{200, 100}));
}

struct LevelPlumbCase {
  bool option;
  bool shift;
  bool snapOn;
  bool keyboard;
  PixelPoint pointer;  // relative to the anchor
  PixelPoint end;      // relative to the anchor
};

// The larger of |dx| and |dy| picks level or plumb, and a tie is level. Shift reverses the
// setting, and snap or keyboard drawing leaves the end free.
class LevelPlumbTest : public LineToolTest, public ::testing::WithParamInterface<LevelPlumbCase> {};

TEST_P(LevelPlumbTest, DragFromTheAnchor) {
  const LevelPlumbCase& c = GetParam();
  engine->options().DrawLevelPlumbLines = c.option;
  snap.on = c.snapOn;
  snap.spacing = 1;
  TShiftState state{.Shift = c.shift};
  Click(120, 120, TMouseButton::Left, state);
  engine->SetKeyboardDrawing(c.keyboard);
  MoveTo(120 + c.pointer.x, 120 + c.pointer.y, state);
  Release(120 + c.pointer.x, 120 + c.pointer.y, TMouseButton::Left, state);  // no press: ignored
  // This press ends the line; only one line is stored.
  Press(120 + c.pointer.x, 120 + c.pointer.y, TMouseButton::Left, state);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(plan.ElementCopy(0).EndPt, P((120 + c.end.x) * kZoom, (120 + c.end.y) * kZoom));
}

INSTANTIATE_TEST_SUITE_P(
    Constraint, LevelPlumbTest,
    ::testing::Values(LevelPlumbCase{true, false, false, false, {30, 10}, {30, 0}},    // level
                      LevelPlumbCase{true, false, false, false, {-10, 30}, {0, 30}},   // plumb
                      LevelPlumbCase{true, false, false, false, {20, -20}, {20, 0}},   // a tie is level
                      LevelPlumbCase{true, true, false, false, {30, 10}, {30, 10}},    // Shift frees it
                      LevelPlumbCase{false, false, false, false, {30, 10}, {30, 10}},  // setting off
                      LevelPlumbCase{false, true, false, false, {30, 10}, {30, 0}},    // Shift reverses
                      LevelPlumbCase{true, false, true, false, {30, 10}, {30, 10}},    // snap on
                      LevelPlumbCase{true, false, false, true, {30, 10}, {30, 10}}));  // keyboard drawing

TEST_F(LineToolTest, ReadoutsShowDistancesLengthAngleAndPosition) {
  // At zoom 32 one pixel is one inch, so a move of (12, 5) is 12 and 5 inches and √(144 + 25) = 13
  // inches long.
  view.Zoom = 32;
  Click(0, 0);
  MoveTo(12, 5);
  const TReadouts& r = engine->readouts();
  EXPECT_TRUE(r.odometerActive);
  EXPECT_EQ(r.horiz, " Horiz:1' 0\"");
  EXPECT_EQ(r.vert, " Vert:  5\"");
  EXPECT_EQ(r.length, " Length: 1' 1\"");
  // Upward angles count from the x axis with y growing downward: 360 − atan(5/12) ≈ 360 − 22.6 =
  // 337.4.
  EXPECT_EQ(r.angle, " Angle:  337.4 \xC2\xB0");
  // X and Y count from the ruler zero (24 inches, 24 pixels at zoom 32).
  EXPECT_EQ(r.x, " X = -1' 0\"");
  EXPECT_EQ(r.y, " Y = -1' 7\"");
}

TEST_F(LineToolTest, EscapeEndsASegmentOrCancelsTheTool) {
  Click(10, 10);
  MoveTo(60, 80);
  // The first Escape drops the segment and erases the band but keeps the tool.
  engine->Escape({60, 80});
  EXPECT_FALSE(engine->inProgress());
  EXPECT_EQ(engine->tool(), kLineTool);
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_FALSE(engine->bandShown());

  // With no segment in progress, Escape leaves the tool entirely and clears the pressed button.
  engine->Escape({60, 80});
  EXPECT_EQ(engine->tool(), kNoTool);
  EXPECT_EQ(engine->prompt(), kIdlePrompt);
  EXPECT_EQ(engine->pressedButton(), std::nullopt);
  EXPECT_EQ(plan.Count(), 0);
}

TEST_F(LineToolTest, DimensionToolStoresOnceItsBuilderIsRegistered) {
  class DimensionStub final : public TElementBuilder {
   public:
    // Kind 7 marks records built by this stub, so the test can see that the registered builder
    // ran.
    void Build(TPlnRec& rec, const TBuildInput& /*input*/) const override { rec.Kind = 7; }
  };
  engine->ToolButtonClick(TToolButton::DimCMD);
  EXPECT_EQ(engine->prompt(), "Click the point from which to begin measuring.");
  Click(10, 10);
  EXPECT_EQ(engine->prompt(), "Click the point at which to end measuring.");
  MoveTo(80, 10);
  Click(80, 10);
  EXPECT_EQ(plan.Count(), 0);  // no dimension builder yet
  EXPECT_FALSE(engine->inProgress());

  builders.Register(dtDimension, std::make_shared<DimensionStub>());
  Click(10, 30);
  MoveTo(80, 30);
  Click(80, 30);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(plan.ElementCopy(0).Task, dtDimension);
  EXPECT_EQ(plan.ElementCopy(0).Kind, 7);
  // (80, 30) × 4 = (320, 120); without Shift or the level setting the end is stored as clicked.
  EXPECT_EQ(plan.ElementCopy(0).EndPt, P(320, 120));
}

}  // namespace
}  // namespace plandera
