#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "core/editing/Selector.h"
#include "core/plans/PlanSnapshot.h"
#include "core/tools/SelectionTools.h"

namespace plandera {
namespace {

constexpr const char* kActionPrompt = "Choose an action to perform on the selection. Esc to quit.";

// The window's side of the engine's selection hooks, forwarded to the selector as the main
// window does.
class SelectorHost : public TToolHost {
 public:
  explicit SelectorHost(TSelector& selector) : selector_(selector) {}
  int HitTest(PixelPoint p) override { return selector_.FindElementAt(p); }
  void SelectOnly(int index) override {
    selector_.SelectFromRightButton(index);
    selector_.SelectionMade();
  }
  bool HasSelection() override { return selector_.selection().Count() > 0; }
  void UnselectAll() override { selector_.UnselectAll(); }

 private:
  TSelector& selector_;
};

// Two lines 100 pixels apart at the fixture's zoom 4: y = 100 and y = 200, x from 100 to 300.
class SelectionToolsTest : public test::ToolFixture {
 protected:
  SelectionToolsTest() {
    TSelectorEnvironment env;
    env.plan = &plan;
    env.selection = &selection;
    env.snapshot = &snapshot;
    env.surface = &surface;
    env.render = &render;
    env.view = [this] { return HitViewFor(render, nullptr); };
    env.showAlterationBar = [this](const TAlterationBarSetup&) { barShown = true; };
    env.hideAlterationBar = [this] { barShown = false; };
    selector = std::make_unique<TSelector>(env);
    selectorHost = std::make_unique<SelectorHost>(*selector);
    engine->environment().Host = selectorHost.get();
    RegisterSelectionTools(*engine, *selector);
    render.Selection = &selection;
    AddLineRecord(400, 400, 1200, 400);
    AddLineRecord(400, 800, 1200, 800);
  }

