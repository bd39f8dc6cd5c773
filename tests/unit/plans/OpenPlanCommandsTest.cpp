/*
 * Tests the open-plan commands through PlansFixture. Its window logs each call it receives and
 * answers the drawing-area dialog, Save As and plan loading from settable fields, while a
 * ScriptedPrompter answers the questions. New, Open, Close and SwitchTo move between plans. Each
 * plan keeps its own redo list, drawing area, scroll and unit mode, and gets them back when it
 * becomes current again. The empty state is a single unused plan list: the next New or Open reuses
 * it, and a failed Open or the last Close returns to it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlansTestSupport.h"
#include "core/plans/KeptView.h"

namespace plandera {
namespace {

using test::Draw;
using test::PlansFixture;
using test::Tasks;

// Index of the first log entry equal to entry, or -1, so tests can compare the order of window
// calls and check that a call is absent.
int Position(const std::vector<std::string>& log, const std::string& entry) {
  auto it = std::find(log.begin(), log.end(), entry);
  return it == log.end() ? -1 : static_cast<int>(it - log.begin());
}

TEST(OpenPlanCommandsTest, NewNumbersUnnamedPlansOneAfterTheOther) {
  PlansFixture f;
  f.NewPlan();
  EXPECT_EQ(f.plans.Count(), 1) << "the empty-state plan list is reused";
  EXPECT_EQ(f.window.log.front(), "drawing area (only plan empty)");
  EXPECT_FALSE(f.plans.IsEmptyState());

  f.window.drawingArea = 6;  // 64, zoom-out 96
  f.NewPlan();
  ASSERT_EQ(f.plans.Count(), 2);
  EXPECT_EQ(f.plans.PlanName(0), "Unnamed Plan 1");
  EXPECT_EQ(f.plans.PlanName(1), "Unnamed Plan 2");
  EXPECT_EQ(f.plans.CurrentIndex(), 1);
  EXPECT_EQ(f.fileName, "Unnamed Plan 2");
  // Each plan has its own redo list, so two plans give two.
  EXPECT_EQ(f.plans.RedoLists().Count(), 2);
  const TRecs& plan = f.plans.Current();
  EXPECT_EQ(plan.DrawArea, 64);
  EXPECT_EQ(plan.ZoomOut, 96);
  // KeptDrawArea lets a plan be shown with its own drawing area after a switch; plan 0, made with
  // the fixture's default, comes back at 32.
  EXPECT_EQ(plan.KeptDrawArea, 64);
  EXPECT_EQ(f.view.Zoom, 64);
  EXPECT_EQ(plan.Layers().ActiveName(), "Base Layer");
  EXPECT_FALSE(plan.Modified);

  // The outgoing plan kept its own drawing area and is shown with it again.
  ASSERT_TRUE(f.commands.SwitchTo(0));
  EXPECT_EQ(f.view.DrawingArea, 32);
  EXPECT_EQ(f.fileName, "Unnamed Plan 1");
}

TEST(OpenPlanCommandsTest, AModeChosenInTheDrawingAreaDialogBelongsToTheNewPlanOnly) {
  PlansFixture f;
  f.NewPlan();
  // The hook switches the units to metric while the dialog is open, and the new plan takes the
  // mode in force when it closes.
  f.window.whileChoosingArea = [&f] { ApplyKeptMode(f.units, f.view, 1); };
  f.window.drawingArea = 4;  // metric 50
  f.NewPlan();
  EXPECT_EQ(f.plans.Current().KeptMetricMode, 1);
  EXPECT_EQ(f.plans.Current().DrawArea, 50);
  EXPECT_EQ(f.view.Zoom, 50);
  f.window.whileChoosingArea = nullptr;
  ASSERT_TRUE(f.commands.SwitchTo(0));
  // Switching back restores plan 0's own mode 0 and drawing area 32, so the metric choice stayed
  // with the new plan.
  EXPECT_FALSE(f.units.metric());
  EXPECT_EQ(f.plans.At(0).KeptMetricMode, 0);
  EXPECT_EQ(f.view.DrawingArea, 32);
}

TEST(OpenPlanCommandsTest, NewNotConfirmedChangesNothing) {
  PlansFixture f;
  f.NewPlan();
  Draw(f.plans.Current(), dtLine);
  f.selection.Add(0);
  // With no drawing-area choice the dialog counts as cancelled.
  f.window.drawingArea.reset();
  EXPECT_FALSE(f.commands.New());
  EXPECT_EQ(f.plans.Count(), 1);
  EXPECT_EQ(f.plans.Current().Count(), 1);
  EXPECT_EQ(f.selection.Count(), 1);
  // counter holds the number for the next unnamed plan; the cancelled New used none, so it is
  // still 2.
  EXPECT_EQ(f.plans.counter(), 2);
}

TEST(OpenPlanCommandsTest, NewEndsToolAndSelectionAndStartsAnEmptyRedoList) {
  PlansFixture f;
  f.NewPlan();
  Draw(f.plans.Current(), dtLine);
  Draw(f.plans.Current(), dtWall);
  // Undoing the wall leaves it in plan 0's redo list.
  f.commands.Undo();
  f.selection.Add(0);
  f.window.log.clear();
  f.NewPlan();
  EXPECT_EQ(f.selection.Count(), 0);
  EXPECT_LT(Position(f.window.log, "end tool"), Position(f.window.log, "show plan"));
  EXPECT_GE(Position(f.window.log, "window menu"), 0);
  // The new plan starts with an empty redo list, so both captions are disabled and name no
  // element.
  EXPECT_EQ(f.commands.RedoMenuCaption(), (MenuCaption{"&Redo   ", false}));
  EXPECT_EQ(f.commands.UndoMenuCaption(), (MenuCaption{"&Undo   ", false}));
  // The first plan keeps its own redo list.
  ASSERT_TRUE(f.commands.SwitchTo(0));
  EXPECT_EQ(f.commands.RedoMenuCaption(), (MenuCaption{"&Redo   Wall", true}));
}

TEST(OpenPlanCommandsTest, ClosingTheOnlyPlanReturnsToTheEmptyStateAndNewReusesIt) {
  PlansFixture f;
  f.NewPlan();
  Draw(f.plans.Current(), dtLine);
  Draw(f.plans.Current(), dtWall);
  f.commands.Undo();
  f.plans.Current().Modified = false;
  // A scroll that Close must reset, along with the file name and redo list.
  f.view.Scroll = {120, 80};

  EXPECT_EQ(f.commands.Close(), CloseResult::Closed);
  EXPECT_TRUE(f.prompter.shown().empty()) << "an unmodified plan closes without a question";
  EXPECT_TRUE(f.plans.IsEmptyState());
  EXPECT_EQ(f.fileName, "");
  EXPECT_EQ(f.view.Scroll, (PixelPoint{0, 0}));
  EXPECT_TRUE(f.plans.CurrentRedoList().Empty());
  EXPECT_GE(Position(f.window.log, "show empty state"), 0);
  EXPECT_TRUE(f.commands.WindowMenu().empty());
  EXPECT_EQ(f.commands.Close(), CloseResult::NoPlan);
  EXPECT_EQ(f.commands.Undo(), UndoResult::Nothing);

  f.NewPlan();
  // The empty state is reused, giving one plan, but the counter carries on, so this plan is named
  // Unnamed Plan 2.
  EXPECT_EQ(f.plans.Count(), 1);
  EXPECT_EQ(f.plans.PlanName(0), "Unnamed Plan 2");
}

TEST(OpenPlanCommandsTest, CloseQuestionAndSaveAsDecideWhetherThePlanCloses) {
  struct Case {
    const char* what;
    Answer answer;
    bool saveSucceeds;
    CloseResult result;
    bool saveAsRuns;
  };
  const Case cases[] = {
      {"Cancel", Answer::Cancel, false, CloseResult::Cancelled, false},
      {"Yes, save cancelled or failed", Answer::Yes, false, CloseResult::NotSaved, true},
      {"Yes, saved", Answer::Yes, true, CloseResult::Closed, true},
      {"No", Answer::No, false, CloseResult::Closed, false},
  };
  for (const Case& c : cases) {
    PlansFixture f;
    f.NewPlan();
    // Two plans, so closing the second leaves Unnamed Plan 1 current rather than the empty state.
    f.NewPlan();
    Draw(f.plans.Current(), dtWall);
    f.prompter.QueueAnswer(c.answer);
    // On success, Save As names the plan and clears Modified. The table shows that only a
    // successful save lets the close finish; a failed one leaves both plans open.
    f.window.saveAs = [&](TRecs& plan) {
      if (c.saveSucceeds) {
        plan.FileName = "/plans/saved.pln";
        plan.Modified = false;
      }
      return c.saveSucceeds;
    };
    EXPECT_EQ(f.commands.Close(), c.result) << c.what;
    ASSERT_EQ(f.prompter.shown().size(), 1u) << c.what;
    EXPECT_EQ(f.prompter.last().heading, "Save current plan?");
    EXPECT_EQ(f.prompter.last().text, "Save current plan first?");
    EXPECT_EQ(f.prompter.last().buttons, Buttons::YesNoCancel);
    EXPECT_EQ(Position(f.window.log, "save as") >= 0, c.saveAsRuns) << c.what;
    if (c.result == CloseResult::Closed) {
      EXPECT_EQ(f.plans.Count(), 1) << c.what;
      EXPECT_EQ(f.plans.PlanName(0), "Unnamed Plan 1") << c.what;
      EXPECT_EQ(f.fileName, "Unnamed Plan 1") << c.what;
    } else {
      EXPECT_EQ(f.plans.Count(), 2) << c.what;
      EXPECT_EQ(f.plans.CurrentIndex(), 1) << c.what;
      EXPECT_EQ(f.plans.Current().Count(), 1) << c.what;
      EXPECT_TRUE(f.plans.Current().Modified) << c.what;
    }
  }
}

TEST(OpenPlanCommandsTest, CloseActsOnTheCurrentPlanNotOnItsName) {
  PlansFixture f;
  f.NewPlan();
  f.NewPlan();
  Draw(f.plans.Current(), dtText);
  f.plans.Current().Modified = false;
  // Both plans carry the same name; a lookup by name would find the other one.
  f.plans.SetPlanName(0, "/plans/same.pln");
  f.plans.SetPlanName(1, "/plans/same.pln");
  // Plan 0, which is empty, is closed, leaving plan 1 with its text element.
  ASSERT_TRUE(f.commands.SwitchTo(0));
  EXPECT_EQ(f.commands.Close(), CloseResult::Closed);
  ASSERT_EQ(f.plans.Count(), 1);
  EXPECT_EQ(Tasks(f.plans.Current()), (std::vector<int>{dtText}));
}

TEST(OpenPlanCommandsTest, CloseShowsPlanZeroWithItsKeptMode) {
  PlansFixture f;
  // The second argument is the unit mode the fixture's load reports; the units checks below show
  // that mode 1 is metric.
  f.LoadsElements(2, 1);
  ASSERT_EQ(f.commands.Open("/plans/metric.pln"), OpenResult::Loaded);
  f.LoadsElements(3, 0);
  ASSERT_EQ(f.commands.Open("/plans/usa.pln"), OpenResult::Loaded);
  EXPECT_FALSE(f.units.metric());
  EXPECT_EQ(f.commands.Close(), CloseResult::Closed);
  EXPECT_EQ(f.plans.CurrentIndex(), 0);
  EXPECT_EQ(f.fileName, "/plans/metric.pln");
  EXPECT_TRUE(f.units.metric());
  // Closing the USA plan shows plan 0 with its stored metric mode and drawing area 50.
  EXPECT_EQ(f.view.DrawingArea, 50);
}

TEST(OpenPlanCommandsTest, SwitchingEndsTheSelectionAndKeepsEachPlansView) {
  PlansFixture f;
  f.NewPlan();
  f.view.Scroll = {200, 100};
  f.NewPlan();
  f.selection.Add(0);
  f.window.log.clear();
  ASSERT_TRUE(f.commands.SwitchTo(0));
  EXPECT_EQ(f.selection.Count(), 0);
  // Plan 0 gets back the scroll it had when plan 1 was made; plan 1 stored its own scroll, 0, as
  // it was left.
  EXPECT_EQ(f.view.Scroll, (PixelPoint{200, 100}));
  // A switch makes exactly these window calls, in this order.
  EXPECT_EQ(f.window.log, (std::vector<std::string>{"end tool", "show plan", "window menu", "layer dialog"}));
  EXPECT_EQ(f.plans.At(1).KeptHScroll, 0);
  // Indices outside 0 to Count() − 1 are refused, and the current plan does not change.
  EXPECT_FALSE(f.commands.SwitchTo(2));
  EXPECT_FALSE(f.commands.SwitchTo(-1));
  EXPECT_EQ(f.plans.CurrentIndex(), 0);
}

TEST(OpenPlanCommandsTest, OpenUsesTheEmptyPlanListOrANewOne) {
  PlansFixture f;
  f.LoadsElements(2);
  EXPECT_EQ(f.commands.Open("/plans/a.pln"), OpenResult::Loaded);
  EXPECT_EQ(f.plans.Count(), 1);
  EXPECT_EQ(f.fileName, "/plans/a.pln");
  EXPECT_EQ(f.plans.PlanName(0), "/plans/a.pln");
  EXPECT_EQ(f.view.DrawingArea, 64);
  EXPECT_EQ(f.view.ZoomOut, 128);
  EXPECT_EQ(f.plans.Current().KeptDrawArea, 64);

  f.LoadsElements(3);
  EXPECT_EQ(f.commands.Open("/plans/b.pln"), OpenResult::Loaded);
  ASSERT_EQ(f.plans.Count(), 2);
  EXPECT_EQ(f.plans.CurrentIndex(), 1);
  EXPECT_EQ(f.plans.Current().Count(), 3);
  // A second open adds a plan list, with its own redo list, after the first.
  EXPECT_EQ(f.plans.RedoLists().Count(), 2);
  EXPECT_EQ(f.plans.counter(), 1) << "opened plans take no number";
  EXPECT_EQ(f.plans.PlanName(0), "/plans/a.pln");
}

TEST(OpenPlanCommandsTest, OpeningTheSameFileTwiceOffersThreeChoices) {
  // Choice 0 switches, choice 1 reloads from disk and choice 2 cancels, as the three blocks show.
  const std::string path = "/plans/house.pln";
  // Switch: no load, the open copy becomes current.
  {
    PlansFixture f;
    f.LoadsElements(2);
    ASSERT_EQ(f.commands.Open(path), OpenResult::Loaded);
    f.NewPlan();
    f.prompter.QueueChoice(0);
    f.window.log.clear();
    EXPECT_EQ(f.commands.Open(path), OpenResult::Switched);
    EXPECT_EQ(f.prompter.last().heading, "Plan is already loaded");
    EXPECT_EQ(f.prompter.last().kind, "choose");
    // No load call is logged, so the open copy is shown as it stands.
    EXPECT_EQ(Position(f.window.log, "load " + path), -1);
    EXPECT_EQ(f.plans.Count(), 2);
    EXPECT_EQ(f.plans.CurrentIndex(), 0);
    EXPECT_EQ(f.fileName, path);
  }
  // Cancel: nothing changes.
  {
    PlansFixture f;
    f.LoadsElements(2);
    ASSERT_EQ(f.commands.Open(path), OpenResult::Loaded);
    f.NewPlan();
    f.prompter.QueueChoice(2);
    EXPECT_EQ(f.commands.Open(path), OpenResult::Cancelled);
    EXPECT_EQ(f.plans.Count(), 2);
    EXPECT_EQ(f.plans.CurrentIndex(), 1);
  }
  // Load from Disk: one copy stays open, read again from disk.
  {
    PlansFixture f;
    f.LoadsElements(2);
    ASSERT_EQ(f.commands.Open(path), OpenResult::Loaded);
    f.NewPlan();
    f.LoadsElements(5);
    f.prompter.QueueChoice(1);
    EXPECT_EQ(f.commands.Open(path), OpenResult::Loaded);
    ASSERT_EQ(f.plans.Count(), 2);
    // The old entry is dropped and the fresh copy added at the end. The unnamed plan moves to
    // index 0, and the reloaded plan with five elements becomes current.
    EXPECT_EQ(f.plans.FindPlan(path), f.plans.CurrentIndex());
    EXPECT_EQ(f.plans.Current().Count(), 5);
    EXPECT_EQ(f.plans.PlanName(0), "Unnamed Plan 1");
  }
}

TEST(OpenPlanCommandsTest, LoadFromDiskAsksBeforeDiscardingUnsavedChanges) {
  const std::string path = "/plans/house.pln";
  for (Answer answer : {Answer::Cancel, Answer::Yes}) {
    PlansFixture f;
    f.LoadsElements(2);
    ASSERT_EQ(f.commands.Open(path), OpenResult::Loaded);
    // The door gives the open copy three elements and sets Modified.
    Draw(f.plans.Current(), dtDoor);
    f.prompter.QueueChoice(1);
    f.prompter.QueueAnswer(answer);
    // Load from Disk is chosen first, then the discard question is answered.
    const OpenResult result = f.commands.Open(path);
    EXPECT_EQ(f.prompter.last().heading, "Discard unsaved changes?");
    EXPECT_EQ(f.prompter.last().buttons, Buttons::YesCancel);
    ASSERT_EQ(f.plans.Count(), 1);
    if (answer == Answer::Yes) {
      EXPECT_EQ(result, OpenResult::Loaded);
      // Yes reloads the two elements set up by LoadsElements(2) and clears Modified; Cancel keeps
      // the edited three.
      EXPECT_EQ(f.plans.Current().Count(), 2);
      EXPECT_FALSE(f.plans.Current().Modified);
    } else {
      EXPECT_EQ(result, OpenResult::Cancelled);
      EXPECT_EQ(f.plans.Current().Count(), 3);
      EXPECT_TRUE(f.plans.Current().Modified);
    }
  }
}

TEST(OpenPlanCommandsTest, FailedOpenRemovesItsPlanListAndReturnsToThePreviousPlan) {
  PlansFixture f;
  f.NewPlan();
  f.view.Scroll = {40, 50};
  f.NewPlan();
  ASSERT_TRUE(f.commands.SwitchTo(0));
  // A load that adds an element and changes DrawArea before failing. None of that survives,
  // because the plan list it used is removed.
  f.window.load = [](TRecs& plan, const std::string&) -> std::optional<uint8_t> {
    Draw(plan, dtLine);  // a load that gave up half way
    plan.DrawArea = 128;
    return std::nullopt;
  };
  EXPECT_EQ(f.commands.Open("/plans/broken.pln"), OpenResult::Failed);
  ASSERT_EQ(f.plans.Count(), 2);
  EXPECT_EQ(f.plans.RedoLists().Count(), 2);
  EXPECT_EQ(f.plans.CurrentIndex(), 0);
  EXPECT_EQ(f.fileName, "Unnamed Plan 1");
  // Plan 0 is shown again with its own scroll.
  EXPECT_EQ(f.view.Scroll, (PixelPoint{40, 50}));
  EXPECT_EQ(f.plans.FindPlan("/plans/broken.pln"), -1);

  // From the empty state the reused plan list goes back to the empty state.
  PlansFixture empty;
  // The same failing load, run on a fixture still in the empty state.
  empty.window.load = f.window.load;
  EXPECT_EQ(empty.commands.Open("/plans/broken.pln"), OpenResult::Failed);
  EXPECT_TRUE(empty.plans.IsEmptyState());
  EXPECT_EQ(empty.fileName, "");
  EXPECT_GE(Position(empty.window.log, "show empty state"), 0);
}

TEST(OpenPlanCommandsTest, APlanDrawnInTheOtherModeIsShownInThatMode) {
  PlansFixture f;
  f.NewPlan();
  f.LoadsElements(1, 1);
  ASSERT_EQ(f.commands.Open("/plans/metric.pln"), OpenResult::Loaded);
  EXPECT_TRUE(f.units.metric());
  EXPECT_EQ(f.units.UnitsPerInch, 25);
  EXPECT_EQ(f.view.DrawingArea, 50);
  EXPECT_EQ(f.plans.Current().KeptMetricMode, 1);
  EXPECT_GE(
      Position(f.window.log,
               "prompt: This plan was drawn in Metric Mode: Metric Mode is in force while it is current"),
      0);
  ASSERT_TRUE(f.commands.SwitchTo(0));
  // Making plan 0 current again brings back USA mode and drawing area 32.
  EXPECT_FALSE(f.units.metric());
  EXPECT_EQ(f.view.DrawingArea, 32);

  // A plan in the current mode says nothing.
  f.window.log.clear();
  f.LoadsElements(1, 0);
  ASSERT_EQ(f.commands.Open("/plans/usa.pln"), OpenResult::Loaded);
  for (const std::string& entry : f.window.log) {
    // rfind from position 0 tests for a "prompt" prefix, so no message of any kind may be logged.
    EXPECT_EQ(entry.rfind("prompt", 0), std::string::npos) << entry;
  }
}

TEST(OpenPlanCommandsTest, UndoAndRedoWorkOnTheCurrentPlansOwnRedoList) {
  PlansFixture f;
  f.NewPlan();
  Draw(f.plans.Current(), dtLine);
  Draw(f.plans.Current(), dtWall);
  EXPECT_EQ(f.commands.Undo(), UndoResult::Done);
  EXPECT_EQ(f.window.log.back(), "undone");
  f.NewPlan();
  // The new plan's redo list is empty, even though plan 0 still holds the undone wall.
  EXPECT_EQ(f.commands.Redo(), UndoResult::Nothing);
  ASSERT_TRUE(f.commands.SwitchTo(0));
  EXPECT_EQ(f.commands.Redo(), UndoResult::Done);
  EXPECT_EQ(f.window.log.back(), "redone");
  // Redo in plan 0 brings the wall back after the line.
  EXPECT_EQ(Tasks(f.plans.Current()), (std::vector<int>{dtLine, dtWall}));
}

}  // namespace
}  // namespace plandera
