/*
 * Tests the Wall tool and the wall-dimension tool on the shared fixture. The wall tests register a
 * builder and a tool sharing one TNewWalls that reads the fixture's TWallSpec. They check that two
 * clicks or a drag store a wall, that a start within 10 pixels of the last end joins it, how the
 * right button and Esc cancel, and that the not-xor outline band and the side flip are drawn and
 * erased in pairs. The dimension tests select two level walls with opposite sides and check the
 * dimension stored between their facing faces, the cancel and bad-selection paths, and the warning
 * texts of WallDimensionSelectionProblem.
 */
#include "ToolFixture.h"
#include "core/elements/Dimension.h"
#include "core/elements/WallBuilder.h"
#include "core/elements/WallDrawing.h"
#include "core/model/SelectedNumList.h"
#include "core/tools/WallDimensionTool.h"
#include "core/tools/WallTool.h"

namespace plandera::test {
namespace {

// The Wall tool at zoom 4 with 6-inch walls: 48 pixels thick.
class WallToolTest : public ToolFixture {
 protected:
  // The lambda returns the current spec on each call, so the tool builds from it and a test can
  // check the spec afterwards. The drawers let the stored wall be painted, and the button click
  // leaves the Wall tool selected for every test.
  WallToolTest() {
    walls = std::make_shared<TNewWalls>([this] { return spec; });
    builders.Register(dtWall, std::make_shared<TWallBuilder>(walls));
    tool = std::make_shared<TWallTool>(walls);
    engine->RegisterTool(kToolWall, tool);
    render.Drawers = &PlanElementDrawers();
    engine->ToolButtonClick(TToolButton::WallCMD);
  }

  const TPlnRec& Wall(int i) const { return plan.At(i).Rec; }

