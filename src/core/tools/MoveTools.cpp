/*
 * Moves the current selection interactively. TSelectionMove holds the shared state: the
 * selection's starting pixel rectangle and centre, the reference point r_ where it now lies, half
 * its size for edge holding, the ghost and the view. Start picks the click routine (kToolMove) or
 * the press-drag-release routine (kToolNewMove). MoveTo turns a pixel offset into a zoom-scaled
 * offset for the environment to apply, and End returns to a selection tool.
 */
#include "core/tools/MoveTools.h"

#include "core/editing/Selector.h"
#include "core/elements/Extents.h"
#include "core/plans/PlanSnapshot.h"
#include "core/render/RenderContext.h"
#include "core/render/Surface.h"
#include "core/tools/ToolEngine.h"

namespace plandera {
namespace {

constexpr int kNewMovePointerOffset = 20;  // the pointer starts this far inside the top-left corner

}  // namespace

// --- the move -----------------------------------------------------------------------------------

bool TSelectionMove::Start(TToolEngine& engine, bool releaseAfterMove) {
  TRecs* plan = engine.environment().Plan;
  // Returns before SetTool, so with nothing to move the tool stays as it was.
  if (plan == nullptr || env_.selector == nullptr || env_.selector->selection().Empty()) {
    return false;
  }
  const ExtentContext extents = env_.extents ? env_.extents() : ExtentContext{};
  const TExtent extent = SelectionExtent(*plan, env_.selector->selection(), extents);
  // An untouched extent gives nothing to move, so Start fails before changing the tool.
  if (extent.untouched()) {
    return false;
  }
  // A setting of 1 chooses press-and-drag; any other value, or no setting, chooses the click
  // routine.
  const int tool = env_.movingRoutine && env_.movingRoutine() == 1 ? kToolNewMove : kToolMove;
  engine.SetTool(tool);  // a move still under way is abandoned here
  at_ = SelectionPixelsOf(extent, engine.zoom(), engine.origin());
  r_ = at_.centre;
  // Hold keeps r_ at least this far from the left and top edges: a 40×30 selection keeps r_ at x ≥
  // 20 and y ≥ 15.
  half_ = {at_.rect.Width() / 2, at_.rect.Height() / 2};
  view_ = MoveViewOf(env_.moveView ? env_.moveView() : 0);
  active_ = true;
  releaseAfterMove_ = releaseAfterMove;
  dragging = false;
  restOutlineShown = false;
  // Marked altered as soon as the move starts, before any move succeeds.
  if (env_.snapshot != nullptr) {
    env_.snapshot->AlteredSinceSnapshot = true;
  }
  // Cleared so that the first click of the move cannot match an earlier click and end it.
  engine.SetLastRepeatPoint(std::nullopt);
  engine.ShowPrompt();
  engine.SetAnchor(r_);
  if (tool == kToolMove) {
    engine.SetInProgress(true);  // a conventional right press reaches the tool and ends the move
    engine.SetCursor(TToolCursor::Hand);
    BuildGhost(engine, view_);
    engine.MoveBand(r_);
    engine.WarpCursor(r_);
    return true;
  }
  BuildGhost(engine, mvOutline);  // only the selection's offsets until a drag builds the image
  const PixelPoint pointer{at_.rect.left + kNewMovePointerOffset, at_.rect.top + kNewMovePointerOffset};
  env_.selector->MarkSelection(true);
  if (view_ != mvImage) {
    ShowRestOutline(engine);
  }
  engine.WarpCursor(pointer);
  // The cursor shows whether the pointer starts over the selection, where a press would start a
  // drag.
  engine.SetCursor(Over(pointer) ? TToolCursor::Move : TToolCursor::Drawing);
  return true;
}

void TSelectionMove::BuildGhost(TToolEngine& engine, TMoveView view) {
  TToolEnvironment& e = engine.environment();
  TRenderContext fallback;
  TRenderContext& ctx = e.Render != nullptr ? *e.Render : fallback;
  // The ghost is measured against R where the selection lies now.
  TSelectionPixels now = at_;
  // The offset of r_ from the starting centre shifts the rectangle; before any move it is zero.
  const int dx = r_.x - at_.centre.x;
  const int dy = r_.y - at_.centre.y;
  now.rect = {at_.rect.left + dx, at_.rect.top + dy, at_.rect.right + dx, at_.rect.bottom + dy};
  now.centre = r_;
  const auto scratch = [this](int width, int height) {
    return env_.makeScratch ? env_.makeScratch(width, height) : std::shared_ptr<TSurface>();
  };
  ghost_.Build(scratch, *e.Plan, env_.selector->selection(), ctx, now, view);
}

PixelPoint TSelectionMove::Hold(PixelPoint r) const {
  // Clamps only from below: r (5,50) with half (20,15) becomes (20,50).
  return {std::max(r.x, half_.x), std::max(r.y, half_.y)};
}

bool TSelectionMove::Over(PixelPoint p) const {
  const PixelRect& s = ghost_.selectionOffsets();
  const long long x = static_cast<long long>(p.x) - r_.x;
  const long long y = static_cast<long long>(p.y) - r_.y;
  // The pointer is taken relative to r_ and tested inclusively against the ghost's selection
  // offsets.
  return x >= s.left && x <= s.right && y >= s.top && y <= s.bottom;
}

void TSelectionMove::MoveTo(TToolEngine& engine, PixelPoint target) {
  engine.EraseBand();
  if (target != r_ && env_.moveSelection) {
    // A zoom below 1 counts as 1; for example, 7 pixels at zoom 4 becomes an offset of 28.
    const int64_t zoom = std::max(engine.zoom(), 1);
    const int64_t dx = (static_cast<int64_t>(target.x) - r_.x) * zoom;
    const int64_t dy = (static_cast<int64_t>(target.y) - r_.y) * zoom;
    // r_ advances only when the move succeeds; a refused move leaves r_ in place, but the plan is
    // still redrawn.
    if (env_.moveSelection(dx, dy)) {
      r_ = target;
      if (env_.snapshot != nullptr) {
        env_.snapshot->AlteredSinceSnapshot = true;
      }
      if (env_.planChanged) {
        env_.planChanged();
      }
    }
  }
  engine.SetAnchor(r_);
  engine.RedrawPlan();
}

void TSelectionMove::End(TToolEngine& engine) {
  engine.EraseBand();
  const bool release = releaseAfterMove_;
  Abandon();
  // A selection made by box returns to the group tool, otherwise to the element tool.
  const int back = env_.selector->SelectedByBox ? kToolSelGroup : kToolSelElement;
  engine.SetPlacingFigure(false);
  engine.SetTool(back);
  engine.SetCursor(TToolCursor::Arrow);
  engine.ClearPrompt();
  if (env_.selector->selection().Empty() && env_.hideAlterationBar) {
    env_.hideAlterationBar();
  }
  if (release && env_.releaseSelection) {
    env_.releaseSelection();
  }
  engine.RedrawPlan();
}

void TSelectionMove::EndKeepingSelection(TToolEngine& engine) {
  releaseAfterMove_ = false;
  End(engine);
}

void TSelectionMove::Abandon() {
  active_ = false;
  dragging = false;
  restOutlineShown = false;
  releaseAfterMove_ = false;
  ghost_.Free();
}

// --- tool 18 ------------------------------------------------------------------------------------

void TMoveTool::LeftClick(TToolEngine& engine, const TClick& click) {
  if (!move_.active()) {
    return;
  }
  // A second click on the same pixel ends the move; any other click moves the selection there,
  // held off the edges.
  if (engine.lastRepeatPoint() == click.Point) {
    move_.End(engine);
    return;
  }
  engine.SetLastRepeatPoint(click.Point);
  move_.MoveTo(engine, move_.Hold(click.Point));
}

void TMoveTool::RightClick(TToolEngine& engine, const TClick& /*click*/) {
  if (move_.active()) {
    move_.End(engine);
  } else {
    engine.CancelTool();
  }
}

bool TMoveTool::Move(TToolEngine& engine, PixelPoint p, const TShiftState& /*state*/) {
  if (!move_.active()) {
    return false;
  }
  // Held off the left and top edges: the pointer goes back where it may be; where it cannot be
  // put back the ghost stops at the edge limit all the same.
  const PixelPoint held = move_.Hold(p);
  if (held != p) {
    engine.WarpCursor(held);
  }
  engine.MoveBand(held);
  return false;
}

void TMoveTool::DoubleClick(TToolEngine& engine, PixelPoint /*p*/) {
  if (move_.active()) {
    move_.End(engine);
  }
}

void TMoveTool::Leaving(TToolEngine& /*engine*/) {
  move_.Abandon();
}

void TMoveTool::PlanRedrawn(TToolEngine& engine) {
  if (move_.active()) {
    engine.MoveBand(engine.current());  // the ghost where the pointer is
  }
}

void TMoveTool::DrawBand(TSurface& surface, PixelPoint /*anchor*/, PixelPoint current) {
  move_.ghost().Draw(surface, current);
}

// --- tool 37 ------------------------------------------------------------------------------------

void TNewMoveTool::LeftClick(TToolEngine& engine, const TClick& click) {
  if (!move_.active()) {
    return;
  }
  if (engine.lastRepeatPoint() == click.Point) {
    move_.End(engine);
    return;
  }
  // Clicks only record the point so that a repeat can end the move; moving is done by press, drag
  // and release.
  engine.SetLastRepeatPoint(click.Point);
}

void TNewMoveTool::RightClick(TToolEngine& engine, const TClick& /*click*/) {
  if (move_.active()) {
    move_.End(engine);
  } else {
    engine.CancelTool();
  }
}

void TSelectionMove::ToggleRestOutline(TToolEngine& engine) {
  // restOutlineShown flips only when there is a surface to draw on.
  if (TSurface* surface = engine.environment().Surface) {
    ghost_.DrawOutline(*surface, r_);
    restOutlineShown = !restOutlineShown;
  }
}

void TSelectionMove::ShowRestOutline(TToolEngine& engine) {
  if (!restOutlineShown) {
    ToggleRestOutline(engine);
  }
}

void TNewMoveTool::Pressed(TToolEngine& engine, PixelPoint p) {
  // A drag starts only on a press over the selection, with this tool current and no drag already
  // running.
  if (!move_.active() || move_.dragging || engine.tool() != kToolNewMove || !move_.Over(p)) {
    return;
  }
  // The rest outline is toggled off before the drag ghost takes its place.
  if (move_.restOutlineShown) {
    move_.ToggleRestOutline(engine);
  }
  // The pointer's offset from r_ is kept through the drag so that the selection does not jump: a
  // press at (130,120) with r_ at (100,100) gives grab (30,20).
  move_.grab = {p.x - move_.reference().x, p.y - move_.reference().y};
  // Rebuilt in the chosen view now that the drag starts, replacing the outline-only ghost.
  move_.BuildGhost(engine, move_.view());
  move_.dragging = true;
  engine.SetAnchor(move_.reference());
  engine.MoveBand(move_.reference());
}

bool TNewMoveTool::Move(TToolEngine& engine, PixelPoint p, const TShiftState& /*state*/) {
  if (!move_.active()) {
    return false;
  }
  if (!move_.dragging) {
    engine.SetCursor(move_.Over(p) ? TToolCursor::Move : TToolCursor::Drawing);
    return false;
  }
  // The reference point is the pointer minus grab; when it is held, the pointer goes back by the
  // same offset.
  const PixelPoint wanted{p.x - move_.grab.x, p.y - move_.grab.y};
  const PixelPoint held = move_.Hold(wanted);
  if (held != wanted) {
    engine.WarpCursor({held.x + move_.grab.x, held.y + move_.grab.y});
  }
  engine.MoveBand(held);
  return false;
}

void TNewMoveTool::Release(TToolEngine& engine, PixelPoint p, const TShiftState& /*state*/) {
  if (!move_.active() || !move_.dragging) {
    return;
  }
  // Computed the same way as in Move, so the drop lands where the ghost was shown.
  const PixelPoint target = move_.Hold({p.x - move_.grab.x, p.y - move_.grab.y});
  engine.EraseBand();
  move_.dragging = false;
  move_.ghost().Free();
  move_.MoveTo(engine, target);  // the redraw brings the outline back at the new R
}

void TNewMoveTool::DoubleClick(TToolEngine& engine, PixelPoint /*p*/) {
  if (move_.active()) {
    move_.End(engine);
  }
}

void TNewMoveTool::Leaving(TToolEngine& /*engine*/) {
  move_.Abandon();
}

void TNewMoveTool::PlanRedrawn(TToolEngine& engine) {
  if (!move_.active()) {
    return;
  }
  if (move_.dragging) {
    engine.MoveBand(engine.current());
    return;
  }
  move_.restOutlineShown = false;  // the redraw wiped it
  if (move_.view() != mvImage) {
    move_.ShowRestOutline(engine);
  }
}

void TNewMoveTool::DrawBand(TSurface& surface, PixelPoint /*anchor*/, PixelPoint current) {
  move_.ghost().Draw(surface, current);
}

}  // namespace plandera
