/*
 * Drives the ellipse tool through engine state. The first left click sets the anchor as the centre
 * and marks the tool in progress. Move feeds the band a corner that Shift may constrain, and the
 * second click commits the element and hands its index to the host to select and move. DrawBand
 * draws the ellipse whose radii are the corner's offsets from the centre.
 */
#include "core/tools/EllipseTool.h"

#include <cstdlib>

#include "core/render/Surface.h"
#include "core/tools/Constraints.h"
#include "core/tools/ToolEngine.h"

namespace plandera {
namespace {

PixelPoint Constrained(const TToolEngine& engine, PixelPoint p, const TShiftState& state) {
  // With Shift held, the y offset equals the x offset, so the radii match: anchor (100,100) and
  // pointer (130,170) give (130,130), a circle of radius 30.
  return state.Shift ? CircleConstraint(engine.anchor(), p) : p;
}

}  // namespace

void TEllipseTool::LeftClick(TToolEngine& engine, const TClick& click) {
  if (!engine.inProgress()) {
    engine.SetAnchor(click.Point);
    engine.SetCurrent(click.Point);
    engine.SetInProgress(true);
    engine.ShowPrompt();
    return;
  }
  // The click lands where the band ends; a point the pointer did not move to first (typed or
  // from the keyboard) takes the constraint the band would have had.
  const PixelPoint corner = engine.lastMovePoint() == click.Point
                                ? engine.current()
                                : Constrained(engine, click.Point, click.State);
  engine.EraseBand();
  engine.SetCurrent(corner);
  // A negative index means nothing was added, so no drawing or moving follows.
  const int index = engine.Commit(click.State);
  engine.ResetReadouts();
  engine.SetInProgress(false);
  if (index >= 0) {
    engine.DrawLast();
    engine.SetPlacingFigure(true);  // the move's prompt speaks of placing the new element
    engine.host().SelectAndStartMoving(index);
  }
  engine.ShowPrompt();
}

void TEllipseTool::RightClick(TToolEngine& engine, const TClick& /*click*/) {
  if (engine.inProgress()) {
    engine.EraseBand();
    engine.ResetReadouts();
    engine.SetInProgress(false);
    engine.ShowPrompt();
  } else {
    engine.CancelTool();
  }
}

bool TEllipseTool::Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) {
  if (!engine.inProgress()) {
    return false;
  }
  engine.MoveBand(Constrained(engine, p, state));
  return true;
}

void TEllipseTool::DoubleClick(TToolEngine& engine, PixelPoint p) {
  if (!engine.inProgress()) {
    engine.CancelTool();
    return;
  }
  TToolHandler::DoubleClick(engine, p);
}

void TEllipseTool::DrawBand(TSurface& surface, PixelPoint anchor, PixelPoint current) {
  // The absolute offsets make the ellipse the same whichever side of the centre the pointer is on.
  const long long rx = std::llabs(static_cast<long long>(current.x) - anchor.x);
  const long long ry = std::llabs(static_cast<long long>(current.y) - anchor.y);
  const SurfacePen saved = surface.Pen();
  const SurfaceBrush savedBrush = surface.Brush();
  // Not-xor means that drawing the same ellipse again takes it off the screen.
  surface.SetPen(SurfacePen{saved.color, 1, psDashDotDot, pmNotXor});
  surface.SetBrushStyle(bsClear);
  surface.Ellipse(ClampToInt(anchor.x - rx), ClampToInt(anchor.y - ry), ClampToInt(anchor.x + rx),
                  ClampToInt(anchor.y + ry));
  surface.SetBrush(savedBrush);
  surface.SetPen(saved);
}

}  // namespace plandera