  TWallSpec spec;
  std::shared_ptr<TNewWalls> walls;
  std::shared_ptr<TWallTool> tool;
};

// The start (10, 20) and the end (110, 20) become (40, 80) and (440, 80) at zoom 4. Pt(2) holds
// (400, 192), matching the 100-pixel run and the 48-pixel thickness, each times 4. After storing,
// the start mark is gone, the tool stays for the next wall and the pointer is warped to the end.
TEST_F(WallToolTest, TwoClicksBuildAWallAndTheToolStays) {
  EXPECT_EQ(engine->tool(), kToolWall);
  EXPECT_EQ(engine->prompt(), "Click the point at which to begin drawing.  Esc to quit.");
  Click(10, 20);
  EXPECT_TRUE(engine->inProgress());
  EXPECT_EQ(engine->prompt(), "Click at point at which to end drawing.  Esc to quit.");
  EXPECT_EQ(engine->marks().Count(), 1);  // the vertex mark at the start
  MoveTo(110, 20);
  Click(110, 20);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(Wall(0).Task, dtWall);
  EXPECT_EQ(Wall(0).BegPt, P(40, 80));
  EXPECT_EQ(Wall(0).EndPt, P(440, 80));
  EXPECT_EQ(Wall(0).Pt(2), P(400, 192));
  EXPECT_FALSE(engine->inProgress());
  EXPECT_EQ(engine->marks().Count(), 0);
  EXPECT_EQ(engine->tool(), kToolWall);
  EXPECT_EQ(engine->prompt(), "Click at the point at which to begin drawing.  Esc to quit.");
  EXPECT_EQ(warp.warps.back(), (PixelPoint{110, 20}));
  // The wall was drawn: its polygon in copy mode.
  bool drawn = false;
  for (const RecordedPrimitive& p : surface.primitives()) {
    drawn = drawn || (p.kind == PrimitiveKind::Polygon && p.pen.mode == pmCopy);
  }
  EXPECT_TRUE(drawn);
}

// Press, drag and release store the wall at the release point, just as two clicks do.
TEST_F(WallToolTest, PressDragReleaseBuildsTheSameWall) {
  Press(10, 20);
  MoveTo(60, 20);
  MoveTo(110, 20);
  Release(110, 20);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(Wall(0).EndPt, P(440, 80));
  // A press and release on the same pixel only starts a wall.
  Press(200, 200);
  Release(200, 200);
  EXPECT_EQ(plan.Count(), 1);
  EXPECT_TRUE(engine->inProgress());
}

// (120, 30) is 10 pixels off the last end on each axis, so the new wall anchors at (110, 20) and
// starts where the first one ended. (121, 120) is 11 pixels off (110, 120) in x, so the anchor
// stays at the click.
TEST_F(WallToolTest, ChainingJoinsTheNextWallWithinTenPixels) {
  Click(10, 20);
  Click(110, 20);
  Click(120, 30);  // 10 pixels away on each axis: joined
  EXPECT_EQ(engine->anchor(), (PixelPoint{110, 20}));
  Click(110, 120);
  ASSERT_EQ(plan.Count(), 2);
  EXPECT_EQ(Wall(1).BegPt, Wall(0).EndPt);
  Click(121, 120);  // 11 pixels: a new start
  EXPECT_EQ(engine->anchor(), (PixelPoint{121, 120}));
  // Ctrl reverses connect-if-close, and builds the framing spacing 24 for 16.
  engine->Escape({0, 0});
  engine->ToolButtonClick(TToolButton::WallCMD);
  Click(10, 200);
  TShiftState ctrl;
  ctrl.Ctrl = true;
  Click(100, 200, TMouseButton::Left, ctrl);
  ASSERT_EQ(plan.Count(), 3);
  EXPECT_EQ(Wall(2).Pt(4).X, 24);
  EXPECT_EQ(spec.FrameSpacing, 16);
}

// Both usages run the same steps. A right click with a wall started drops the wall, its mark and
// its band, restores the start prompt and keeps the Wall tool. Ending the tool then takes a second
// right click in traditional usage, or ImageMenuCommand and Esc in conventional usage.
TEST_F(WallToolTest, RightButtonCancelsAStartedWallThenEndsTheTool) {
  for (const bool traditional : {false, true}) {
    engine->options().TraditionalRightButton = traditional;
    engine->ToolButtonClick(TToolButton::WallCMD);
    Click(10, 20);
    MoveTo(50, 60);
    const TPressResult result = Click(50, 60, TMouseButton::Right);
    EXPECT_FALSE(engine->inProgress()) << traditional;
    EXPECT_EQ(engine->tool(), kToolWall) << traditional;
    EXPECT_EQ(engine->marks().Count(), 0);
    EXPECT_FALSE(engine->bandShown());
    EXPECT_EQ(engine->prompt(), "Click the point at which to begin drawing.  Esc to quit.");
    if (traditional) {
      Click(50, 60, TMouseButton::Right);  // the press reaches the tool: it ends
    } else {
      EXPECT_EQ(result.Outcome, TPressOutcome::ImageMenu);  // conventional: the image menu opens too
      engine->ImageMenuCommand();
      engine->Escape({50, 60});  // Esc with no wall started ends the tool
    }
    EXPECT_EQ(engine->tool(), engine->defaultTool()) << traditional;
    EXPECT_EQ(plan.Count(), 0);
  }
}

// After the start, the first move draws one not-xor polygon with a clear brush and a 1-pixel pen.
// Its corners are the start and the pointer on the wall line and the same two points 48 pixels
// lower, at 20 + 48 = 68.
TEST_F(WallToolTest, TheBandIsTheOutlineAndDrawingItTwiceErasesIt) {
  Click(10, 20);
  surface.Clear();
  MoveTo(110, 20);
  auto bands = InvertingDraws();
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].kind, PrimitiveKind::Polygon);
  EXPECT_EQ(bands[0].pen.width, 1);
  EXPECT_EQ(bands[0].brush.style, bsClear);
  EXPECT_EQ(bands[0].points, (std::vector<PixelPoint>{{10, 20}, {110, 20}, {110, 68}, {10, 68}}));
  MoveTo(10, 20);  // on the start: the old band goes, no new one
  bands = InvertingDraws();
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[1].points, bands[0].points);
}

// FlipSide erases the band and redraws it 48 pixels the other way, at 20 - 48 = -28. The stored
// wall then holds negative values, -6 in Pt(5).X and -192 in Pt(3).Y, while the spec keeps 6.
TEST_F(WallToolTest, SpaceFlipsTheSideOfNewWallsAndRedrawsTheBand) {
  Click(10, 20);
  MoveTo(110, 20);
  surface.Clear();
  tool->FlipSide(*engine);
  const auto bands = InvertingDraws();
  ASSERT_EQ(bands.size(), 2u);  // erased, then drawn on the other side
  EXPECT_EQ(bands[1].points, (std::vector<PixelPoint>{{10, 20}, {110, 20}, {110, -28}, {10, -28}}));
  Click(110, 20);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(Wall(0).Pt(5).X, -6);
  EXPECT_EQ(Wall(0).Pt(3), P(0, -192));
  EXPECT_EQ(spec.Thickness, 6);  // the setting keeps the magnitude
}

}  // namespace
}  // namespace plandera::test

