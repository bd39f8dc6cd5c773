/*
 * Runs the door tool as a three-stage machine kept in stage_ (Hinge, Latch, Direction). Left
 * clicks record hinge_ and latch_, each with a vertex mark, and the third click commits all three
 * points and returns to Hinge. Move feeds the band either the constrained latch or the ghost
 * direction, and DrawBand draws the shape that matches the stage. Reset, which ResetForMenu and
 * Leaving call, erases the band and marks and waits for a hinge again.
 */
#include "core/tools/DoorTool.h"

#include "core/elements/Door.h"
#include "core/elements/DoorDrawing.h"
#include "core/render/Surface.h"
#include "core/tools/RubberBandShape.h"
#include "core/tools/ToolEngine.h"

namespace plandera {

void TDoorTool::LeftClick(TToolEngine& engine, const TClick& click) {
  TSurface* surface = engine.environment().Surface;
  switch (stage_) {
    case Stage::Hinge:
      // Takes off any marks still shown before the hinge's own mark is drawn.
      engine.marks().Erase(surface);
      hinge_ = click.Point;
      engine.SetAnchor(hinge_);
      engine.SetCurrent(hinge_);
      engine.marks().Add(hinge_, surface);
      engine.SetInProgress(true);
      stage_ = Stage::Latch;
      engine.ShowPrompt(kDoorLatchPrompt);
      return;
    case Stage::Latch: {
      // The click lands where the band ends; a point the pointer did not move to first
      // (typed or from the keyboard) takes the constraint the band would have had.
      const PixelPoint latch = engine.lastMovePoint() == click.Point && engine.bandShown()
                                   ? engine.current()
                                   : engine.LevelPlumb(hinge_, click.Point, click.State);
      // When level/plumb snapping lands on the hinge, the click is ignored and the stage stays
      // Latch.
      if (latch == hinge_) {
        return;  // a door needs a width
      }
      engine.EraseBand();
      latch_ = latch;
      engine.marks().Add(latch_, surface);
      // The accepted latch can differ from the click when level/plumb moved it, so the pointer is
      // put there.
      engine.WarpCursor(latch_);
      engine.SetCurrent(latch_);
      stage_ = Stage::Direction;
      engine.ShowPrompt(kDoorDirectionPrompt);
      return;
    }
    case Stage::Direction:
      engine.EraseBand();
      engine.marks().Add(click.Point, surface);
      engine.SetAnchor(hinge_);
      engine.SetCurrent(latch_);
      {
        // Hinge, latch and the direction click are committed together; a negative result means
        // nothing was added, so nothing is drawn, but the marks still go.
        const int added = engine.CommitPoints({hinge_, latch_, click.Point}, click.State);
        engine.marks().Erase(surface);
        if (added >= 0) {
          engine.DrawLast();
        }
      }
      stage_ = Stage::Hinge;
      engine.SetInProgress(false);
      engine.ResetReadouts();
      engine.ShowPrompt(kDoorNextPrompt);
      return;
  }
}

void TDoorTool::RightClick(TToolEngine& engine, const TClick& /*click*/) {
  if (stage_ == Stage::Hinge) {
    engine.CancelTool();
    return;
  }
  // Read before stage_ is reset, since the choice of redraw depends on whether the latch was
  // reached.
  const bool latchSet = stage_ == Stage::Direction;
  engine.EraseBand();
  stage_ = Stage::Hinge;
  engine.SetInProgress(false);
  engine.ResetReadouts();
  // Outside the traditional usage, or once a latch exists, the marks are forgotten and the whole
  // plan is redrawn; otherwise drawing them again inverts them off.
  if (!engine.traditionalRightButton() || latchSet) {
    engine.marks().Clear();
    engine.RedrawPlan();
  } else {
    engine.marks().Erase(engine.environment().Surface);
  }
  engine.ShowPrompt(kDoorCancelledPrompt);
}

PixelPoint TDoorTool::GhostDirection(PixelPoint p, const TShiftState& state) const {
  // With no spec source, a default TDoorSpec is used.
  const TDoorSpec spec = spec_ ? spec_() : TDoorSpec{};
  if (!spec.OpenRightAngle || state.Ctrl) {
    return p;
  }
  // RightAngleDirection works in TPoint32, so the pixel points are converted in and out.
  const TPoint32 d = RightAngleDirection({hinge_.x, hinge_.y}, {latch_.x, latch_.y}, {p.x, p.y});
  return {d.X, d.Y};
}

bool TDoorTool::Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) {
  switch (stage_) {
    case Stage::Hinge:
      return false;
    case Stage::Latch:
      engine.MoveBand(engine.LevelPlumb(hinge_, p, state));
      return true;
    case Stage::Direction:
      engine.MoveBand(GhostDirection(p, state));
      return true;
  }
  return false;
}

void TDoorTool::Reset(TToolEngine& engine) {
  engine.EraseBand();
  engine.marks().Erase(engine.environment().Surface);
  stage_ = Stage::Hinge;
  engine.SetInProgress(false);
}

void TDoorTool::ResetForMenu(TToolEngine& engine) {
  Reset(engine);
}

void TDoorTool::Selected(TToolEngine& /*engine*/) {
  stage_ = Stage::Hinge;
}

void TDoorTool::Leaving(TToolEngine& engine) {
  Reset(engine);
}

void TDoorTool::DrawBand(TSurface& surface, PixelPoint anchor, PixelPoint current) {
  if (stage_ == Stage::Latch) {
    DrawBandShape(surface, TBandShape::Line, anchor, current, BandColor(kToolDoor, surface.Pen().color));
  } else if (stage_ == Stage::Direction) {
    DrawDoorGhost(surface, hinge_, latch_, current);
  }
}

}  // namespace plandera
