/*
 * Drives the Wall tool. A first left click starts a wall and marks its start, moves stretch an
 * outline band held level or plumb from that start, and a second click or a drag's release stores
 * the wall and leaves the pointer at its end. The band's thickness comes from the shared wall
 * settings, scaled by the zoom saved on each click and move, because DrawBand is called without
 * the engine. The start mark is erased when a wall is committed or cancelled, and when the tool is
 * left or reset for a menu.
 */
#include "core/tools/WallTool.h"

#include "core/elements/WallBuilder.h"
#include "core/elements/WallDrawing.h"
#include "core/model/PlanCoords.h"
#include "core/render/Surface.h"
#include "core/tools/ToolEngine.h"

namespace plandera {

int TWallTool::BandThickness(int zoom) const {
  // Without wall settings a default-constructed spec is used, so the band still gets a thickness.
  const TWallSpec spec = walls_ ? walls_->Current() : TWallSpec{};
  // Widened to 64 bits before the multiply so the product cannot overflow int before DivZoom
  // scales it; for example 32 units per inch times a thickness of 6 is 192, which div zoom 4 gives
  // 48 pixels.
  return DivZoom(static_cast<int64_t>(spec.UnitsPerInch) * spec.SignedThickness(), zoom);
}

void TWallTool::LeftClick(TToolEngine& engine, const TClick& click) {
  // Saved for DrawBand, which has no engine to ask.
  zoom_ = engine.zoom();
  TSurface* surface = engine.environment().Surface;
  if (!engine.inProgress()) {
    // BeginAt may move the start onto the previous wall's end, so the mark is placed at
    // engine.anchor() and not at the clicked point.
    engine.BeginAt(click.Point, click.State);
    engine.marks().Erase(surface);
    engine.marks().Add(engine.anchor(), surface);
    engine.SetFirstPointPlaced(true);
    engine.SetInProgress(true);
    engine.ShowPrompt(kWallEndPrompt);
    return;
  }
  // The click lands where the band ends; a point the pointer did not move to first
  // (typed or from the keyboard) takes the constraint the band would have had.
  const PixelPoint end = engine.lastMovePoint() == click.Point
                             ? engine.current()
                             : engine.LevelPlumb(engine.anchor(), click.Point, click.State);
  // The band is erased before the commit so its XOR outline does not stay over the drawn wall.
  engine.EraseBand();
  engine.marks().Erase(surface);
  engine.SetCurrent(end);
  // A negative answer means nothing was stored, so nothing is drawn; the tool still resets below.
  if (engine.Commit(click.State) >= 0) {
    engine.DrawLast();
  }
  // The pointer moves to the wall's end, and that end becomes the join point for the next wall's
  // first click.
  engine.WarpCursor(end);
  engine.SetPreviousEnd(end);
  engine.ResetReadouts();
  engine.SetInProgress(false);
  engine.ShowPrompt(kWallBeginPrompt);
}

void TWallTool::CancelWall(TToolEngine& engine) {
  engine.EraseBand();
  engine.marks().Erase(engine.environment().Surface);
  engine.ResetReadouts();
  engine.SetInProgress(false);
  engine.ShowPrompt(kWallChosenPrompt);
}

void TWallTool::RightClick(TToolEngine& engine, const TClick& /*click*/) {
  // Both right-button usages: a started wall is dropped, otherwise the tool ends.
  if (engine.inProgress()) {
    CancelWall(engine);
  } else {
    engine.CancelTool();
  }
}

bool TWallTool::Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) {
  if (!engine.inProgress()) {
    return false;
  }
  zoom_ = engine.zoom();
  // The band end is the pointer held level or plumb from the start, the same constraint LeftClick
  // gives a point the pointer never moved to.
  engine.MoveBand(engine.LevelPlumb(engine.anchor(), p, state));
  return true;
}

void TWallTool::Release(TToolEngine& engine, PixelPoint p, const TShiftState& state) {
  // Press, drag and release builds what click, move and click would.
  if (engine.inProgress() && p != engine.anchor() && p != engine.pressPoint()) {
    engine.ClickEngine(TMouseButton::Left, state, false, p);
  }
}

void TWallTool::ResetForMenu(TToolEngine& engine) {
  engine.marks().Erase(engine.environment().Surface);
}

void TWallTool::Leaving(TToolEngine& engine) {
  engine.marks().Erase(engine.environment().Surface);
}

void TWallTool::DrawBand(TSurface& surface, PixelPoint anchor, PixelPoint current) {
  // A zero-length wall has no outline to draw.
  if (anchor == current) {
    return;
  }
  const SurfacePen saved = surface.Pen();
  const SurfaceBrush savedBrush = surface.Brush();
  // A one-pixel not-XOR pen with a clear brush: drawing the same outline twice restores the
  // pixels, and that is how the band is erased.
  surface.SetPen(SurfacePen{saved.color, 1, psSolid, pmNotXor});
  surface.SetBrushStyle(bsClear);
  surface.Polygon(WallPolygon(anchor, current, BandThickness(zoom_)));
  surface.SetBrush(savedBrush);
  surface.SetPen(saved);
}

void TWallTool::FlipSide(TToolEngine& engine) {
  // Whether the band was visible is read before erasing it, so it is drawn again, from the flipped
  // settings, only if it was showing.
  const bool shown = engine.bandShown();
  engine.EraseBand();
  if (walls_) {
    walls_->Flip();
  }
  if (shown) {
    engine.RubberBand();
  }
}

}  // namespace plandera
