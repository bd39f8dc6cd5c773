/*
 * Tests TPRecs, the list of open plans that keeps one redo list for each plan, and the free
 * function SamePlanPath. Each test builds a PlansFixture. Its fileName, units, view, snap and
 * selection fields are the current-plan context that TPRecs reads and writes, so StoreViewState
 * and RestoreViewState move values between that context and a plan's Kept fields. The tests cover
 * the start-up empty state, adding and closing plans, matching plan names against paths on disk,
 * and the modified flags.
 */
#include <gtest/gtest.h>

#include "PlansTestSupport.h"
#include "core/plans/KeptView.h"
#include "core/plans/PlanPath.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

using test::Draw;
using test::PlansFixture;

TEST(PRecsTest, StartsInTheEmptyStateNamedUnnamedPlanZero) {
  PlansFixture f;
  EXPECT_EQ(f.plans.Count(), 1);
  EXPECT_EQ(f.plans.RedoLists().Count(), 1);
  EXPECT_TRUE(f.plans.IsEmptyState());
  // At start-up plan 0 is already named, and the counter has already moved on to 1.
  EXPECT_EQ(f.plans.PlanName(0), "Unnamed Plan 0");
  EXPECT_EQ(f.fileName, "Unnamed Plan 0");
  EXPECT_EQ(f.plans.counter(), 1);
  // An index past the last plan gives an empty name rather than failing.
  EXPECT_EQ(f.plans.PlanName(7), "");
  // A plan with elements, or with a drawing area, is no longer the empty state.
  Draw(f.plans.Current(), dtLine);
  EXPECT_FALSE(f.plans.IsEmptyState());
  f.plans.Current().FreeAll();
  // A drawing area alone, with no elements, is enough to leave the empty state.
  f.plans.Current().DrawArea = 32;
  EXPECT_FALSE(f.plans.IsEmptyState());
}

TEST(PRecsTest, AddAndCloseKeepTheRedoListsInStep) {
  PlansFixture f;
  f.plans.Current().DrawArea = 32;
  // AddPlan returns the new plan's index, here 1 and then 2.
  const int second = f.plans.AddPlan();
  const int third = f.plans.AddPlan();
  ASSERT_EQ(third, 2);
  // Each plan's redo list holds that plan's undone element.
  for (int i = 0; i < 3; ++i) {
    // Each element's Task equals its plan's index, so FirstTask shows which redo list ended up at
    // which position.
    f.plans.RedoLists().At(i).Push(test::MakeElement(static_cast<uint8_t>(i)));
  }
  f.plans.SetCurrentIndex(third);
  // Closing index 1 while index 2 is current moves the third plan down to index 1, and its redo
  // list (task 2) moves with it.
  f.plans.ClosePlan(second);
  ASSERT_EQ(f.plans.Count(), 2);
  ASSERT_EQ(f.plans.RedoLists().Count(), 2);
  EXPECT_EQ(f.plans.CurrentIndex(), 1) << "the current plan keeps being current";
  EXPECT_EQ(test::FirstTask(f.plans.CurrentRedoList()), 2);
  EXPECT_EQ(test::FirstTask(f.plans.RedoLists().At(0)), 0);

  // Closing the current plan makes index 0 current; closing the last leaves a new empty plan.
  f.plans.ClosePlan(1);
  EXPECT_EQ(f.plans.CurrentIndex(), 0);
  // The fresh plan left after closing the only plan has an empty name, unlike the start-up plan's
  // "Unnamed Plan 0".
  f.plans.ClosePlan(0);
  EXPECT_EQ(f.plans.Count(), 1);
  EXPECT_EQ(f.plans.RedoLists().Count(), 1);
  EXPECT_TRUE(f.plans.CurrentRedoList().Empty());
  EXPECT_TRUE(f.plans.IsEmptyState());
  EXPECT_EQ(f.plans.PlanName(0), "");
  f.plans.ClosePlan(5);  // an invalid index changes nothing
  EXPECT_EQ(f.plans.Count(), 1);
}

TEST(PRecsTest, FindPlanComparesPathsOnDiskAndTheLastMatchWins) {
  test::TempDir dir;
  PlansFixture f;
  const std::string path = (dir / "house.pln").string();
  // This names the same file as path, reached through ".." from a subfolder.
  const std::string same = (dir / "sub" / ".." / "house.pln").string();
  f.plans.SetPlanName(0, path);
  f.plans.SetPlanName(f.plans.AddPlan(), "Unnamed Plan 4");
  f.plans.SetPlanName(f.plans.AddPlan(), same);
  // Plans 0 and 2 both name the same file, and the later one, index 2, is returned.
  EXPECT_EQ(f.plans.FindPlan(path), 2);
  // Unnamed plan names match as plain strings.
  EXPECT_EQ(f.plans.FindPlan("Unnamed Plan 4"), 1);
  EXPECT_EQ(f.plans.FindPlan((dir / "HOUSE.pln").string()), -1) << "paths on disk differ by case";
  EXPECT_EQ(f.plans.FindPlan("house.pln"), -1);
  // Plan 2 names the same file, so the path counts as used by a plan other than 0; after plan 2 is
  // renamed, only plan 0 holds it.
  EXPECT_TRUE(f.plans.UsedByOtherPlan(path, 0));
  f.plans.SetPlanName(2, "elsewhere");
  EXPECT_FALSE(f.plans.UsedByOtherPlan(path, 0));
  EXPECT_TRUE(f.plans.UsedByOtherPlan(path, 1));
}

