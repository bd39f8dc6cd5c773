/*
 * Runs the resize tool. Start measures the selection's extent, turns it into a pixel frame and
 * draws it. LeftClick grabs a handle of that frame, and Move redraws the frame as a not-xor rubber
 * frame while the button is held. Release erases the last rubber frame and hands the old and new
 * frames to Apply, which asks the environment's resizeSelection callback to scale the selection
 * and then keeps the new frame or puts the old one back. The flags active_, grabbed_ and
 * rubberShown_ are shared by every handler. A rubber frame drawn once is erased by drawing it
 * again, or forgotten after a redraw.
 */
#include "core/tools/ResizeTool.h"

#include "core/editing/MoveGhost.h"
#include "core/editing/Selector.h"
#include "core/elements/Extents.h"
#include "core/plans/PlanSnapshot.h"
#include "core/render/DeviceOrigins.h"
#include "core/tools/ToolEngine.h"

namespace plandera {
bool TResizeTool::Start(TToolEngine& engine) {
  TRecs* plan = engine.environment().Plan;
  // Without a plan, a selector or a non-empty selection there is nothing to frame, so the tool is
  // not selected and the caller gets false.
  if (plan == nullptr || env_.selector == nullptr || env_.selector->selection().Empty()) {
    return false;
  }
  const ExtentContext extents = env_.extents ? env_.extents() : ExtentContext{};
  const TExtent extent = SelectionExtent(*plan, env_.selector->selection(), extents);
  // An untouched extent is treated as nothing measured: no frame is drawn and the caller gets
  // false.
  if (extent.untouched()) {
    return false;
  }
  engine.SetTool(kToolResize);
  // The extent is converted to screen pixels at the current zoom and origin, and that rectangle
  // becomes the start frame.
  rect_.Start(SelectionPixelsOf(extent, engine.zoom(), engine.origin()).rect);
  active_ = true;
  grabbed_ = hcNone;
  rubberShown_ = false;
  engine.SetInProgress(true);  // a conventional right press reaches the tool and ends the resize
  // Clearing the repeat point keeps the first click of this resize from counting as a second click
  // at the same point.
  engine.SetLastRepeatPoint(std::nullopt);
  engine.ShowPrompt();
  DrawFrame(engine, false);
  return true;
}

void TResizeTool::End(TToolEngine& engine) {
  active_ = false;
  grabbed_ = hcNone;
  rubberShown_ = false;
  // Goes back to the selecting tool that made the selection: the group tool when it was made by
  // box, else the element tool.
  engine.SetTool(env_.selector->SelectedByBox ? kToolSelGroup : kToolSelElement);
  engine.SetCursor(TToolCursor::Arrow);
  engine.ClearPrompt();
  // The alteration bar is hidden only when the selection ended empty and the environment supplies
  // the callback.
  if (env_.selector->selection().Empty() && env_.hideAlterationBar) {
    env_.hideAlterationBar();
  }
  engine.RedrawPlan();  // the frame goes with the redraw
}

void TResizeTool::DrawFrame(TToolEngine& engine, bool rubber) {
  TSurface* surface = engine.environment().Surface;
  if (surface == nullptr) {
    return;
  }
  DeviceOrigins origins(*surface);
  const SurfacePen saved = surface->Pen();
  // The settled frame is copied in black; the rubber frame uses not-xor, so drawing it again at
  // the same place restores the pixels.
  surface->SetPen(SurfacePen{kBlack, 1, psSolid, rubber ? pmNotXor : pmCopy});
  rect_.Draw(*surface);
  surface->SetPen(saved);
}

void TResizeTool::LeftClick(TToolEngine& engine, const TClick& click) {
  if (!active_) {
    return;
  }
  // A second click exactly at the previous click's point ends the resize instead of grabbing a
  // handle.
  if (engine.lastRepeatPoint() == click.Point) {
    End(engine);
    return;
  }
  engine.SetLastRepeatPoint(click.Point);
  grabbed_ = rect_.HandleAt(click.Point);
  if (grabbed_ != hcNone) {
    // The drag is measured from the handle's centre rather than the click point, and the pointer
    // is moved there so that frame and pointer agree.
    pressAt_ = rect_.HandleCentre(grabbed_);
    engine.WarpCursor(pressAt_);
  }
}

void TResizeTool::RightClick(TToolEngine& engine, const TClick& /*click*/) {
  if (active_) {
    End(engine);
  } else {
    engine.CancelTool();
  }
}

bool TResizeTool::Move(TToolEngine& engine, PixelPoint p, const TShiftState& /*state*/) {
  // Only a grabbed handle with the button held drags; the method returns false on every path.
  if (!active_ || grabbed_ == hcNone || !engine.buttonDown()) {
    return false;
  }
  // The previous rubber frame is erased by drawing it again before the frame follows the pointer
  // to p.
  if (rubberShown_) {
    DrawFrame(engine, true);
  }
  rect_.Drag(grabbed_, pressAt_, p);
  DrawFrame(engine, true);
  rubberShown_ = true;
  return false;
}

void TResizeTool::Release(TToolEngine& engine, PixelPoint /*p*/, const TShiftState& /*state*/) {
  if (!active_ || grabbed_ == hcNone) {
    return;
  }
  // The last rubber frame is erased before Apply, so it does not stay on the surface once the plan
  // is redrawn.
  if (rubberShown_) {
    DrawFrame(engine, true);
    rubberShown_ = false;
  }
  Apply(engine);
}

void TResizeTool::Apply(TToolEngine& engine) {
  const PixelPoint origin = engine.origin();
  TFrameResize resize{rect_.StartFrame(), rect_.Frame(), engine.zoom(), origin};
  // An unmoved frame is never sent to the callback.
  const bool unchanged = rect_.Frame() == rect_.StartFrame();
  // The callback gets both frames with the zoom and origin they were drawn under; a false return
  // counts as refused.
  if (!unchanged && env_.resizeSelection && env_.resizeSelection(resize)) {
    // On success the frame is restarted where it now is, the snapshot is marked altered and the
    // plan-changed callback runs.
    rect_.Restart();
    if (env_.snapshot != nullptr) {
      env_.snapshot->AlteredSinceSnapshot = true;
    }
    if (env_.planChanged) {
      env_.planChanged();
    }
  } else {
    rect_.Start(rect_.StartFrame());  // refused or not moved: the frame goes back
  }
  // Nothing is held until the next click grabs a handle again.
  grabbed_ = hcNone;
  // In a magnified view the frame would not match the redrawn selection: the resize ends.
  if (origin != PixelPoint{}) {
    End(engine);
    return;
  }
  engine.RedrawPlan();  // draws the frame again for the next resize
}

void TResizeTool::DoubleClick(TToolEngine& engine, PixelPoint /*p*/) {
  if (active_) {
    End(engine);
  }
}

void TResizeTool::Leaving(TToolEngine& /*engine*/) {
  // Only the state is dropped here; unlike End, no tool is chosen, no prompt is cleared and
  // nothing is redrawn.
  active_ = false;
  grabbed_ = hcNone;
  rubberShown_ = false;
}

void TResizeTool::PlanRedrawn(TToolEngine& engine) {
  // A redraw has already wiped any rubber frame, so it must not be drawn again as if to erase it;
  // the settled frame is drawn afresh while the tool is active.
  rubberShown_ = false;
  if (active_) {
    DrawFrame(engine, false);
  }
}

}  // namespace plandera
