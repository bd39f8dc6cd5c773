#pragma once

#include "core/render/PixelGeometry.h"
#include "core/tools/ToolEvents.h"

namespace plandera {

class TSurface;
class TToolEngine;

// One click as ClickEngine passes it on: button, what was held, whether it was
// made by the keyboard's repeat (Esc and the arrow-key clicks), and the bitmap
// pixel, already snapped.
struct TClick {
  TMouseButton Button = TMouseButton::Left;
  TShiftState State;
  bool Repeat = false;
  PixelPoint Point;
};

// The contract between the engine and one tool's stage machine. A tool of any
// Part registers a handler for its code with TToolEngine::RegisterTool and is
// then called by the engine's fixed dispatch: the engine keeps the shared state
// (anchor, current point, in-progress flag, marks, band, read-outs, prompt) and
// offers the shared steps (BeginAt, LevelPlumb, MoveBand, Commit, DrawLast,
// WarpCursor, CancelTool…); the handler decides what a click or move means.
class TToolHandler {
 public:
  virtual ~TToolHandler() = default;

  // A left or right click reached the tool (after the engine's steps before dispatch).
  virtual void LeftClick(TToolEngine& engine, const TClick& click) = 0;
  // Default: ends the tool (CancelTool).
  virtual void RightClick(TToolEngine& engine, const TClick& click);

  // A move over the image at the snapped point p. Answers whether the odometer
  // follows the current point. Default: while in progress the band follows.
  virtual bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state);
  // The button went up at the snapped point p. Default: nothing.
  virtual void Release(TToolEngine& /*engine*/, PixelPoint /*p*/, const TShiftState& /*state*/) {}
  // A double click at the pointer. Default: unselect all and end the segment in progress.
  virtual void DoubleClick(TToolEngine& engine, PixelPoint p);
  // Whether the press that follows a double click is ignored (every tool but the Bezier curve).
  virtual bool SkipPressAfterDoubleClick() const { return true; }
  // After a press was handled (the new-move tool starts its drag here).
  virtual void Pressed(TToolEngine& /*engine*/, PixelPoint /*p*/) {}
  // A conventional right press is about to open the image menu: drop marks and stages.
  virtual void ResetForMenu(TToolEngine& /*engine*/) {}

  // The tool became current (SetTool), or is being replaced by another.
  virtual void Selected(TToolEngine& /*engine*/) {}
  virtual void Leaving(TToolEngine& /*engine*/) {}
  // SetTool is replacing the tool that was current before this one (the Bezier
  // curve saves itself, a figure expands).
  virtual void PreviousReplaced(TToolEngine& /*engine*/) {}

  // The plan was drawn anew under the tool's marks: a tool that keeps inverted shapes of its
  // own on the bitmap (the arc and the Bezier curve) draws them again.
  virtual void PlanRedrawn(TToolEngine& /*engine*/) {}

  // Draws the band of a tool whose band is its own shape (ellipse, text block,
  // wall, figure, moved selection) with the inverting pen; drawing it twice
  // must leave the surface as it was.
  virtual void DrawBand(TSurface& /*surface*/, PixelPoint /*anchor*/, PixelPoint /*current*/) {}

  // Whether the engine leaves the cross hairs alone around a left click (the move tool).
  virtual bool KeepsCrossHairs() const { return false; }
  // Whether presses and moves are snapped (not for the element-selection tool).
  virtual bool Snaps() const { return true; }
};

}  // namespace plandera
