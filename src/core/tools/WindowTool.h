#pragma once

#include "core/tools/ToolHandler.h"

namespace plandera {

// The prompts of the Window tool.
inline constexpr const char* kWindowChosenPrompt = "Begin dragging at one edge of the window. Esc to quit.";
inline constexpr const char* kWindowBeginPrompt = "Begin dragging at one edge of the window...  Esc to quit.";
inline constexpr const char* kWindowEndPrompt = "Click at the other edge.  Esc to quit.";

// The Window tool (13): the first edge where the left button goes down (a vertex mark);
// the band follows the pointer (level or plumb while that is on and Shift has not been
// held); the second edge is a second click or the release of the button away from the
// first. The window is then built and the whole plan redrawn, so a window shows over the
// wall it sits in at once. The right button ends the tool while no edge is set and
// otherwise drops the window (redrawing the plan in the conventional usage).
class TWindowTool final : public TToolHandler {
 public:
  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void Release(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void ResetForMenu(TToolEngine& engine) override;
  void Leaving(TToolEngine& engine) override;

 private:
  // The second edge for a pointer at p.
  PixelPoint Constrained(TToolEngine& engine, PixelPoint p, const TShiftState& state) const;
};

}  // namespace plandera
