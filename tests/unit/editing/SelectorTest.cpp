/*
 * Drives TSelector through a fixture that owns everything its environment points to: the plan, the
 * selection list, the snapshot, a scripted prompter, a recording surface and a render context. The
 * view and selection mode are read through lambdas on each call, so a test can change them after
 * construction. Busy cursor calls, alteration bars shown and bar hides are logged for checking.
 * The tests cover hit testing a click and searching again at one point, box selection in both
 * modes, selection by type or of everything, highlight drawing, one snapshot per selection change,
 * and hidden layers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EditingTestSupport.h"
#include "core/editing/Selector.h"
#include "core/plans/PlanSnapshot.h"
#include "core/render/RecordingSurface.h"
#include "core/render/RenderContext.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

using test::Element;
using test::OnLayer;

// A selector over a plan at zoom 1, drawing its highlights on a recording surface.
class SelectorFixture : public ::testing::Test {
 protected:
  SelectorFixture() {
    TSelectorEnvironment env;
    env.plan = &plan;
    env.selection = &selection;
    env.snapshot = &snapshot;
    env.prompts = &prompter;
    env.surface = &surface;
    env.render = &render;
    // These capture this rather than copies, which is why setting view.extent.zoom after the
    // selector is built still takes effect.
    env.view = [this] { return view; };
    env.selectionMode = [this] { return selectionMode; };
    env.busyCursor = [this](bool on) { busy.push_back(on); };
    env.showAlterationBar = [this](const TAlterationBarSetup& bar) { bars.push_back(bar); };
    env.hideAlterationBar = [this] { ++barHidden; };
    selector = std::make_unique<TSelector>(env);
    view.extent.zoom = 1;
  }

  int AddLine(int x1, int y1, int x2, int y2) { return test::Add(plan, Element(dtLine, {x1, y1}, {x2, y2})); }
  int AddRect(int x1, int y1, int x2, int y2) {
    return test::Add(plan, Element(dtRectangle, {x1, y1}, {x2, y2},
                                   {{0, 0}, {x2 - x1, 0}, {x2 - x1, y2 - y1}, {0, y2 - y1}}));
  }
  // Counts only primitives drawn with the highlight pen colour, leaving out primitives drawn in
  // any other colour.
  int HighlightDraws() const {
    int n = 0;
    for (const RecordedPrimitive& p : surface.primitives()) {
      n += p.pen.color == kHighlightColor ? 1 : 0;
    }
    return n;
  }

  TRecs plan;
  TSelectedNumList selection;
  TPlanSnapshot snapshot;
  test::ScriptedPrompter prompter;
  RecordingSurface surface{1200, 1200};
  TRenderContext render;
  THitView view;
  int selectionMode = 0;
  std::vector<bool> busy;
  std::vector<TAlterationBarSetup> bars;
  int barHidden = 0;
  std::unique_ptr<TSelector> selector;
};

TEST_F(SelectorFixture, OverlappingLinesClickThenSearchAgainAndAgain) {
  AddLine(0, 100, 400, 100);
  AddLine(100, 100, 300, 100);
  AddLine(0, 500, 400, 500);
  // The first two lines both cover 200,100 and the lower index is returned. The busy cursor is
  // shown and then hidden once around the search.
  const int hit = selector->FindElementAt({200, 100});
  EXPECT_EQ(hit, 0);  // the element drawn first wins
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  selector->SelectFromRightButton(hit);
  // Searching again goes on from the right-button selection to the next element under SearchPoint
  // and selects it alone.
  EXPECT_EQ(selector->SearchForAnother(), 1);
  EXPECT_EQ(selection.items(), (std::vector<int>{1}));
  EXPECT_EQ(selector->SearchForAnother(), -1);
  EXPECT_EQ(selection.items(), (std::vector<int>{1}));  // a miss keeps the selection
  EXPECT_EQ(selector->SearchPoint, (PixelPoint{200, 100}));
}

TEST_F(SelectorFixture, SearchStartsAgainFromTheTopAfterTheLastElement) {
  AddLine(0, 100, 400, 100);
  AddLine(100, 100, 300, 100);
  selector->FindElementAt({200, 100});
  // Starting from the last element under the point, the search goes round to index 0.
  selector->SelectFromRightButton(1);
  EXPECT_EQ(selector->SearchForAnother(), 0);
}

TEST_F(SelectorFixture, OneSnapshotPerSelectionChange) {
  AddLine(0, 100, 400, 100);
  AddLine(0, 200, 400, 200);
  snapshot.AlteredSinceSnapshot = true;
  // SelectOnly takes the snapshot, which clears AlteredSinceSnapshot.
  selector->SelectOnly(0);
  EXPECT_FALSE(snapshot.AlteredSinceSnapshot);
  // Changed after SelectOnly took the snapshot: SelectionMade must not take it again.
  plan.At(1).Rec.BegPt.X = 777;
  // The snapshot still holds the value from before the edit, so SelectionMade reused SelectOnly's
  // snapshot. It also returns and shows one bar with the selection's common type.
  const TAlterationBarSetup bar = selector->SelectionMade();
  ASSERT_EQ(snapshot.records().size(), 2u);
  EXPECT_EQ(snapshot.records()[1].BegPt.X, 0);
  EXPECT_EQ(bar.commonType, dtLine);
  ASSERT_EQ(bars.size(), 1u);
  // The next change with no SelectOnly before it takes a fresh one.
  selector->SelectionMade();
  EXPECT_EQ(snapshot.records()[1].BegPt.X, 777);
}

TEST_F(SelectorFixture, HighlightDrawsOnlyTheSelectedElements) {
  for (int i = 0; i < 5; ++i) {
    AddLine(0, 100 * i, 400, 100 * i);
  }
  selector->SelectOnly(1);
  // AddToSelection returns false for an element already selected and for an index past the plan's
  // end, so only two highlights are drawn.
  EXPECT_TRUE(selector->AddToSelection(3));
  EXPECT_FALSE(selector->AddToSelection(3));
  EXPECT_FALSE(selector->AddToSelection(99));  // not in the plan
  EXPECT_EQ(HighlightDraws(), 2);
  surface.Clear();
  // MarkSelection redraws every selected element: two primitives for two lines.
  selector->MarkSelection(true);
  EXPECT_EQ(surface.primitives().size(), 2u);
  surface.Clear();
  // The argument is a position in the selection list, not a plan index. Removing position 0 drops
  // element 1 and leaves 3, and the one primitive drawn is not in the highlight colour.
  selector->RemoveFromSelection(0);
  EXPECT_EQ(selection.items(), (std::vector<int>{3}));
  EXPECT_EQ(HighlightDraws(), 0);
  EXPECT_EQ(surface.primitives().size(), 1u);
  selector->EndSelection();
  EXPECT_EQ(selection.Count(), 0);
  // EndSelection empties the selection and hides the alteration bar once.
  EXPECT_EQ(barHidden, 1);
}

TEST_F(SelectorFixture, BoxModesWithElementsCrossingAndTouchingTheBorder) {
  // Against the box 100,100 to 200,200, this line lies wholly inside, the next runs out past x
  // 200, and the rectangle's extent equals the box.
  const int inside = AddLine(120, 120, 180, 180);
  const int crossing = AddLine(150, 150, 260, 150);
  const int touching = AddRect(100, 100, 200, 200);  // its extent is the box itself
  AddLine(300, 300, 400, 400);                       // away from the box
  struct Case {
    int mode;
    std::vector<int> taken;
  };
  // Mode 0 takes elements wholly inside, with the border counting as inside; mode 1 also takes
  // elements that cross it. Results come in plan order.
  for (const Case& c : {Case{0, {inside, touching}}, Case{1, {inside, crossing, touching}}}) {
    selectionMode = c.mode;
    // The corners come bottom-right first, yet they describe the same box.
    EXPECT_EQ(selector->SelectByBox({200, 200}, {100, 100}, false), static_cast<int>(c.taken.size()));
    EXPECT_EQ(selection.items(), c.taken) << "mode " << c.mode;
    EXPECT_TRUE(selector->SelectedByBox);
  }
}

TEST_F(SelectorFixture, ShiftBoxOverSelectedElementsKeepsEachOnce) {
  const int a = AddLine(120, 120, 180, 180);
  const int b = AddLine(130, 130, 170, 130);
  const int far = AddLine(500, 500, 600, 500);
  selector->SelectOnly(far);
  // With Shift the box adds to the existing selection, appending the new elements after far.
  selector->SelectByBox({100, 100}, {200, 200}, true);
  EXPECT_EQ(selection.items(), (std::vector<int>{far, a, b}));
  // Repeating the box returns 0 new elements and adds no duplicates.
  EXPECT_EQ(selector->SelectByBox({100, 100}, {200, 200}, true), 0);
  EXPECT_EQ(selection.items(), (std::vector<int>{far, a, b}));
  // Without Shift the box starts a new selection; an empty box leaves nothing.
  EXPECT_EQ(selector->SelectByBox({0, 0}, {10, 10}, false), 0);
  EXPECT_EQ(selection.Count(), 0);
}

TEST_F(SelectorFixture, BoxesFollowTheViewOriginAndZoom) {
  // At zoom 4, units 4000 to 4400 are pixels 1000 to 1100. The origin 900 shifts them to screen x
  // 100 to 200 at y 100, inside the box 90–210 by 90–110.
  const int line = AddLine(4000, 4000, 4400, 4000);  // pixels 1000–1100 at zoom 4
  view.extent.zoom = 4;
  view.origin = {900, 900};
  EXPECT_EQ(selector->SelectByBox({90, 90}, {210, 110}, false), 1);
  EXPECT_EQ(selection.items(), (std::vector<int>{line}));
}

TEST_F(SelectorFixture, HiddenLayersAreNeverHitBoxedOrSelected) {
  const int shown = AddLine(0, 100, 400, 100);
  const int hidden = test::Add(plan, OnLayer(Element(dtLine, {0, 100}, {400, 100}), "Attic"));
  plan.Layers().SetVisible("Attic", false);
  // Both lines lie in the same place; limiting the search to the hidden one shows that it is not
  // hit.
  EXPECT_EQ(selector->FindElementAt({200, 100}, hidden, hidden), -1);
  selectionMode = 1;
  selector->SelectByBox({0, 0}, {500, 500}, false);
  EXPECT_EQ(selection.items(), (std::vector<int>{shown}));
  EXPECT_EQ(selector->SelectAllVisible(), 1);
  EXPECT_EQ(selection.items(), (std::vector<int>{shown}));
}

TEST_F(SelectorFixture, SelectAllAndSelectByTypeMessages) {
  EXPECT_EQ(selector->SelectAllVisible(), -1);
  EXPECT_EQ(prompter.last().heading, "No elements");
  EXPECT_EQ(prompter.last().text, "No Drawing elements to select");

  AddLine(0, 0, 10, 10);
  // Row 8 of the type table is the walls row, checked by its text before use.
  const TSelectTypeRow walls = kSelectTypeRows[8];
  ASSERT_STREQ(walls.text, "Walls");
  // With no walls it returns 0, shows a message with an empty heading and selects nothing.
  EXPECT_EQ(selector->SelectByType(walls), 0);
  EXPECT_EQ(prompter.last().heading, "");
  EXPECT_EQ(prompter.last().text, "No Walls to select");
  EXPECT_EQ(selection.Count(), 0);

  std::vector<int> wallIndices;
  for (int i = 0; i < 3; ++i) {
    wallIndices.push_back(
        test::Add(plan, Element(dtWall, {0, 100 * i}, {100, 100 * i}, {{0, 0}, {100, 0}, {100, 6}, {0, 6}})));
  }
  // The three walls are selected in plan order and a summary prompt is shown. The alteration bar
  // offers the wall specs special.
  EXPECT_EQ(selector->SelectByType(walls), 3);
  EXPECT_EQ(prompter.last().heading, "Selection made");
  EXPECT_EQ(prompter.last().text, "3 Walls selected");
  EXPECT_EQ(selection.items(), wallIndices);
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars.back().special->glyph, "WALLSPEC");
  // Selecting all counts every visible element: the line plus three walls.
  EXPECT_EQ(selector->SelectAllVisible(), 4);
}

TEST_F(SelectorFixture, UnselectAllRedrawsThePlanAfterAPicture) {
  AddLine(0, 0, 10, 10);
  const int picture = test::Add(plan, test::PictureElement({100, 100}, {300, 200}, 0));
  selector->SelectOnly(0);
  // UnselectAll returns false after clearing a line and true after clearing a picture, the case
  // the test name ties to redrawing the plan.
  EXPECT_FALSE(selector->UnselectAll());
  selector->SelectOnly(picture);
  EXPECT_TRUE(selector->UnselectAll());
  EXPECT_EQ(selection.Count(), 0);
}

TEST_F(SelectorFixture, TheHourglassComesBackWhenTheSearchFails) {
  AddLine(0, 100, 400, 100);
  bool fail = true;
  // The replacement view getter throws on demand, so a failing search can be tested.
  selector->environment().view = [&]() -> THitView {
    if (fail) {
      throw std::runtime_error("no view");
    }
    return view;
  };
  EXPECT_THROW(selector->FindElementAt({200, 100}), std::runtime_error);
  // The exception still reaches the caller, and the cursor was turned off on the way out.
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  fail = false;
  EXPECT_EQ(selector->FindElementAt({200, 100}), 0);
}

}  // namespace
}  // namespace plandera
