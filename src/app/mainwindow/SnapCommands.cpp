// The snap grid in the main window: the View → "Snap &Grid" menu, the status bar's snap panel,
// the grid behind the renderer's hook, the "." key and the element-point mark.
#include <QAction>
#include <QCursor>
#include <QMenu>

#include "app/MainForm.h"
#include "app/dialogs/SnapSettingsForm.h"
#include "app/panels/SnapPanel.h"
#include "app/view/PlanImageWidget.h"
#include "core/snap/DrawGrid.h"
#include "core/snap/ElementPointMark.h"
#include "core/snap/SnapToElementPoint.h"
#include "core/units/FormatLength.h"

namespace plandera {

// Three of the four items are checkable; their ticks are set in RefreshSnap, which finds them by
// object name, so the names here must match the ones used there.
void TMainForm::BuildSnapMenu(QMenu* snap) {
  QAction* on =
      AddItem(snap, QStringLiteral("SnapOn1"), QStringLiteral("Snap &On"), [this] { SnapOn1Click(); });
  on->setCheckable(true);
  on->setShortcut(QKeySequence(Qt::Key_F8));
  QAction* visible = AddItem(snap, QStringLiteral("GridVisibleIndependentofSnapOnOff1"),
                             QStringLiteral("Grid &Visible  (Independent of Snap On/Off)"),
                             [this] { GridVisibleIndependentofSnapOnOff1Click(); });
  visible->setCheckable(true);
  visible->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F8));
  AddItem(snap, QStringLiteral("SnapSettingsAdjustment1"), QStringLiteral("Snap Settings &Adjustment"),
          [this] { SnapSettingsAdjustment1Click(); });
  snap->addSeparator();
  AddItem(snap, QStringLiteral("MarkElementPoints1"), QStringLiteral("Mark Element Points"), [this] {
    MarkElementPoints1Click();
  })->setCheckable(true);
}

void TMainForm::InstallSnapGrid() {
  AppState& s = *state_;
  image_->SetSnapHook(&s.snap);
  // The distance is read before DrawGrid because drawing may change it; the settings group is
  // saved only when it did change.
  s.render.Hooks.SnapGrid = [this](TSurface& surface, const PixelRect& clip) {
    AppState& st = *state_;
    const int distance = st.settings.SnapGrid.Distance;
    DrawGrid(surface, clip, st.settings.SnapGrid, st.render);
    // Drawing raised a USA spacing below 4: the settings file follows.
    if (st.settings.SnapGrid.Distance != distance) {
      SaveSettingsGroup(SettingsGroup::SnapGrid);
    }
  };
  // The snap panel's requests go to the same handlers as the menu items, so both paths behave
  // alike.
  connect(snapPanel_, &SnapPanel::toggleRequested, this, &TMainForm::SnapOn1Click);
  connect(snapPanel_, &SnapPanel::settingsRequested, this, &TMainForm::SnapSettingsAdjustment1Click);
  connect(image_, &PlanImageWidget::pointerMoved, this, &TMainForm::FollowElementPoint);
  // Leaving the image clears the element-point mark.
  connect(image_, &PlanImageWidget::pointerLeft, this, [this] { image_->SetElementPointMark(std::nullopt); });
}

void TMainForm::SnapOn1Click() {
  if (!state_->planLoaded()) {
    return;
  }
  SnapGridSettings& grid = state_->settings.SnapGrid;
  // Visibility is forced to follow snap: turning snap on shows the grid, and turning it off hides
  // it, whatever Visible was before.
  grid.GridOn = !grid.GridOn;
  grid.Visible = grid.GridOn;
  RedrawPlan();
  RefreshSnap();
  SaveSettingsGroup(SettingsGroup::SnapGrid);
}

void TMainForm::GridVisibleIndependentofSnapOnOff1Click() {
  if (!state_->planLoaded()) {
    return;
  }
  SnapGridSettings& grid = state_->settings.SnapGrid;
  // Only visibility flips here; GridOn keeps its value.
  grid.Visible = !grid.Visible;
  RedrawPlan();
  RefreshSnap();
  SaveSettingsGroup(SettingsGroup::SnapGrid);
}

void TMainForm::SnapSettingsAdjustment1Click() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  // When runSnapSettings is set it stands in for the dialog; otherwise a modal TSnapSettingsForm
  // edits the grid settings in place.
  const bool accepted = runSnapSettings ? runSnapSettings(s.settings.SnapGrid) : [&] {
    TSnapSettingsForm form(s.settings.SnapGrid, s.units, s.view.Zoom, this);
    return form.exec() == QDialog::Accepted;
  }();
  if (accepted) {
    RedrawPlan();  // the grid is drawn with the plan
    SaveSettingsGroup(SettingsGroup::SnapGrid);
  }
  // The panel and ticks are refreshed even when the dialog was cancelled.
  RefreshSnap();
}

void TMainForm::MarkElementPoints1Click() {
  // Unlike the other snap commands, this one runs without a plan loaded; FollowElementPoint then
  // passes a null plan.
  SnapGridSettings& grid = state_->settings.SnapGrid;
  grid.MarkElementPoints = !grid.MarkElementPoints;
  RefreshSnap();
  FollowElementPoint();
  SaveSettingsGroup(SettingsGroup::SnapGrid);
}

std::optional<PixelPoint> TMainForm::SnapToElementPointClick(PixelPoint pointer) {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return std::nullopt;
  }
  const ElementPointView view{s.view.Zoom, s.view.Origin};
  // With no plan loaded there is no point to snap to, so nullopt comes back.
  return s.pointFinder.SnapToElementPoint(s.plans.Current(), pointer, view, *image_);
}

void TMainForm::FollowElementPoint() {
  AppState& s = *state_;
  // The pointer position is read from the cursor rather than from an event, which lets this run
  // from RefreshSnap and MarkElementPoints1Click as well as on pointer moves.
  const QPoint at = image_->mapFromGlobal(QCursor::pos());
  const bool over = image_->rect().contains(at);
  // The plan is passed as null when none is loaded or the pointer is outside the image.
  const TRecs* plan = s.planLoaded() && over ? &s.plans.Current() : nullptr;
  image_->SetElementPointMark(MarkedElementPoint(s.settings.SnapGrid, plan, {at.x(), at.y()},
                                                 ElementPointView{s.view.Zoom, s.view.Origin},
                                                 s.pointFinder));
}

void TMainForm::RefreshSnap() {
  const AppState& s = *state_;
  const SnapGridSettings& grid = s.settings.SnapGrid;
  // The distance shown is the spacing in force, automatic or manual.
  const std::string distance =
      FormatLength(s.units, static_cast<std::int64_t>(s.snap.Spacing()) * s.view.Zoom, 1, 2);
  snapPanel_->SetSnap(grid.GridOn, QString::fromStdString(distance));
  // These lookups rely on the items that BuildSnapMenu created.
  action(QStringLiteral("SnapOn1"))->setChecked(grid.GridOn);
  action(QStringLiteral("GridVisibleIndependentofSnapOnOff1"))->setChecked(grid.Visible);
  action(QStringLiteral("MarkElementPoints1"))->setChecked(grid.MarkElementPoints);
  FollowElementPoint();  // the plan or the view may have changed under the pointer
}

QString TMainForm::snapText() const {
  // This is the panel's text as RefreshSnap last set it; the same holds for snapDistanceText.
  return snapPanel_->snapText();
}

QString TMainForm::snapDistanceText() const {
  return snapPanel_->distanceText();
}

}  // namespace plandera
