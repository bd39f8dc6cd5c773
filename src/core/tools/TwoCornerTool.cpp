#include "core/tools/TwoCornerTool.h"

#include "core/tools/ToolEngine.h"

namespace plandera {

void TTwoCornerTool::LeftClick(TToolEngine& engine, const TClick& click) {
  if (!engine.inProgress()) {
    // No joining to the previous element's end: a box starts exactly where it is clicked.
    engine.SetAnchor(click.Point);
    engine.SetCurrent(click.Point);
    engine.SetInProgress(true);
    engine.ShowPrompt();
    return;
  }
  engine.EraseBand();
  engine.SetCurrent(click.Point);
  if (engine.Commit(click.State) >= 0) {
    engine.DrawLast();
  }
  engine.ResetReadouts();
  engine.SetInProgress(false);
  engine.ShowPrompt();
}

void TTwoCornerTool::RightClick(TToolEngine& engine, const TClick& /*click*/) {
  if (!engine.inProgress()) {
    engine.CancelTool();
    return;
  }
  engine.EraseBand();
  engine.ResetReadouts();
  engine.SetInProgress(false);
  engine.ShowPrompt();
}

void TTwoCornerTool::Release(TToolEngine& engine, PixelPoint p, const TShiftState& state) {
  // Press, drag and release draws what two clicks would; a release on the first corner waits.
  if (engine.inProgress() && p != engine.anchor() && p != engine.pressPoint()) {
    engine.ClickEngine(TMouseButton::Left, state, false, p);
  }
}

void TTwoCornerTool::ResetForMenu(TToolEngine& engine) {
  if (engine.inProgress()) {
    engine.EraseBand();
    engine.SetInProgress(false);
  }
}

}  // namespace plandera
