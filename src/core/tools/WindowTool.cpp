/*
 * Drives the Window tool. The first left click sets one edge with a vertex mark, moves stretch the
 * band from it, and a second click or a release away from the press stores the window and redraws
 * the whole plan. The level-or-plumb constraint applies only while firstPointPlaced is set.
 * Holding Shift during any move clears that flag for the rest of the window, so later moves and
 * the final click are unconstrained. Marks are added at both edges and cleared after the commit.
 */
#include "core/tools/WindowTool.h"

#include "core/tools/ToolEngine.h"

namespace plandera {

PixelPoint TWindowTool::Constrained(TToolEngine& engine, PixelPoint p, const TShiftState& state) const {
  // With the flag cleared the pointer is used as it is.
  return engine.firstPointPlaced() ? engine.LevelPlumb(engine.anchor(), p, state) : p;
}

void TWindowTool::LeftClick(TToolEngine& engine, const TClick& click) {
  TSurface* surface = engine.environment().Surface;
  if (!engine.inProgress()) {
    engine.marks().Erase(surface);
    engine.SetAnchor(click.Point);
    engine.SetCurrent(click.Point);
    engine.marks().Add(click.Point, surface);
    engine.SetFirstPointPlaced(true);
    engine.SetInProgress(true);
    engine.ShowPrompt(kWindowEndPrompt);
    return;
  }
  // The band's end is reused only when the pointer last moved to this very point and the band is
  // on screen; any other point, such as a typed one, is constrained afresh.
  const PixelPoint end = engine.lastMovePoint() == click.Point && engine.bandShown()
                             ? engine.current()
                             : Constrained(engine, click.Point, click.State);
  engine.EraseBand();
  engine.marks().Add(end, surface);
  engine.SetCurrent(end);
  // The answer is not checked here; the full redraw below shows whatever was stored.
  engine.Commit(click.State);
  // Clear takes no surface; the whole-plan redraw that follows repaints the area.
  engine.marks().Clear();
  engine.SetInProgress(false);
  engine.ResetReadouts();
  // The whole plan, so the new window shows at once wherever it lies in the stacking order.
  engine.RedrawPlan();
  engine.ShowPrompt(kWindowBeginPrompt);
}

void TWindowTool::RightClick(TToolEngine& engine, const TClick& /*click*/) {
  if (!engine.inProgress()) {
    engine.CancelTool();
    return;
  }
  engine.EraseBand();
  engine.SetInProgress(false);
  engine.ResetReadouts();
  if (engine.traditionalRightButton()) {
    engine.marks().Erase(engine.environment().Surface);
  } else {
    engine.marks().Clear();
    engine.RedrawPlan();
  }
  engine.ShowPrompt(kWindowBeginPrompt);
}

bool TWindowTool::Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) {
  if (!engine.inProgress()) {
    return false;
  }
  if (state.Shift) {
    engine.SetFirstPointPlaced(false);  // Shift frees the window from level and plumb
  }
  engine.MoveBand(Constrained(engine, p, state));
  return true;
}

void TWindowTool::Release(TToolEngine& engine, PixelPoint p, const TShiftState& state) {
  // Press, drag and release builds what click, move and click would.
  if (engine.inProgress() && p != engine.anchor() && p != engine.pressPoint()) {
    engine.ClickEngine(TMouseButton::Left, state, false, p);
  }
}

// Also drops a started window, so the menu command finds no edge pending.
void TWindowTool::ResetForMenu(TToolEngine& engine) {
  engine.EraseBand();
  engine.marks().Erase(engine.environment().Surface);
  engine.SetInProgress(false);
}

void TWindowTool::Leaving(TToolEngine& engine) {
  engine.marks().Erase(engine.environment().Surface);
}

}  // namespace plandera
