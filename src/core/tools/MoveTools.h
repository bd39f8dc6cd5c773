#pragma once

#include <optional>

#include "core/editing/MoveGhost.h"
#include "core/tools/AlterTools.h"
#include "core/tools/ToolHandler.h"

namespace plandera {

// One move of the selection, shared by both moving routines: the reference point R (the
// selection's centre in bitmap pixels), the ghost, the edge hold and the end of the move.
class TSelectionMove {
 public:
  explicit TSelectionMove(TAlterToolEnvironment env) : env_(std::move(env)) {}

  // Starts the move in the routine "Use New Moving Routine" chooses; false when nothing is
  // selected or measurable.
  bool Start(TToolEngine& engine, bool releaseAfterMove);
  // The selection moves so that R lands on `target` (pixels): the plan is redrawn with the
  // selection highlighted and R follows.
  void MoveTo(TToolEngine& engine, PixelPoint target);
  // Ends the move: back to the selecting tool that made the selection, the bar hidden when
  // nothing is selected, the selection released after a paste, the ghost freed, the plan redrawn.
  void End(TToolEngine& engine);
  // Ends the move as End does but never releases the selection.
  void EndKeepingSelection(TToolEngine& engine);
  // Another tool took over: the move is dropped without ending it.
  void Abandon();

  // Where R may go: no closer to the left and top edges than half the selection's size.
  PixelPoint Hold(PixelPoint r) const;
  // Whether a pixel lies over the rectangle of the selection's size centred at R.
  bool Over(PixelPoint p) const;
  // Builds the ghost anew in the view the settings ask for (tool 37 does so per drag).
  void BuildGhost(TToolEngine& engine, TMoveView view);

  bool active() const { return active_; }
  PixelPoint reference() const { return r_; }
  TMoveView view() const { return view_; }
  TMoveGhost& ghost() { return ghost_; }
  const TAlterToolEnvironment& environment() const { return env_; }

  // Tool 37's outline at R while nothing is dragged: drawn twice it is gone.
  void ToggleRestOutline(TToolEngine& engine);
  void ShowRestOutline(TToolEngine& engine);

  // Tool 37's drag and its outline at rest.
  bool dragging = false;
  PixelPoint grab;  // G: the pointer minus R at the press
  bool restOutlineShown = false;

 private:
  TAlterToolEnvironment env_;
  TMoveGhost ghost_;
  TSelectionPixels at_;  // the selection as it lay when the move began
  PixelPoint r_;
  PixelPoint half_;
  TMoveView view_ = mvImage;
  bool active_ = false;
  bool releaseAfterMove_ = false;
};

// "Move" (18): the selection locked to the pointer. The ghost follows the pointer; a click
// elsewhere moves the selection there; a second click at the same point, a right click or a
// double click ends.
class TMoveTool final : public TToolHandler {
 public:
  explicit TMoveTool(TSelectionMove& move) : move_(move) {}
  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void DoubleClick(TToolEngine& engine, PixelPoint p) override;
  void Leaving(TToolEngine& engine) override;
  void PlanRedrawn(TToolEngine& engine) override;
  void DrawBand(TSurface& surface, PixelPoint anchor, PixelPoint current) override;
  bool KeepsCrossHairs() const override { return true; }

 private:
  TSelectionMove& move_;
};

// "New Move" (37): the selection dragged with the left button from a press over it; the
// release places it. A second click at the same point, Esc or a double click ends.
class TNewMoveTool final : public TToolHandler {
 public:
  explicit TNewMoveTool(TSelectionMove& move) : move_(move) {}
  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  void Pressed(TToolEngine& engine, PixelPoint p) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void Release(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void DoubleClick(TToolEngine& engine, PixelPoint p) override;
  void Leaving(TToolEngine& engine) override;
  void PlanRedrawn(TToolEngine& engine) override;
  void DrawBand(TSurface& surface, PixelPoint anchor, PixelPoint current) override;

 private:
  TSelectionMove& move_;
};

}  // namespace plandera