  TSelectedNumList selection;
  TPlanSnapshot snapshot;
  std::unique_ptr<TSelector> selector;
  std::unique_ptr<SelectorHost> selectorHost;
  bool barShown = false;
};

TEST_F(SelectionToolsTest, ElementToolClicksWithAndWithoutShift) {
  engine->ToolButtonClick(TToolButton::LineCMD);
  engine->ToolButtonClick(TToolButton::SelElementCMD);
  snap.on = true;  // the element tool never snaps: (200, 101) would land 4 pixels off the line
  const TShiftState shift{.Shift = true};
  struct Step {
    PixelPoint at;
    bool shift;
    std::vector<int> selected;
  };
  const std::vector<Step> steps = {
      {{200, 101}, false, {0}},    // a click selects
      {{200, 200}, true, {0, 1}},  // Shift adds
      {{200, 100}, true, {1}},     // Shift on a selected one removes it
      {{600, 600}, true, {1}},     // Shift on empty space changes nothing
      {{250, 100}, false, {0}},    // a plain click starts again
      {{600, 600}, false, {}},     // a plain click on empty space drops the selection
  };
  for (const Step& step : steps) {
    Click(step.at.x, step.at.y, TMouseButton::Left, step.shift ? shift : TShiftState{});
    EXPECT_EQ(selection.items(), step.selected) << step.at.x << "," << step.at.y;
    EXPECT_EQ(barShown, !step.selected.empty());
  }
  EXPECT_FALSE(selector->SelectedByBox);
  EXPECT_EQ(engine->tool(), kToolSelElement);
  EXPECT_EQ(selector->SearchPoint, (PixelPoint{600, 600}));
}

TEST_F(SelectionToolsTest, ElementToolPromptsAndHighlightsTheHit) {
  engine->ToolButtonClick(TToolButton::SelElementCMD);
  surface.Clear();
  Click(200, 200);
  EXPECT_EQ(engine->prompt(), kActionPrompt);
  // The redraw after the click highlights the selected line last.
  ASSERT_FALSE(surface.primitives().empty());
  const RecordedPrimitive& last = surface.primitives().back();
  EXPECT_EQ(last.pen.color, kHighlightColor);
  EXPECT_EQ(last.points, (std::vector<PixelPoint>{{100, 200}, {300, 200}}));
  // Neither the highlight nor the redraw changes the plan: the next click reuses the grid.
  Click(200, 100);
  EXPECT_EQ(selection.items(), (std::vector<int>{0}));
  EXPECT_EQ(selector->index().builds(), 1);
}

TEST_F(SelectionToolsTest, GroupToolDrawsABandAndSelectsByBox) {
  engine->ToolButtonClick(TToolButton::SelGroupCMD);
  EXPECT_EQ(engine->prompt(), "Click a corner of a box to include elements to be selected.");
  Click(50, 50);
  EXPECT_EQ(engine->prompt(), "Click the opposite corner. Esc to quit.");
  EXPECT_TRUE(engine->inProgress());
  surface.Clear();
  MoveTo(350, 150);
  EXPECT_FALSE(InvertingDraws().empty());
  Click(350, 150);
  EXPECT_EQ(selection.items(), (std::vector<int>{0}));
  EXPECT_TRUE(selector->SelectedByBox);
  EXPECT_TRUE(barShown);
  EXPECT_EQ(engine->prompt(), kActionPrompt);
  EXPECT_FALSE(engine->inProgress());
  // A Shift box adds the second line; an empty box without Shift drops everything.
  Click(50, 150, TMouseButton::Left, {.Shift = true});
  Click(350, 250, TMouseButton::Left, {.Shift = true});
  EXPECT_EQ(selection.items(), (std::vector<int>{0, 1}));
  Click(500, 500);
  Click(600, 600);
  EXPECT_TRUE(selection.items().empty());
  EXPECT_EQ(engine->prompt(), "Click a corner to start a box around the elements you want to select.");
}

TEST_F(SelectionToolsTest, RightClickAndEscEndTheSelectionInBothTools) {
  // A conventional right press on empty space opens the image menu instead, so the tools'
  // own right click is reached with traditional usage (and by Esc in both).
  engine->options().TraditionalRightButton = true;
  for (TToolButton button : {TToolButton::SelElementCMD, TToolButton::SelGroupCMD}) {
    for (bool esc : {false, true}) {
      engine->ToolButtonClick(TToolButton::LineCMD);
      engine->ToolButtonClick(button);
      selector->SelectOnly(1);
      selector->SelectionMade();
      if (esc) {
        engine->Escape({10, 10});
      } else {
        Click(10, 10, TMouseButton::Right);
      }
      EXPECT_TRUE(selection.items().empty());
      EXPECT_FALSE(barShown);
      EXPECT_EQ(engine->tool(), kLineTool) << "back to the tool used before selecting";
      EXPECT_EQ(engine->pressedButton(), TToolButton::LineCMD);
      EXPECT_EQ(engine->cursor(), TToolCursor::Drawing);
    }
  }
}

TEST_F(SelectionToolsTest, RightButtonSelectionInBothUsages) {
  engine->ToolButtonClick(TToolButton::LineCMD);
  TPressResult result = Press(200, 200, TMouseButton::Right);
  Release(200, 200, TMouseButton::Right);
  EXPECT_EQ(result.Outcome, TPressOutcome::SelectionMenu);
  EXPECT_EQ(result.Element, 1);
  EXPECT_EQ(result.MenuAt, (PixelPoint{220, 220}));
  EXPECT_EQ(selection.items(), (std::vector<int>{1}));
  EXPECT_TRUE(barShown);
  EXPECT_EQ(engine->tool(), kToolSelElement);

  // Traditional usage: the right click always goes to the active tool.
  EndSelection(*engine, *selector);
  engine->options().TraditionalRightButton = true;
  engine->ToolButtonClick(TToolButton::LineCMD);
  result = Press(200, 200, TMouseButton::Right);
  Release(200, 200, TMouseButton::Right);
  EXPECT_EQ(result.Outcome, TPressOutcome::Handled);
  EXPECT_TRUE(selection.items().empty());
  EXPECT_EQ(engine->tool(), kLineTool);
}

}  // namespace
}  // namespace plandera
