/*
 * Checks the two helpers behind stepping through a list of plan entries: ViewAlterTarget turns a
 * step key and the current index into a new index within the plan's count, and
 * ViewAlterElementText formats one numbered entry.
 */
#include <gtest/gtest.h>

#include "core/editing/ViewAlterSteps.h"

namespace plandera {
namespace {

TEST(ViewAlterSteps, StepsStayWithinThePlan) {
  struct Case {
    TViewAlterStep step;
    int current;
    int count;
    int target;
  };
  // Page steps move ten entries and every result is clamped to 0 … count − 1, so 15 pages up to 5
  // but 4 only to 0, and a count of 0 still yields 0.
  const Case cases[] = {
      {TViewAlterStep::Home, 7, 20, 0},      {TViewAlterStep::End, 7, 20, 19},
      {TViewAlterStep::PageUp, 15, 20, 5},   {TViewAlterStep::PageUp, 4, 20, 0},
      {TViewAlterStep::PageDown, 5, 20, 15}, {TViewAlterStep::PageDown, 12, 20, 19},
      {TViewAlterStep::Previous, 3, 20, 2},  {TViewAlterStep::Previous, 0, 20, 0},
      {TViewAlterStep::Next, 3, 20, 4},      {TViewAlterStep::Next, 19, 20, 19},
      {TViewAlterStep::End, 0, 1, 0},        {TViewAlterStep::Next, 5, 3, 2},  // the plan shrank under it
      {TViewAlterStep::End, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ViewAlterTarget(c.step, c.current, c.count), c.target)
        << static_cast<int>(c.step) << " from " << c.current << " of " << c.count;
  }
}

TEST(ViewAlterSteps, ElementTextMarksHiddenLayers) {
  EXPECT_EQ(ViewAlterElementText(12, "Wall", false), " 12:  Wall");
  EXPECT_EQ(ViewAlterElementText(0, "Text", true), " 0: (Invisible) Text");
}

}  // namespace
}  // namespace plandera
