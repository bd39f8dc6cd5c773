/*
 * Tests the figure tool, which places figure 5 of library 2 as a ghost that follows the pointer.
 * The builder and the tool share one TCurrentFigure, and its key, index, turn, scale and
 * MultipleCopies flag end up in the stored record. The seams replace the expansion setting and the
 * recent-figure list with fixture fields and counters. Expansion is recorded and then really run
 * by ExpandFiguresAt on the plan. The host's dialog answer decides whether the tool is entered at
 * all.
 */
#include <algorithm>

#include "ToolFixture.h"
#include "core/figures/DrawFigure.h"
#include "core/figures/ExpandFigures.h"
#include "core/figures/FigureBuilder.h"
#include "core/figures/MasterFigList.h"
#include "core/tools/FigureTool.h"

namespace plandera::test {
namespace {

// A library of one figure, 40 x 20 plan units: a line along its top.
std::unique_ptr<TFigLibrary> OneFigureLibrary() {
  auto library = std::make_unique<TFigLibrary>();
  library->Key = 2;
  // The figure's single line has colour 9, which ExpansionOnInsertion looks for to recognise
  // expanded copies.
  TFig& fig = library->Figs[5];
  fig.Name = "Range (40 x 20)";
  fig.Width = 40;
  fig.Height = 20;
  TPlnRec line = BlankRecord();
  line.Task = dtLine;
  line.Kind = 1;
  line.BegPt = {0, 0};
  line.EndPt = {40, 0};
  line.ln.width = 1;
  line.ln.Mode = 4;
  line.ln.color = 9;
  line.Layer.Lname.SetBytes("Kitchen");
  fig.Records.push_back(line);
  return library;
}

// The figure tool over the fixture's engine at zoom 4, placing figure 5 of library 2.
class FigureToolTest : public ToolFixture {
 protected:
  FigureToolTest() {
    figures.Append(OneFigureLibrary());
    render.Figures = &figures;
    render.Drawers = &PlanAndFigureDrawers();
    // Key 2 and index 5 must match the library and figure built above for the placement to find
    // the figure.
    current->Key = 2;
    current->Index = 5;
    // Placed figures are stored with Task dtUndefined, so this builder is the one used for them.
    builders.Register(dtUndefined, std::make_shared<TFigureBuilder>(current));
    TFigureToolSeams seams;
    seams.ExpansionSetting = [this] { return expansion; };
    seams.AddToRecentFigures = [this] { ++recentAdds; };
    // Records each call's indices before expanding, so tests can check both how many expansions
    // happened and the lines they produced.
    seams.ExpandFigures = [this](const std::vector<int>& indices) {
      expanded.push_back(indices);
      TFigureExpansion e;
      e.Plan = &plan;
      e.Figures = &figures;
      e.Zoom = kZoom;
      e.RequestedZoom = kZoom;
      ExpandFiguresAt(e, indices);
    };
    tool = std::make_shared<TFigureTool>(current, seams);
    engine->RegisterTool(kToolFigure, tool);
    // With a figure-tool answer the dialog opened by FigsCMD enters the tool;
    // ACancelledDialogLeavesTheDefaultTool sets it to nullopt instead.
    host.dialogAnswer = kToolFigure;
  }

  void Start() {
    engine->ToolButtonClick(TToolButton::FigsCMD);
    ASSERT_EQ(engine->tool(), kToolFigure);
  }
  // The lines of the ghost drawn so far (inverting pen).
  int GhostLines() const {
    const auto drawn = InvertingDraws();
    return static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [](const RecordedPrimitive& p) {
      return p.kind == PrimitiveKind::Line;
    }));
  }
  const TPlnRec& Element(int i) const { return plan.At(i).Rec; }

  TMasterFigList figures;
  std::shared_ptr<TCurrentFigure> current = std::make_shared<TCurrentFigure>();
  std::shared_ptr<TFigureTool> tool;
  int expansion = 2;
  int recentAdds = 0;
  std::vector<std::vector<int>> expanded;
};

TEST_F(FigureToolTest, TheGhostFollowsAndALeftClickPlacesTheFigure) {
  Start();
  EXPECT_EQ(engine->prompt(), "Left click to place figure.  Right click rotates.  + or - to resize.");
  MoveTo(100, 50);
  EXPECT_EQ(GhostLines(), 1);
  EXPECT_TRUE(engine->bandShown());
  MoveTo(110, 60);
  EXPECT_EQ(GhostLines(), 3) << "erased where it was, drawn where it is";
  Press(110, 60);
  ASSERT_EQ(plan.Count(), 1);
  const TPlnRec& figure = Element(0);
  EXPECT_EQ(figure.Task, dtUndefined);
  // The press at (110, 60) is stored at four plan units per pixel: (440, 240).
  EXPECT_EQ(figure.BegPt, P(440, 240));
  // Pt(0) holds the library key and figure index, Pt(1) the scales as percentages and Pt(2).X the
  // turn.
  EXPECT_EQ(figure.Pt(0), P(2, 5));
  EXPECT_EQ(figure.Pt(1), P(100, 100));
  EXPECT_EQ(figure.Pt(2).X, 0);
  EXPECT_EQ(recentAdds, 1);
  EXPECT_TRUE(expanded.empty()) << "expansion setting 2 never expands";
  EXPECT_EQ(engine->tool(), engine->defaultTool()) << "one copy ends the tool";
}

