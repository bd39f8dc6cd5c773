#include "core/tools/LineTool.h"

#include "core/tools/ToolEngine.h"

namespace plandera {

PixelPoint TLineTool::Constrained(const TToolEngine& engine, PixelPoint p, const TShiftState& state) const {
  if (tool_ == kLineTool && state.RightHeld) {
    return p;
  }
  return engine.LevelPlumb(engine.anchor(), p, state);
}

void TLineTool::LeftClick(TToolEngine& engine, const TClick& click) {
  if (engine.inProgress()) {
    // The click lands where the band ends; a click the pointer did not move to first
    // (a typed or keyboard point) takes the constraint the band would have had.
    PixelPoint end = engine.lastMovePoint() == click.Point ? engine.current()
                                                           : Constrained(engine, click.Point, click.State);
    engine.EraseBand();
    engine.SetCurrent(end);
    if (engine.Commit() >= 0) {
      engine.DrawLast();
    }
    engine.WarpCursor(end);
    engine.SetPreviousEnd(end);
    engine.ResetReadouts();
    engine.SetInProgress(false);
  } else {
    engine.BeginAt(click.Point, click.State);
    engine.SetInProgress(true);
  }
  engine.ShowPrompt();
}

void TLineTool::RightClick(TToolEngine& engine, const TClick& click) {
  if (engine.inProgress()) {
    engine.EraseBand();
    engine.ResetReadouts();
    engine.SetInProgress(false);
    engine.ShowPrompt();
  } else if (engine.traditionalRightButton() && !click.Repeat && tool_ == kLineTool) {
    engine.BeginAt(click.Point, click.State);
    engine.SetInProgress(true);
    engine.ShowPrompt();
  } else {
    engine.CancelTool();
  }
}

bool TLineTool::Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) {
  if (!engine.inProgress()) {
    return false;
  }
  engine.MoveBand(Constrained(engine, p, state));
  return true;
}

void TLineTool::Release(TToolEngine& engine, PixelPoint p, const TShiftState& state) {
  // Press, drag and release draws what click, move and click would; a release where the
  // press was (or where connect-if-close moved the start) leaves the segment open.
  if (engine.inProgress() && p != engine.anchor() && p != engine.pressPoint()) {
    engine.ClickEngine(TMouseButton::Left, state, false, p);
  }
}

}  // namespace plandera
