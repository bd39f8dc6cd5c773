#pragma once

#include <string>

#include "core/tools/ToolHandler.h"

namespace plandera {

// The tools that collect points into the engine's marks: Polygon (8), Filled
// Polygon (9) and Scalable Filled Poly (36). Each left click adds a vertex (with
// the level/plumb constraint from the second one on); clicking the last vertex
// again with at least three, or adding the 32nd, finishes the element. The
// right button and Esc finish, discard or cancel by the right-button usage.
class TMultiPointTool final : public TToolHandler {
 public:
  // beginPrompt: the prompt after a finished or discarded shape; redrawAfterFinish: the
  // filled tools redraw the plan instead of drawing the new element alone.
  TMultiPointTool(std::string beginPrompt, bool redrawAfterFinish)
      : beginPrompt_(std::move(beginPrompt)), redrawAfterFinish_(redrawAfterFinish) {}

  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void DoubleClick(TToolEngine& engine, PixelPoint p) override;
  void ResetForMenu(TToolEngine& engine) override;

  // Stores the element from the marks and waits for the next shape; ctrl: held on the finishing click.
  void Finish(TToolEngine& engine, bool ctrl = false);
  // Drops the marks and the tool: the default tool is selected.
  void Cancel(TToolEngine& engine);
  // Drops the marks, storing nothing, and stays in the tool.
  void Discard(TToolEngine& engine);

 private:
  std::string beginPrompt_;
  bool redrawAfterFinish_;
};

}  // namespace plandera
