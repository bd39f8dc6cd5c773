// The plan image's pointer events: press, move, release and double click, and
// the click dispatch they lead to.
#include "core/model/Recs.h"
#include "core/services/Prompter.h"
#include "core/tools/ToolEngine.h"

namespace plandera {
namespace {

constexpr int kMenuOffset = 20;              // popupSelected opens this far right of and below the click
constexpr int kLayerInvisibleFlashMs = 800;  // "Active Layer Invisible"

}  // namespace

// The element-selection tool never snaps; a tool with no handler always does.
bool TToolEngine::SnapsNow() const {
  if (tool_ == kToolSelElement) {
    return false;
  }
  auto handler = HandlerPtr(tool_);
  return handler == nullptr || handler->Snaps();
}

PixelPoint TToolEngine::Snapped(PixelPoint p) const {
  return snapOn() ? env_.Snap->SnapPoint(p) : p;
}

std::optional<TPressResult> TToolEngine::RightPressConventional(const TPointerEvent& event) {
  const TShiftState& s = event.State;
  // Ctrl+Alt+Shift takes precedence over everything else and changes no state.
  if (s.Ctrl && s.Alt && s.Shift) {
    return TPressResult{TPressOutcome::HiddenItems, event.Pixel, -1};
  }
  // A right press during the new-move drag abandons it: the engine goes back to no tool and
  // redraws the plan.
  if (tool_ == kToolNewMove) {
    SetTool(kNoTool);
    cursor_ = TToolCursor::Drawing;
    RedrawPlan();
    return TPressResult{TPressOutcome::Handled, event.Pixel, -1};
  }
  int hit = host().HitTest(event.Pixel);
  // With nothing under the pointer, nullopt lets Press go on to the tool.
  if (hit < 0) {
    return std::nullopt;
  }
  host().SelectOnly(hit);
  SetTool(kToolSelElement);
  cursor_ = TToolCursor::Arrow;
  PixelPoint at{event.Pixel.x + kMenuOffset, event.Pixel.y + kMenuOffset};
  return TPressResult{TPressOutcome::SelectionMenu, at, hit};
}

TPressResult TToolEngine::Press(const TPointerEvent& event) {
  if (!planLoaded()) {
    return {TPressOutcome::NoPlan, event.Pixel, -1};
  }
  // Only a real mouse press ends keyboard drawing, so presses made with Enter keep level/plumb
  // off.
  if (!event.FromKeyboard) {
    keyboardDrawing_ = false;
  }
  if (!env_.Plan->Layers().IsActiveLayerVisible()) {
    if (env_.Prompts != nullptr) {
      env_.Prompts->Flash("Active Layer Invisible", kLayerInvisibleFlashMs);
    }
    return {TPressOutcome::LayerInvisible, event.Pixel, -1};
  }
  bool right = event.Button == TMouseButton::Right;
  if (event.Button == TMouseButton::Middle) {
    return {TPressOutcome::Handled, event.Pixel, -1};
  }
  if (right && !traditionalRightButton()) {
    if (std::optional<TPressResult> early = RightPressConventional(event)) {
      return *early;
    }
  }
  // Set before the skip checks, so the release of a swallowed press still reaches the tool's
  // Release.
  buttonDown_ = true;
  // The press right after a double click is swallowed, and the keyboard repeat point is forgotten.
  if (skipNextPress_) {
    skipNextPress_ = false;
    lastRepeat_.reset();
    return {TPressOutcome::Handled, event.Pixel, -1};
  }
  // The first press after the image menu was opened is swallowed.
  if (menuSkip_) {
    menuSkip_ = false;
    return {TPressOutcome::Handled, event.Pixel, -1};
  }
  PixelPoint p = SnapsNow() ? Snapped(event.Pixel) : event.Pixel;
  // While drawing, the point reached so far becomes the previous end that BeginAt may connect to.
  if (inProgress_) {
    previousEnd_ = current_;
  }
  TPressResult result{TPressOutcome::Handled, p, -1};
  // Left presses, traditional right presses and any right press with the figure tool go straight
  // to the tool. A conventional right press instead ends a drawing in progress with a right click,
  // resets the tool and asks for the image menu.
  if (!right || traditionalRightButton() || tool_ == kToolFigure) {
    ClickEngine(event.Button, event.State, false, p);
  } else {
    if (inProgress_) {
      ClickEngine(TMouseButton::Right, event.State, false, p);
    }
    if (tool_ == kToolCalcArea || tool_ == kToolCalcDistance) {
      host().ClearMeasurementMarks();
    }
    if (auto handler = HandlerPtr(tool_)) {
      handler->ResetForMenu(*this);
    }
    menuSkip_ = true;
    result = {TPressOutcome::ImageMenu, p, -1};
  }
  // Pressed runs for every press that got this far, menu or not, before pressPoint_ and current_
  // move to the snapped point.
  if (auto handler = HandlerPtr(tool_)) {
    handler->Pressed(*this, p);
  }
  pressPoint_ = p;
  current_ = p;
  return result;
}

void TToolEngine::Move(const TPointerEvent& event) {
  if (!planLoaded()) {
    return;
  }
  PixelPoint p = SnapsNow() ? Snapped(event.Pixel) : event.Pixel;
  host().PointerMoved(p);
  lastMove_ = p;
  bool odometer = false;
  // The handler decides whether the odometer follows; without a handler the band follows only
  // while drawing.
  if (auto handler = HandlerPtr(tool_)) {
    odometer = handler->Move(*this, p, event.State);
  } else if (inProgress_) {
    MoveBand(p);
    odometer = true;
  }
  if (odometer) {
    ShowOdometer(current_);
  }
  ShowPositionOf(p);
}

void TToolEngine::Release(const TPointerEvent& event) {
  bool wasDown = buttonDown_;
  buttonDown_ = false;
  if (!planLoaded() || !wasDown) {
    return;
  }
  PixelPoint p = Snapped(event.Pixel);
  if (auto handler = HandlerPtr(tool_)) {
    handler->Release(*this, p, event.State);
  }
}

void TToolEngine::DoubleClick(const TPointerEvent& event) {
  if (!planLoaded()) {
    return;
  }
  auto handler = HandlerPtr(tool_);
  // Decided before the handler runs; without a handler the engine ends the segment itself and
  // still skips the next press.
  bool skip = handler == nullptr || handler->SkipPressAfterDoubleClick();
  if (handler) {
    handler->DoubleClick(*this, event.Pixel);
  } else {
    host().UnselectAll();
    EraseBand();
    inProgress_ = false;
    ResetReadouts();
  }
  if (skip) {
    skipNextPress_ = true;
  }
}

void TToolEngine::ClickEngine(TMouseButton button, const TShiftState& state, bool repeat, PixelPoint p) {
  if (!planLoaded() || button == TMouseButton::Middle) {
    return;
  }
  bool left = button == TMouseButton::Left;
  // A left click ends repositioning first, so it is dispatched to the tool that was current
  // before.
  if (left && tool_ == kToolReposition) {
    SetTool(previousTool_);
  }
  auto handler = HandlerPtr(tool_);
  // Cross hairs are taken off before the tool acts and put back after, except for the move tool
  // and for handlers that keep them.
  bool hairs = left && tool_ != kToolMove && (handler == nullptr || !handler->KeepsCrossHairs());
  if (hairs) {
    host().EraseCrossHairs(p);
  }
  TClick click{button, state, repeat, p};
  // With no handler, a right click cancels the tool and a left click does nothing.
  if (handler == nullptr) {
    if (!left) {
      CancelTool();
    }
  } else if (left) {
    handler->LeftClick(*this, click);
  } else {
    handler->RightClick(*this, click);
  }
  if (hairs) {
    host().DrawCrossHairs(p);
  }
}

void TToolEngine::Escape(PixelPoint pointer, const TShiftState& state) {
  if (!planLoaded()) {
    return;
  }
  host().UnselectAll();
  ClickEngine(TMouseButton::Right, state, true, pointer);
}

}  // namespace plandera
