/*
 * Tests PrintPlan and PrintSelection by printing small plans onto a RecordingSurface and reading
 * back the recorded pens and points. Each test builds its plan with test::Add, sets fields of a
 * TRenderContext and passes a ScriptedPrompter that captures any message shown. Besides the
 * output, the tests check that the plan's records keep every byte, that ctx.Printing is false once
 * printing returns, and what was reported about arcs.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "RenderRecords.h"
#include "core/model/SelectedNumList.h"
#include "core/render/ElementDrawers.h"
#include "core/render/PrintPlan.h"
#include "core/render/RecordingSurface.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

using test::Add;
using test::Box;
using test::Line;

// Pen widths of all recorded primitives in drawing order, so one vector comparison checks every
// element at once.
std::vector<int> Widths(const RecordingSurface& s) {
  std::vector<int> widths;
  for (const auto& p : s.primitives()) {
    widths.push_back(p.pen.width);
  }
  return widths;
}

// Compares the serialized bytes from ToBytes, so a change in any byte of a record fails, not only
// a change in a field the test names.
bool SameBytes(const TPlnRec& a, const TPlnRec& b) {
  return ToBytes(a) == ToBytes(b);
}

TEST(PrintPlan, BoldnessMultipliesSolidWidthsOnCopiesOfTheRecords) {
  TRecs plan;
  Add(plan, Line(0, 0, 10, 0, 0, 2));       // 2 x 3
  Add(plan, Line(0, 1, 10, 1, 0, 0));       // 0 counts as 1
  Add(plan, Line(0, 2, 10, 2, 0, 7));       // above 5 counts as 1
  Add(plan, Line(0, 3, 10, 3, 0, 1, 1));    // dashed keeps its width
  Add(plan, Line(0, 4, 10, 4, 0, 5));       // 5 x 3
  Add(plan, Line(0, 5, 10, 5, 0, 4, 2));    // dotted keeps 4
  Add(plan, Box(dtRectangle, 0, 0, 9, 9));  // every type, not only lines
  // Snapshot of every record before printing; comparing it afterwards shows the multiplied widths
  // went only to copies.
  std::vector<TPlnRec> before;
  for (int i = 0; i < plan.Count(); ++i) {
    before.push_back(plan.At(i).Rec);
  }
  TRenderContext ctx;
  ctx.PrintLineBoldness = 3;
  test::ScriptedPrompter prompter;
  RecordingSurface page;
  PrintPlan(plan, page, ctx, prompter);
  // With boldness 3: 2 becomes 6; 0 and 7 count as 1 and become 3; dashed 1 and dotted 4 stay; 5
  // becomes 15; the rectangle's default width 1 becomes 3.
  EXPECT_EQ(Widths(page), (std::vector<int>{6, 3, 3, 1, 15, 4, 3}));
  for (int i = 0; i < plan.Count(); ++i) {
    EXPECT_TRUE(SameBytes(plan.At(i).Rec, before[static_cast<size_t>(i)])) << i;
  }
  EXPECT_FALSE(ctx.Printing);
  // No arc failed, so no message is shown.
  EXPECT_TRUE(prompter.shown().empty());
}

TEST(PrintPlan, BoldnessIsUsedUpToTenAndNotAtAllBelowOne) {
  struct Case {
    int boldness;
    int32_t stored;
    int printed;
  };
  // Rows are boldness, stored width, printed width. Boldness 0 or -2 leaves 4 as stored, yet 300
  // still prints as 100. Boldness 25 acts like 10, so 5 prints 50. Stored 0 or -3 counts as 1
  // before multiplying, giving 10 and 2.
  const Case cases[] = {{0, 4, 4},   {-2, 4, 4},  {0, 300, 100}, {10, 5, 50},
                        {25, 5, 50}, {25, 0, 10}, {2, -3, 2}};
  for (const Case& c : cases) {
    TRecs plan;
    Add(plan, Line(0, 0, 10, 0, 0, c.stored));
    TRenderContext ctx;
    ctx.PrintLineBoldness = c.boldness;
    test::ScriptedPrompter prompter;
    RecordingSurface page;
    PrintPlan(plan, page, ctx, prompter);
    EXPECT_EQ(Widths(page), std::vector<int>{c.printed}) << c.boldness << " " << c.stored;
  }
}

// While the loop runs printing is on; arcs that could not be drawn are counted
// by their drawing and reported once, then the count starts again.
TEST(PrintPlan, InvalidArcsAreReportedOnceAtTheEnd) {
  TElementDrawers drawers;
  bool printingSeen = false;
  // Replaces arc drawing, so the test decides that each of the two arcs fails and can see whether
  // printing was on during the draw.
  drawers.Register(dtArc, [&printingSeen](TDrawCall& call) {
    printingSeen = call.Context.Printing;
    ++call.Context.InvalidArcCount;
  });
  TRecs plan;
  for (int i = 0; i < 2; ++i) {
    TPlnRec arc = Line(0, i, 10, i);
    // Line geometry retagged as an arc so the registered drawer is the one called for it.
    arc.Task = dtArc;
    Add(plan, arc);
  }
  TRenderContext ctx;
  ctx.Drawers = &drawers;
  test::ScriptedPrompter prompter;
  RecordingSurface page;
  PrintPlan(plan, page, ctx, prompter);
  EXPECT_TRUE(printingSeen);
  // Two failures produce exactly one message, and its text carries the total of 2.
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Invalid arcs");
  EXPECT_EQ(
      prompter.last().text,
      "2 arc(s) did not print because the Window's arc coordinate limit was exceeded after scaling to the "
      "printer resolution\n\nYou should delete arcs that do not print, and replace them with smaller arcs.");
  EXPECT_EQ(prompter.last().buttons, Buttons::Ok);
  // The counter is cleared after the report, so a later print starts again from zero.
  EXPECT_EQ(ctx.InvalidArcCount, 0);
  EXPECT_FALSE(ctx.Printing);
}

TEST(PrintSelection, PrintsMovedCopiesOfTheSelectionWithBoldStyledLinesToo) {
  TRecs plan;
  Add(plan, Line(100, 200, 300, 400, 0, 2));
  Add(plan, Line(100, 200, 150, 250, 0, 1, 1));  // dashed: bold here as well
  Add(plan, Box(dtRectangle, 120, 220, 10, 20));
  Add(plan, Line(0, 0, 5, 5));  // not selected
  TSelectedNumList selection;
  // Selection order is 2, 0, 1, and the primitives come out in that order: the rectangle first,
  // then the two lines. Index 9 is past the end of the plan and prints nothing.
  selection.Add(2);
  selection.Add(0);
  selection.Add(1);
  selection.Add(9);  // gone from the plan
  const TPlnRec rectBefore = plan.At(2).Rec;
  TRenderContext ctx;
  ctx.Selection = &selection;
  ctx.PrintLineBoldness = 4;
  test::ScriptedPrompter prompter;
  RecordingSurface page;
  PrintSelection(plan, page, 100, 200, ctx, prompter);
  const auto& p = page.primitives();
  ASSERT_EQ(p.size(), 3u);
  // The rectangle's BegPt (120, 220) minus the offset (100, 200) is (20, 20); adding the relative
  // corners 0..10 and 0..20 gives these four points.
  const std::vector<PixelPoint> corners = {{20, 20}, {30, 20}, {30, 40}, {20, 40}};
  EXPECT_EQ(p[0].points, corners);  // the corners stay relative to the moved BegPt
  EXPECT_EQ(p[1].points, (std::vector<PixelPoint>{{0, 0}, {200, 200}}));
  EXPECT_EQ(p[2].points, (std::vector<PixelPoint>{{0, 0}, {50, 50}}));
  EXPECT_EQ(Widths(page), (std::vector<int>{4, 8, 4}));
  EXPECT_TRUE(SameBytes(plan.At(2).Rec, rectBefore));
  EXPECT_EQ(plan.At(0).Rec.BegPt, (TPoint32{100, 200}));
  EXPECT_FALSE(ctx.Printing);
}

}  // namespace
}  // namespace plandera
