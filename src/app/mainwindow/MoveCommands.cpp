// The move and resize alterations in TMainForm: the alteration bar's Move and Resize buttons and
// the menu items that run them, the move that ends Paste and Make a Copy, and the move that
// places a new ellipse. The tools themselves are the engine's (tools 18, 37 and 19); the window
// gives them the selection, the settings, an off-screen bitmap for the ghost and the editing
// core's move and resize.
#include <QLabel>

#include "app/MainForm.h"
#include "app/mainwindow/ToolEngineLink.h"
#include "app/panels/AlterationBar.h"
#include "app/view/PlanImageWidget.h"
#include "app/view/ViewNavigation.h"
#include "core/editing/Alterations.h"
#include "core/editing/Selector.h"
#include "core/tools/AlterTools.h"

namespace plandera {

namespace {

constexpr int kRangeFlashMs = 1500;  // "The selection would leave the plan's range"

}  // namespace

void TMainForm::ConnectAlterTools() {
  AppState& s = *state_;
  TAlterToolEnvironment env;
  env.selector = s.selector.get();
  env.snapshot = &s.snapshot;
  env.extents = [this] { return state_->selector->view().extent; };
  env.movingRoutine = [this] { return state_->settings.General.UseNewMovingRoutine ? 1 : 0; };
  env.moveView = [this] { return state_->settings.General.MoveView; };
  env.makeScratch = GhostBitmap;
  env.moveSelection = [this](int64_t dx, int64_t dy) {
    AppState& st = *state_;
    return AlterationDone(MoveSelection(Alteration{st.plans.Current(), st.selection, st.snapshot}, dx, dy));
  };
  env.resizeSelection = [this](const TFrameResize& frames) {
    AppState& st = *state_;
    FrameChange change;
    change.before = {frames.before.left, frames.before.top, frames.before.right, frames.before.bottom};
    change.after = {frames.after.left, frames.after.top, frames.after.right, frames.after.bottom};
    change.zoom = frames.zoom;
    change.originX = frames.origin.x;
    change.originY = frames.origin.y;
    return AlterationDone(ResizeSelection(Alteration{st.plans.Current(), st.selection, st.snapshot},
                                          ScaleForFrames(change), st.units.unitsPerInch()));
  };
  env.releaseSelection = [this] { EndSelectionClick(); };
  env.hideAlterationBar = [this] { alterBar_->SetSelectionState(false, false); };
  env.planChanged = [this] { RefreshStatus(); };
  RegisterAlterTools(*s.engine, env);
}

bool TMainForm::AlterationDone(AlterResult result) {
  if (result == AlterResult::OutOfRange) {
    state_->prompter.Flash(kLeavesPlanRange, kRangeFlashMs);
    return false;
  }
  return true;
}

void TMainForm::AfterAlterToolChange() {
  image_->RefreshCursor();
  prompt_->setText(image_->prompt());
  image_->update();
  RefreshStatus();
}

void TMainForm::MoveSelectionClick() {
  StartMoveOfSelection(false);
}

// "Move Plan": zoomed out, the whole plan (every layer) is selected and moved by the moving
// routine the preferences choose.
void TMainForm::MovePlanClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  if (s.plans.Current().Count() == 0) {
    s.prompter.Tell("No elements", "No Drawing elements to move");
    return;
  }
  EndToolInProgress();
  navigation_->ZoomOutClicked();
  SelectGroupToolMode(*s.engine);
  s.selector->SelectEveryElement();
  RedrawPlan();
  RefreshStatus();
  StartMoveOfSelection(false);
}

void TMainForm::StartMoveOfSelection(bool releaseAfterMove) {
  AppState& s = *state_;
  if (!s.planLoaded() || s.selection.Empty()) {
    return;
  }
  s.SyncRender();
  if (StartMove(*s.engine, releaseAfterMove)) {
    AfterAlterToolChange();
  }
}

void TMainForm::ResizeSelectionClick() {
  AppState& s = *state_;
  if (!s.planLoaded() || s.selection.Empty()) {
    return;
  }
  s.SyncRender();
  if (StartResize(*s.engine)) {
    AfterAlterToolChange();
  }
}

void TMainForm::SelectAndStartMoving(int index) {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  s.selector->SelectOnly(index);
  s.selector->SelectedByBox = false;
  s.selector->SelectionMade();  // the alteration bar for it
  StartMoveOfSelection(false);
}

}  // namespace plandera
