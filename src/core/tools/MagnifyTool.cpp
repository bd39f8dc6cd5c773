#include "core/tools/MagnifyTool.h"

#include "core/tools/ToolEngine.h"

namespace plandera {

void TMagnifyTool::LeftClick(TToolEngine& engine, const TClick& click) {
  if (!engine.inProgress()) {
    engine.SetAnchor(click.Point);
    engine.SetCurrent(click.Point);
    engine.SetInProgress(true);
    engine.ShowPrompt();
    return;
  }
  engine.EraseBand();
  engine.SetInProgress(false);
  engine.ResetReadouts();
  const PixelPoint first = engine.anchor();
  // The view changes under the tool: choose the default tool first, so that nothing of the
  // magnify tool is left to draw at the old zoom.
  engine.SetTool(engine.defaultTool());
  engine.host().MagnifyAreaChosen(first, click.Point);
}

void TMagnifyTool::Selected(TToolEngine& engine) { engine.ShowPrompt(); }

}  // namespace plandera
