// The Edit menu's purges: Delete Hidden Drawing Elements and Delete Empty Hide Elements.
#include <QMenuBar>

#include "app/MainForm.h"
#include "app/view/PlanImageWidget.h"
#include "app/panels/WarningPanel.h"
#include "core/elements/HiddenElements.h"
#include "core/render/DrawElement.h"

namespace plandera {

// What the purges ask of the window: saving first, the "Searching..." notice, holding input back,
// highlighting what they found and the refresh after deleting.
class TMainForm::PurgeWindow final : public PurgeHost {
 public:
  explicit PurgeWindow(TMainForm& form) : form_(form) {}

  bool SavePlan() override {
    AppState& s = *form_.state_;
    s.files.SetMetricMode(s.units.MetricMode);
    const bool saved = s.files.Save(s.plans.Current()) == SaveResult::Saved;
    form_.RefreshStatus();
    return saved;
  }
  void ShowSearching(bool shown) override {
    if (shown) {
      form_.warning_->ShowWarning(QStringLiteral("Searching..."));
    } else {
      form_.warning_->HideWarning();
    }
  }
  void HoldInput(bool held) override {
    form_.menuBar()->setEnabled(!held);
    form_.centralWidget()->setEnabled(!held);
  }
  void Highlight(int index) override {
    AppState& s = *form_.state_;
    TRecs& plan = s.plans.Current();
    if (index < 0 || index >= plan.Count()) {
      return;
    }
    s.SyncRender();
    DrawElement(plan.At(index).Rec, s.surface, true, false, s.render, &plan);
    form_.image_->update();
  }
  void PlanChanged() override {
    form_.RedrawPlan();
    form_.RefreshStatus();
  }

 private:
  TMainForm& form_;
};

void TMainForm::PurgeClick(bool emptyHideElements) {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  ExtentContext context;
  context.zoom = 1;
  context.unitsPerInch = s.units.unitsPerInch();
  context = s.WithFigureBoxes(context);
  PurgeWindow host(*this);
  TRecs& plan = s.plans.Current();
  if (emptyHideElements) {
    DeleteEmptyHideElements(plan, s.prompter, host, context);
  } else {
    DeleteHiddenElements(plan, s.prompter, host, context);
  }
  // Whatever was highlighted and not deleted goes back to its own colours.
  RedrawPlan();
  RefreshStatus();
}

}  // namespace plandera
