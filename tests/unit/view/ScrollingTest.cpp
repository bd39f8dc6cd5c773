/*
 * Tests the scroll arithmetic of the plan view, which is held to the range a ScrollBoxSize allows,
 * and the check that a plan has elements before it can be moved.
 */
#include <gtest/gtest.h>

#include "ViewPrinters.h"
#include "core/view/MovePlan.h"
#include "core/view/Scrolling.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

const ScrollBoxSize kBox{1200, 1200, 800, 600};  // scrolls up to (400, 600)

TEST(Scrolling, WheelMovesTenPixelsPerNotchWithinTheRange) {
  const struct {
    PixelPoint scroll;
    int notches;
    bool ctrl;
    PixelPoint expected;
  } cases[] = {
      {{100, 100}, 1, false, {100, 90}},      {{100, 100}, -3, false, {100, 130}},
      {{100, 100}, 2, true, {80, 100}},       {{100, 5}, 1, false, {100, 0}},
      {{100, 595}, -1, false, {100, 600}},    {{395, 0}, -1, true, {400, 0}},
      {{0, 0}, -2147483647, false, {0, 600}},
  };
  // A notch is 10 pixels, positive notches scroll up and Ctrl turns them sideways; the result
  // stays within 0..400 by 0..600, even for −2147483647 notches.
  for (const auto& c : cases) {
    EXPECT_EQ(WheelScroll(c.scroll, c.notches, c.ctrl, kBox), c.expected) << c.notches;
  }
  // A client larger than the bitmap leaves no range, so the scroll stays at 0.
  EXPECT_EQ(WheelScroll({0, 0}, -5, false, ScrollBoxSize{1200, 1200, 1500, 1300}), (PixelPoint{}));
}

TEST(Scrolling, EdgesOfTheVisibleArea) {
  const PixelPoint scroll{200, 300};  // visible: x 200..999, y 300..899
  const struct {
    PixelPoint cursor;
    bool scrollWithMouse, ctrl;
    PixelPoint expected;
  } cases[] = {
      {{992, 500}, true, false, {210, 300}},  // within 8 of the right edge
      {{991, 500}, true, false, {200, 300}},
      {{207, 892}, true, false, {190, 310}},  // left and bottom together
      {{992, 500}, false, true, {210, 300}},  // Ctrl reverses the setting
      {{992, 500}, true, true, {200, 300}},
      {{992, 500}, false, false, {200, 300}},
  };
  // A cursor within 8 pixels of an edge moves the view 10 pixels that way, when the setting,
  // reversed by Ctrl, allows it.
  for (const auto& c : cases) {
    EXPECT_EQ(EdgeScroll(c.cursor, scroll, kBox, c.scrollWithMouse, c.ctrl), c.expected)
        << c.cursor.x << "," << c.cursor.y;
  }
  EXPECT_EQ(EdgeScroll({1199, 500}, {400, 0}, kBox, true, false),
            (PixelPoint{400, 0}));  // at the end already

  // A cursor outside the visible area moves the view 40 pixels along each axis it has left; inside
  // the area nothing changes.
  EXPECT_EQ(LeaveImageScroll({1000, 500}, scroll, kBox), (PixelPoint{240, 300}));
  EXPECT_EQ(LeaveImageScroll({199, 299}, scroll, kBox), (PixelPoint{160, 260}));
  EXPECT_EQ(LeaveImageScroll({500, 500}, scroll, kBox), scroll);
}

TEST(MovePlan, NeedsAnElement) {
  test::ScriptedPrompter prompter;
  EXPECT_TRUE(CheckPlanToMove(3, prompter));
  EXPECT_TRUE(prompter.shown().empty());
  // A plan with no elements shows one message and returns false.
  EXPECT_FALSE(CheckPlanToMove(0, prompter));
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "No elements");
  EXPECT_EQ(prompter.last().text, "No Drawing elements to move");
}

}  // namespace
}  // namespace plandera
