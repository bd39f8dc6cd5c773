/*
 * Tool that takes one left click as the start of a metes-and-bounds plot: Selected shows the
 * instructions, and the click opens the dialog through the supplied callback and then ends the
 * tool.
 */
#include "core/measure/MetesBoundsTool.h"

#include "core/tools/ToolEngine.h"

namespace plandera {

void TMetesBoundsTool::Selected(TToolEngine& engine) {
  engine.PressButton(std::nullopt);
  engine.host().ShowInstructions(kPlotFromCursorCaption, kPlotFromCursorText);
  engine.ShowPrompt(kPlotFromCursorText);
}

void TMetesBoundsTool::LeftClick(TToolEngine& engine, const TClick& click) {
  if (openDialog_) {
    openDialog_(click.Point);
  }
  // The element count is updated and the tool cancelled even when no callback was given.
  engine.ElementAdded();
  engine.CancelTool();  // closes the floating window and redraws every leg added
}

bool StartMetesBounds(TToolEngine& engine) {
  if (engine.Handler(kToolMetesBounds) == nullptr || !engine.planLoaded()) {
    return false;
  }
  engine.SetTool(kToolMetesBounds);
  return true;
}

}  // namespace plandera
