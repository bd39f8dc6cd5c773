#include "core/render/DrawPlan.h"

#include <cstring>
#include <utility>

#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawElement.h"
#include "core/render/ElementDrawers.h"
#include "core/render/Surface.h"

namespace plandera {
namespace {

// Elements drawn between two calls of the PendingMessages hook.
constexpr int kElementsPerMessageBreak = 256;
// Redraws asked for while one runs are folded into at most this many passes.
constexpr int kMaxPasses = 3;

// Marks the context as redrawing for as long as it lives.
class RedrawScope {
 public:
  explicit RedrawScope(TRenderContext& ctx) : ctx_(ctx) { ctx_.Redrawing = true; }
  ~RedrawScope() {
    ctx_.Redrawing = false;
    ctx_.RedrawPending = false;
  }
  RedrawScope(const RedrawScope&) = delete;
  RedrawScope& operator=(const RedrawScope&) = delete;

 private:
  TRenderContext& ctx_;
};

// The busy cursor, put back however the loop ends.
class BusyCursor {
 public:
  explicit BusyCursor(const TRenderContext& ctx) : ctx_(ctx) { Call(true); }
  ~BusyCursor() { Call(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  void Call(bool busy) const {
    if (ctx_.Hooks.BusyCursor) {
      ctx_.Hooks.BusyCursor(busy);
    }
  }
  const TRenderContext& ctx_;
};

void FillClipWhite(TSurface& surface) {
  const SurfaceBrush kept = surface.Brush();
  surface.SetBrush(SurfaceBrush{kWhite, bsSolid, std::nullopt});
  surface.FillRect(surface.ClipRect());
  surface.SetBrush(kept);
}

void DrawGrid(TSurface& surface, const TRenderContext& ctx) {
  if (ctx.Hooks.SnapGrid) {
    ctx.Hooks.SnapGrid(surface, surface.ClipRect());
  }
}

void DrawSwallowingFailure(TRecs& plan, int index, TSurface& surface, TRenderContext& ctx, bool highlight) {
  // A plain redraw leaves the plan's Version(), and what is cached for it, as it was. Types
  // that only read their record are drawn where it lies; the others from a copy, stored back
  // only when drawing derived something (a text's measured extent). Copying and comparing
  // every record cost as much as drawing a short line.
  const TPlnRec& stored = std::as_const(plan).At(index).Rec;
  const TElementDrawers& drawers = ctx.Drawers != nullptr ? *ctx.Drawers : TElementDrawers::BuiltIn();
  if (drawers.ReadsOnly(stored.Task)) {
    try {
      DrawElement(const_cast<TPlnRec&>(stored), surface, highlight, false, ctx, &plan);
    } catch (...) {  // NOLINT(bugprone-empty-catch): one faulty element never stops a redraw
    }
    return;
  }
  TPlnRec copy = stored;
  try {
    DrawElement(copy, surface, highlight, false, ctx, &plan);
  } catch (...) {  // NOLINT(bugprone-empty-catch): one faulty element never stops a redraw
  }
  if (std::memcmp(&copy, &stored, sizeof(TPlnRec)) != 0) {
    plan.At(index).Rec = copy;
  }
}

void DrawElements(TRecs& plan, TSurface& surface, TRenderContext& ctx) {
  for (int i = 0; i < plan.Count(); ++i) {
    DrawSwallowingFailure(plan, i, surface, ctx, false);
    if (ctx.Hooks.PendingMessages && (i + 1) % kElementsPerMessageBreak == 0) {
      ctx.Hooks.PendingMessages();
    }
  }
}

void DrawSelection(TRecs& plan, TSurface& surface, TRenderContext& ctx) {
  if (ctx.Selection == nullptr) {
    return;
  }
  // A copy: a hook may change the selection while it is drawn.
  const std::vector<int> selected = ctx.Selection->items();
  for (const int index : selected) {
    if (plan.ValidIndex(index)) {
      DrawSwallowingFailure(plan, index, surface, ctx, true);
    }
  }
}

void DrawPlanOnce(TRecs& plan, TSurface& surface, TRenderContext& ctx) {
  FillClipWhite(surface);
  if (ctx.Hooks.AfterClear) {
    ctx.Hooks.AfterClear(surface);
  }
  if (plan.Count() == 0 || !ctx.PlanShown) {
    DrawGrid(surface, ctx);
    return;
  }
  BusyCursor busy(ctx);
  if (!ctx.Printing) {
    ApplyViewOrigin(surface, ctx);
  }
  if (ctx.Hooks.CrossHairs) {
    ctx.Hooks.CrossHairs(false);
  }
  DrawElements(plan, surface, ctx);
  if (ctx.Hooks.CrossHairs) {
    ctx.Hooks.CrossHairs(true);
  }
  DrawGrid(surface, ctx);
  DrawSelection(plan, surface, ctx);
  if (ctx.DrawingPen) {
    surface.SetPen(*ctx.DrawingPen);
  }
  if (ctx.Hooks.QuickText) {
    ctx.Hooks.QuickText(surface);
  }
}

}  // namespace

TRedrawResult DrawPlan(TRecs& plan, TSurface& surface, TRenderContext& ctx) {
  if (ctx.Redrawing) {
    ctx.RedrawPending = true;
    return TRedrawResult::Deferred;
  }
  RedrawScope scope(ctx);
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    ctx.RedrawPending = false;
    DrawPlanOnce(plan, surface, ctx);
    if (!ctx.RedrawPending) {
      break;
    }
  }
  return TRedrawResult::Drawn;
}

bool DrawElementAt(TRecs& plan, int index, TSurface& surface, TRenderContext& ctx) {
  if (!plan.ValidIndex(index)) {
    return false;
  }
  try {
    DrawElement(plan.At(index).Rec, surface, false, false, ctx, &plan);
  } catch (...) {  // NOLINT(bugprone-empty-catch): a faulty element is not drawn
    return false;
  }
  return true;
}

bool DrawLastElement(TRecs& plan, TSurface& surface, TRenderContext& ctx) {
  return DrawElementAt(plan, plan.Count() - 1, surface, ctx);
}

}  // namespace plandera