TEST(PRecsTest, ModifiedFlagsPerPlanAndAnyModified) {
  PlansFixture f;
  const int second = f.plans.AddPlan();
  EXPECT_FALSE(f.plans.AnyModified());
  f.plans.At(second).Modified = true;
  EXPECT_TRUE(f.plans.IsModified(second));
  EXPECT_FALSE(f.plans.IsModified(0));
  // An out-of-range index reads as not modified.
  EXPECT_FALSE(f.plans.IsModified(9));
  EXPECT_TRUE(f.plans.AnyModified());
  EXPECT_EQ(f.plans.Plans().size(), 2u);
}

TEST(PRecsTest, KeptViewStateTravelsWithItsPlanAcrossModes) {
  PlansFixture f;
  // Plan 0: USA, 64 drawing area, scrolled, grid on with a USA distance of 18.
  f.fileName = "/plans/usa.pln";
  // This sets the view to a drawing area of 64 and a zoom-out of 128, which are checked again
  // after the restore.
  ShowDrawingArea(f.view, f.units, 64, 128);
  f.view.Scroll = {300, 40};
  f.snap.GridOn = true;
  f.snap.Distance = 18;
  // StoreViewState copies the context into plan 0's Kept fields, including the file name.
  f.plans.StoreViewState(0);

  // Plan 1: metric, 50 drawing area, grid off with a metric distance of 7.
  const int metric = f.plans.AddPlan();
  // Mode 1 is metric: units per inch become 25, where USA mode has 32.
  ApplyKeptMode(f.units, f.view, 1);
  f.fileName = "/plans/metric.pln";
  ShowDrawingArea(f.view, f.units, 50, 100);
  f.view.Scroll = {10, 20};
  f.snap.GridOn = false;
  f.snap.MetricDistance = 7;
  f.plans.StoreViewState(metric);
  EXPECT_EQ(f.plans.PlanName(metric), "/plans/metric.pln");
  // The kept snap distance is the one for the plan's own mode, so the metric 7 is kept rather than
  // the USA 18.
  EXPECT_EQ(f.plans.At(metric).KeptSnapDistance, 7);

  // Restoring also switches the mode back, so the units, the view table and the USA snap distance
  // return together.
  f.plans.RestoreViewState(0);
  EXPECT_EQ(f.fileName, "/plans/usa.pln");
  EXPECT_FALSE(f.units.metric());
  EXPECT_EQ(f.units.UnitsPerInch, 32);
  EXPECT_EQ(f.view.DrawingArea, 64);
  EXPECT_EQ(f.view.ZoomOut, 128);
  // After a restore Zoom equals the drawing area, as here 64 and, in the next test, 32.
  EXPECT_EQ(f.view.Zoom, 64);
  EXPECT_EQ(f.view.Scroll, (PixelPoint{300, 40}));
  EXPECT_TRUE(f.snap.GridOn);
  EXPECT_EQ(f.snap.Distance, 18);
  EXPECT_EQ(f.view.Table.Entry(5).Value, 32) << "the USA table is back";

  f.plans.RestoreViewState(metric);
  EXPECT_TRUE(f.units.metric());
  EXPECT_EQ(f.units.UnitsPerInch, 25);
  EXPECT_EQ(f.view.DrawingArea, 50);
  EXPECT_EQ(f.view.Scroll, (PixelPoint{10, 20}));
  EXPECT_FALSE(f.snap.GridOn);
  EXPECT_EQ(f.snap.MetricDistance, 7);
  EXPECT_EQ(f.snap.Distance, 18) << "the other mode's distance is not touched";
}

TEST(PRecsTest, RestoringDamagedKeptValuesFallsBackToTheDefaultArea) {
  PlansFixture f;
  TRecs& plan = f.plans.Current();
  plan.KeptDrawArea = 0;  // a plan that never kept a view
  plan.KeptZoomOut = 12345;
  plan.KeptHScroll = -5;
  plan.KeptSnapDistance = 0;
  f.snap.Distance = 12;
  // Each bad kept value falls back: area 32 with zoom-out 64, a negative scroll becomes 0, and a
  // kept snap distance of 0 leaves the current 12 unchanged.
  f.plans.RestoreViewState(0);
  EXPECT_EQ(f.view.DrawingArea, 32);
  EXPECT_EQ(f.view.ZoomOut, 64);
  EXPECT_EQ(f.view.Zoom, 32);
  EXPECT_EQ(f.view.Scroll.x, 0);
  EXPECT_EQ(f.snap.Distance, 12);
}

TEST(PRecsTest, SamePlanPathRules) {
  test::TempDir dir;
  const std::string file = (dir / "a.pln").string();
  struct Case {
    std::string a;
    std::string b;
    bool same;
  };
  // Files compare after "." and ".." are resolved, but case still counts; a relative name never
  // matches an absolute one; an empty name matches nothing, not even another empty name.
  const Case cases[] = {
      {"Unnamed Plan 1", "Unnamed Plan 1", true},
      {"Unnamed Plan 1", "Unnamed Plan 2", false},
      {file, (dir / "." / "a.pln").string(), true},
      {file, (dir / "x" / ".." / "a.pln").string(), true},
      {file, (dir / "A.pln").string(), false},
      {"a.pln", file, false},
      {"", file, false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SamePlanPath(c.a, c.b), c.same) << c.a << " / " << c.b;
  }
}

}  // namespace
}  // namespace plandera
