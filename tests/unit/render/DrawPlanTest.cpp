/*
 * Checks DrawPlan, which clears the surface, draws the elements in list order and then draws the
 * selected ones again highlighted, calling the context's hooks along the way. It also checks
 * DrawElementAt and DrawLastElement, which each draw one element. LoggedContext writes each hook
 * call into a log, so a test can compare the order of calls. A TElementDrawers registry supplies
 * drawings that fail or change their record. The Redrawing and RedrawPending flags on the context
 * keep a redraw asked for during another one from nesting.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "RenderRecords.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawPlan.h"
#include "core/render/ElementDrawers.h"
#include "core/render/RecordingSurface.h"

namespace plandera {
namespace {

using test::Add;
using test::Line;

// A context whose hooks write what happens into a log.
struct LoggedContext {
  // The entries appear in the order the hooks fire. The lambdas capture this, so a LoggedContext
  // must stay where it was built for as long as its ctx is used.
  std::vector<std::string> log;
  TRenderContext ctx;
  LoggedContext() {
    ctx.Hooks.AfterClear = [this](TSurface&) { log.push_back("clear"); };
    ctx.Hooks.BusyCursor = [this](bool busy) { log.push_back(busy ? "busy" : "idle"); };
    ctx.Hooks.CrossHairs = [this](bool on) { log.push_back(on ? "hairs on" : "hairs off"); };
    ctx.Hooks.SnapGrid = [this](TSurface&, const PixelRect& clip) {
      // The grid entry records the clip's right and bottom edges, which show the area the grid
      // covered.
      log.push_back("grid " + std::to_string(clip.right) + "x" + std::to_string(clip.bottom));
    };
    ctx.Hooks.QuickText = [this](TSurface&) { log.push_back("quick text"); };
  }
};

int CountKind(const RecordingSurface& s, PrimitiveKind kind) {
  int n = 0;
  for (const auto& p : s.primitives()) {
    n += p.kind == kind ? 1 : 0;
  }
  return n;
}

TEST(DrawPlan, ClearsDrawsInListOrderThenHighlightsTheSelection) {
  TRecs plan;
  Add(plan, Line(0, 0, 10, 0, 9));
  Add(plan, Line(0, 10, 10, 10, 2));
  Add(plan, Line(0, 20, 10, 20, 12));
  TSelectedNumList selection;
  selection.Add(2);
  // Highlighting keeps the selection order: index 2 is drawn before 0, and 7 is passed over.
  selection.Add(7);  // not in the plan: skipped
  selection.Add(0);
  LoggedContext lc;
  lc.ctx.Selection = &selection;
  lc.ctx.DrawingPen = SurfacePen{0x00AA00, 3, psDash, pmCopy};
  RecordingSurface surface;
  surface.SetViewportOrigin(-50, -50);  // left over from a magnified view

  EXPECT_EQ(DrawPlan(plan, surface, lc.ctx), TRedrawResult::Drawn);

  const auto& p = surface.primitives();
  ASSERT_EQ(p.size(), 6u);
  EXPECT_EQ(p[0].kind, PrimitiveKind::FillRect);
  // The viewport origin is still (-50, -50) when the fill runs, so the 1200 by 1200 bitmap spans
  // (50, 50) to (1250, 1250) in logical units. The origin is reset to (0, 0) only after the fill.
  EXPECT_EQ(p[0].rect, (PixelRect{50, 50, 1250, 1250}));  // the whole bitmap, before the origin is reset
  EXPECT_EQ(p[0].brush.color, kWhite);
  EXPECT_EQ(p[0].brush.style, bsSolid);
  // Stored colours 9, 2 and 12 give 0x0000FF, 0x008000 and 0xFF0000.
  EXPECT_EQ(p[1].pen.color, 0x0000FFu);
  EXPECT_EQ(p[2].pen.color, 0x008000u);
  EXPECT_EQ(p[3].pen.color, 0xFF0000u);
  EXPECT_EQ(p[4].points[0].y, 20);
  EXPECT_EQ(p[4].pen.color, kHighlightColor);
  EXPECT_EQ(p[5].points[0].y, 0);
  EXPECT_EQ(p[5].pen.color, kHighlightColor);
  EXPECT_EQ(surface.ViewportOrigin(), (PixelPoint{0, 0}));
  // The clear comes before the busy cursor. The cross-hairs are hidden for the drawing and shown
  // again, then the grid and quick text follow, and the idle cursor comes last.
  const std::vector<std::string> expected = {"clear",          "busy",       "hairs off", "hairs on",
                                             "grid 1200x1200", "quick text", "idle"};
  EXPECT_EQ(lc.log, expected);
  EXPECT_EQ(surface.Pen(), *lc.ctx.DrawingPen);
  EXPECT_FALSE(lc.ctx.Redrawing);
}

TEST(DrawPlan, AnEmptyOrUnshownPlanGetsTheWhiteAreaAndTheGridOnly) {
  for (const bool empty : {true, false}) {
    TRecs plan;
    if (!empty) {
      Add(plan, Line(0, 0, 10, 0));
    }
    LoggedContext lc;
    // Neither case draws an element: one is an empty plan marked shown, the other a non-empty plan
    // that is not shown. Neither case turns on the busy cursor or draws quick text.
    lc.ctx.PlanShown = empty;
    RecordingSurface surface;
    DrawPlan(plan, surface, lc.ctx);
    ASSERT_EQ(surface.primitives().size(), 1u);
    EXPECT_EQ(surface.primitives()[0].kind, PrimitiveKind::FillRect);
    const std::vector<std::string> expected = {"clear", "grid 1200x1200"};
    EXPECT_EQ(lc.log, expected);
  }
}

TEST(DrawPlan, AFailingElementIsSwallowedAndTheLoopGoesOn) {
  TElementDrawers drawers;
  drawers.Register(dtOval, [](TDrawCall& call) {
    call.Surface.MoveTo(0, 0);
    call.Surface.LineTo(1, 1);
    throw std::runtime_error("broken ellipse");
  });
  TRecs plan;
  Add(plan, Line(0, 0, 10, 0));
  TPlnRec broken = Line(0, 0, 5, 5);
  broken.Task = dtOval;
  Add(plan, broken);
  Add(plan, Line(0, 30, 10, 30));
  TSelectedNumList selection;
  selection.Add(1);
  selection.Add(2);
  TRenderContext ctx;
  ctx.Drawers = &drawers;
  ctx.Selection = &selection;
  RecordingSurface surface;
  DrawPlan(plan, surface, ctx);
  // Element 0, the line the oval records before it throws, and element 2 make 3. The highlighted
  // oval and element 2 add 2 more, so a throw stops neither pass.
  EXPECT_EQ(CountKind(surface, PrimitiveKind::Line), 5);  // 3 + the 2 highlighted
  EXPECT_EQ(surface.primitives().back().points[0].y, 30);
  EXPECT_EQ(surface.primitives().back().pen.color, kHighlightColor);
}

// A redraw leaves the plan's version alone unless a drawing changed its record, which is then
// stored. Types registered as reading only are handed the plan's own record (no copy); the
// others a copy; a read-only drawing that fails is swallowed like any other.
TEST(DrawPlan, RecordsChangeOnlyWhenTheirDrawingChangesThem) {
  struct Case {
    TRecordUse use;
    bool writes;
    bool throws;
  };
  const Case cases[] = {{TRecordUse::MayChange, false, false},
                        {TRecordUse::MayChange, true, false},
                        {TRecordUse::ReadsOnly, false, false},
                        {TRecordUse::ReadsOnly, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reads only " << (c.use == TRecordUse::ReadsOnly) << " writes "
                                    << c.writes << " throws " << c.throws);
    TRecs plan;
    TPlnRec oval = Line(0, 0, 5, 5);
    oval.Task = dtOval;
    Add(plan, oval);
    Add(plan, Line(0, 30, 10, 30));
    // The address of the plan's stored record, used to tell whether a drawing was handed that
    // record or a copy of it.
    const TPlnRec* own = &std::as_const(plan).At(0).Rec;
    const TPlnRec* handed = nullptr;
    TElementDrawers drawers;
    // The registered line drawing records one line per call, so the count below shows that the
    // element after the oval was still drawn.
    drawers.Register(dtLine, [](TDrawCall& call) { call.Surface.LineTo(1, 1); });
    drawers.Register(
        dtOval,
        [&](TDrawCall& call) {
          handed = &call.Rec;
          if (c.writes) {
            call.Rec.Fill.Index = 42;
          }
          if (c.throws) {
            throw std::runtime_error("broken");
          }
        },
        c.use);
    TRenderContext ctx;
    ctx.Drawers = &drawers;
    RecordingSurface surface;
    const uint64_t before = plan.Version();
    DrawPlan(plan, surface, ctx);
    EXPECT_EQ(handed == own, c.use == TRecordUse::ReadsOnly);
    // The version changes only when the drawing writes. A copy that comes back unchanged, or a
    // read-only call that throws, leaves it as it was.
    EXPECT_EQ(plan.Version() != before, c.writes);
    EXPECT_EQ(int32_t{std::as_const(plan).At(0).Rec.Fill.Index}, c.writes ? 42 : int32_t{oval.Fill.Index});
    EXPECT_EQ(CountKind(surface, PrimitiveKind::Line), 1);  // the line after it is drawn
  }
}

// Messages let through during a long redraw may ask for another one: it does
// not nest, the running redraw draws once more when it ends.
TEST(DrawPlan, ARedrawAskedForWhileOneRunsIsDeferredNotNested) {
  TRecs plan;
  for (int i = 0; i < 600; ++i) {
    Add(plan, Line(0, i, 10, i));
  }
  RecordingSurface surface;
  TRenderContext ctx;
  int depth = 0;
  int maxDepth = 0;
  int requests = 0;
  std::vector<TRedrawResult> nested;
  // AfterClear and QuickText track how deep redraws run. A maximum of 1 shows that the request
  // made during the redraw did not start a second redraw inside the first.
  ctx.Hooks.AfterClear = [&](TSurface&) { maxDepth = std::max(maxDepth, ++depth); };
  ctx.Hooks.QuickText = [&](TSurface&) { --depth; };
  ctx.Hooks.PendingMessages = [&] {
    EXPECT_TRUE(ctx.Redrawing);
    if (requests++ == 0) {
      nested.push_back(DrawPlan(plan, surface, ctx));
    }
  };
  EXPECT_EQ(DrawPlan(plan, surface, ctx), TRedrawResult::Drawn);
  EXPECT_EQ(nested, std::vector<TRedrawResult>{TRedrawResult::Deferred});
  EXPECT_EQ(maxDepth, 1);
  // Two clears and 1200 lines mean the first run plus exactly one rerun after it ended.
  EXPECT_EQ(CountKind(surface, PrimitiveKind::FillRect), 2);  // the deferred redraw ran once, afterwards
  EXPECT_EQ(CountKind(surface, PrimitiveKind::Line), 1200);
  EXPECT_FALSE(ctx.Redrawing);

  // A window that asks on every break still ends.
  surface.Clear();
  ctx.Hooks.PendingMessages = [&] { DrawPlan(plan, surface, ctx); };
  DrawPlan(plan, surface, ctx);
  // Even with a request at every break, three clears are recorded and both flags end false, so the
  // reruns stop.
  EXPECT_EQ(CountKind(surface, PrimitiveKind::FillRect), 3);
  EXPECT_FALSE(ctx.Redrawing);
  EXPECT_FALSE(ctx.RedrawPending);
}

TEST(DrawPlan, DrawElementAtAndDrawLastElementDrawOneElementPlainly) {
  TRecs plan;
  RecordingSurface surface;
  TRenderContext ctx;
  EXPECT_FALSE(DrawLastElement(plan, surface, ctx));
  Add(plan, Line(0, 0, 10, 0, 9));
  Add(plan, Line(0, 5, 10, 5, 12));
  for (const int index : {-1, 2, 1000}) {
    // Negative and past-the-end indices return false and draw nothing, just as DrawLastElement
    // does on an empty plan.
    EXPECT_FALSE(DrawElementAt(plan, index, surface, ctx));
  }
  EXPECT_TRUE(surface.primitives().empty());
  EXPECT_TRUE(DrawElementAt(plan, 0, surface, ctx));
  EXPECT_TRUE(DrawLastElement(plan, surface, ctx));
  const auto& p = surface.primitives();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].pen.color, 0x0000FFu);
  EXPECT_EQ(p[1].pen.color, 0xFF0000u);
  // The last element, with stored colour 12, is drawn in copy mode.
  EXPECT_EQ(p[1].pen.mode, pmCopy);
}

}  // namespace
}  // namespace plandera