namespace plandera::test {
namespace {

// Tool 38 over two parallel level walls 100 pixels apart at zoom 4.
class WallDimensionToolTest : public ToolFixture {
 protected:
  // The walls lie at pixel rows 100 and 500, which are plan y 400 and 2000. SetWallFields gets 6
  // for the first wall and -6 for the second, putting their thickness on opposite sides. Both
  // walls are selected, and ChooseKind counts its calls and returns the answer the test sets.
  WallDimensionToolTest() {
    builders.Register(dtDimension, std::make_shared<TDimensionBuilder>([] { return 1; }));
    for (const int y : {100, 500}) {
      TPlnRec wall = BlankRecord();
      wall.Task = dtWall;
      wall.Kind = 1;
      wall.BegPt = {0, y * 4};
      wall.EndPt = {4000, y * 4};
      wall.Layer.Lname.SetBytes("Base Layer");
      TWallSpec spec;
      SetWallFields(wall, spec, y == 100 ? 6 : -6, kZoom, false);
      plan.Append(std::make_unique<TRecObj>(wall));
    }
    selection.Add(0);
    selection.Add(1);
    TWallDimensionHooks hooks;
    hooks.Selection = [this] { return &selection; };
    hooks.ChooseKind = [this] {
      ++asked;
      return answer;
    };
    engine->RegisterTool(kToolWallDimension, std::make_shared<TWallDimensionTool>(hooks));
    engine->SetTool(kToolWallDimension);
  }

  TSelectedNumList selection;
  std::optional<TWallDimKind> answer;
  int asked = 0;
};

// A click asks for the kind once. The Inside dimension runs at the click's x, 300 * 4 = 1200, from
// 400 + 192 = 592 to 2000 - 192 = 1808, and then the tool switches to element selection.
TEST_F(WallDimensionToolTest, AClickAddsTheChosenDimensionThenSelectionFollows) {
  answer = TWallDimKind::Inside;
  Click(300, 300);
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(plan.Count(), 3);
  const TPlnRec& dim = plan.At(2).Rec;
  EXPECT_EQ(dim.Task, dtDimension);
  EXPECT_EQ(dim.BegPt, P(1200, 592));   // the first wall's lower face (6 inches below 400)
  EXPECT_EQ(dim.EndPt, P(1200, 1808));  // the second wall's upper face
  EXPECT_EQ(dim.ln.width, 1);
  EXPECT_EQ(dim.Pt(16).X, 1);
  EXPECT_EQ(engine->tool(), kToolSelElement);
}

// A cancelled kind adds nothing. With only one element selected the tool switches to selection
// without asking, so asked stays 1.
TEST_F(WallDimensionToolTest, CancelAndABadSelectionAddNothing) {
  answer = std::nullopt;  // "Cancel &Dimension"
  Click(300, 300);
  EXPECT_EQ(plan.Count(), 2);
  EXPECT_EQ(engine->tool(), kToolSelElement);

  engine->SetTool(kToolWallDimension);
  selection.Clear();
  selection.Add(0);
  answer = TWallDimKind::Outside;
  Click(300, 300);
  EXPECT_EQ(asked, 1);  // not asked again: one element is no pair
  EXPECT_EQ(plan.Count(), 2);
  EXPECT_EQ(engine->tool(), kToolSelElement);
}

// Each problem is its text followed by the same tail, and a parallel pair gives none. Element 2 is
// a vertical wall and element 3 is a line.
TEST(WallDimensionChecks, TheWarningTexts) {
  TRecs plan;
  auto add = [&plan](uint8_t task, TPoint32 a, TPoint32 b) {
    TPlnRec rec = BlankRecord();
    rec.Task = task;
    rec.BegPt = a;
    rec.EndPt = b;
    plan.Append(std::make_unique<TRecObj>(rec));
  };
  add(dtWall, {0, 0}, {100, 0});
  add(dtWall, {0, 50}, {100, 55});  // about 3° off: parallel
  add(dtWall, {0, 0}, {0, 100});
  add(dtLine, {0, 0}, {100, 0});
  const char* tail = "\r\nSelect two parallel walls and click this item again.";
  struct Case {
    std::vector<int> selected;
    std::optional<std::string> problem;
  };
  const Case cases[] = {
      {{}, "No walls selected."},
      {{0}, "Only one element selected"},
      {{0, 1, 2}, "More than two elements selected."},
      {{0, 3}, "one or more selected elements are not walls."},
      {{0, 2}, " the selected walls are not parallel."},
      {{0, 1}, std::nullopt},
  };
  for (const Case& c : cases) {
    TSelectedNumList selection;
    for (const int i : c.selected) {
      selection.Add(i);
    }
    const auto problem = WallDimensionSelectionProblem(plan, selection);
    if (c.problem) {
      EXPECT_EQ(problem, *c.problem + tail);
    } else {
      EXPECT_EQ(problem, std::nullopt);
    }
  }
}

}  // namespace
}  // namespace plandera::test
