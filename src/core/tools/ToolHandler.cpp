/*
 * Default handler behaviour: a right click cancels the tool, a move drags the band only while
 * drawing, and a double click ends the segment and restores the default prompt.
 */
#include "core/tools/ToolHandler.h"

#include "core/tools/ToolEngine.h"

namespace plandera {

void TToolHandler::RightClick(TToolEngine& engine, const TClick& /*click*/) {
  engine.CancelTool();
}

bool TToolHandler::Move(TToolEngine& engine, PixelPoint p, const TShiftState& /*state*/) {
  if (!engine.inProgress()) {
    return false;
  }
  engine.MoveBand(p);
  return true;
}

void TToolHandler::DoubleClick(TToolEngine& engine, PixelPoint /*p*/) {
  engine.host().UnselectAll();
  engine.EraseBand();
  engine.SetInProgress(false);
  engine.ResetReadouts();
  engine.ShowPrompt();
}

}  // namespace plandera