TEST_F(FigureToolTest, RightClicksTurnAndSizeKeysScale) {
  Start();
  MoveTo(100, 100);
  struct Step {
    bool shift;
    int turn;
  };
  // A plain right click turns by 45° and a Shift right click by 15°: 0 + 45 = 45, then 60, then
  // 105.
  for (const Step& step : {Step{false, 45}, Step{true, 60}, Step{false, 105}}) {
    TShiftState state;
    state.Shift = step.shift;
    Press(100, 100, TMouseButton::Right, state);
    Release(100, 100, TMouseButton::Right, state);
    EXPECT_EQ(current->Turn, step.turn);
    EXPECT_EQ(engine->tool(), kToolFigure);
  }
  for (int i = 0; i < 8; ++i) {
    Press(100, 100, TMouseButton::Right);
  }
  // The eight plain presses add 8 × 45 = 360: 105 + 360 = 465.
  EXPECT_EQ(current->Turn, 465) << "no wrap at 360 while turning";
  tool->Resize(*engine, 1.1);
  tool->Resize(*engine, 1.1);
  tool->Resize(*engine, 0.9);
  // 1.1 × 1.1 × 0.9 = 1.089 on both axes.
  EXPECT_NEAR(current->ScaleX, 1.089, 1e-5);
  EXPECT_NEAR(current->ScaleY, 1.089, 1e-5);
  EXPECT_TRUE(engine->bandShown());
  Press(100, 100);
  ASSERT_EQ(plan.Count(), 1);
  // A scale of 1.089 is stored as 109 percent.
  EXPECT_EQ(Element(0).Pt(1), P(109, 109));
  EXPECT_EQ(Element(0).Pt(2).X, 465) << "the turn is stored as it was given";
}

TEST_F(FigureToolTest, MultipleCopiesStayAndNudgeThePointer) {
  current->MultipleCopies = true;
  Start();
  Click(30, 30);
  Click(60, 30);
  EXPECT_EQ(plan.Count(), 2);
  EXPECT_EQ(engine->tool(), kToolFigure);
  ASSERT_FALSE(warp.warps.empty());
  // After each copy the pointer is warped one pixel right and down from the click at (60, 30).
  EXPECT_EQ(warp.warps.back(), (PixelPoint{61, 31}));
  EXPECT_TRUE(engine->bandShown()) << "the ghost of the next copy";
  engine->Escape(PixelPoint{70, 30});
  EXPECT_EQ(engine->tool(), engine->defaultTool());
  EXPECT_FALSE(engine->bandShown());
  EXPECT_TRUE(current->MultipleCopies) << "cleared only by a placement that ends the tool";
}

TEST_F(FigureToolTest, ExpansionOnInsertion) {
  struct Case {
    bool multiple;
    const char* leave;  // how the tool ends
    int figuresLeft;
    int expansions;
  };
  const Case cases[] = {
      {false, "click", 0, 1},  // expanded at once
      {true, "escape", 0, 1},  // the copies placed, expanded on leaving
      {true, "double", 0, 1},
  };
  for (const Case& c : cases) {
    plan.FreeAll();
    expanded.clear();
    // A setting of 0 expands the tool's own placements, unlike the setting of 2 used elsewhere.
    expansion = 0;
    // A figure already in the plan is not the tool's to expand.
    TPlnRec old = BlankRecord();
    old.Task = dtUndefined;
    old.BegPt = {400, 400};
    old.Points.pts[0] = {2, 5};
    old.Points.pts[1] = {100, 100};
    old.Layer.Lname.SetBytes("Base Layer");
    plan.Append(std::make_unique<TRecObj>(old));
    current->MultipleCopies = c.multiple;
    Start();
    Click(30, 30);
    if (c.multiple) {
      Click(60, 30);
      if (std::string(c.leave) == "escape") {
        engine->Escape(PixelPoint{70, 30});
      } else {
        engine->DoubleClick(Event(70, 30));
      }
    }
    EXPECT_EQ(engine->tool(), engine->defaultTool()) << c.leave;
    int figuresLeft = 0;
    // Starts at 1 to skip the figure appended before the tool started.
    for (int i = 1; i < plan.Count(); ++i) {
      figuresLeft += Element(i).Task == dtUndefined ? 1 : 0;
    }
    EXPECT_EQ(figuresLeft, c.figuresLeft) << c.leave;
    EXPECT_EQ(Element(0).Task, dtUndefined) << "the figure placed before stays a figure";
    EXPECT_EQ(static_cast<int>(expanded.size()), c.expansions) << c.leave;
    // Each placed figure became its line in the library's colour.
    int lines = 0;
    for (int i = 0; i < plan.Count(); ++i) {
      lines += Element(i).Task == dtLine && Element(i).ln.color == 9 ? 1 : 0;
    }
    // Each placement of the one-line figure becomes one line, so there are two lines when two
    // copies were placed.
    EXPECT_EQ(lines, c.multiple ? 2 : 1) << c.leave;
  }
}

TEST_F(FigureToolTest, ACancelledDialogLeavesTheDefaultTool) {
  // With no dialog answer the tool is never entered and nothing is placed.
  host.dialogAnswer = std::nullopt;
  engine->ToolButtonClick(TToolButton::FigsCMD);
  EXPECT_EQ(engine->tool(), engine->defaultTool());
  EXPECT_EQ(plan.Count(), 0);
}

}  // namespace
}  // namespace plandera::test
