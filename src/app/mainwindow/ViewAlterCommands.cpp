// "&View / Alter" in TMainForm: the plan shown one element at a time in drawing order, so that a
// single element can be found and deleted. The small window (TViewAlterForm) asks for the steps;
// the main window draws, selects and forwards the keys while the view is on.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "app/MainForm.h"
#include "app/dialogs/ViewAlterForm.h"
#include "app/panels/AlterationBar.h"
#include "app/view/PlanImageWidget.h"
#include "core/model/ElementTypes.h"
#include "core/render/DrawElement.h"

namespace plandera {
namespace {

constexpr const char* kViewPrompt = "View Purge Mode. Double click to close the dialog.";

}  // namespace

// While the view is on, the main window hands it Home, End, Page Up, Page Down, Esc, "+", "-"
// and Delete, whichever of its widgets has the keyboard; modal dialogs keep their keys.
class TMainForm::ViewAlterKeys : public QObject {
 public:
  explicit ViewAlterKeys(TMainForm& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !form_.viewAlterShown() || QApplication::activeModalWidget()) {
      return QObject::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &form_) {
      return QObject::eventFilter(watched, event);
    }
    return form_.viewAlter_->HandleKey(*static_cast<QKeyEvent*>(event));
  }

 private:
  TMainForm& form_;
};

bool TMainForm::viewAlterShown() const { return viewAlter_ != nullptr && viewAlterMode_; }

void TMainForm::ViewPurge1Click() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  TRecs& plan = s.plans.Current();
  if (plan.Count() == 0) {
    s.prompter.Tell("No elements", "no drawing elements to view or purge.");
    return;
  }
  EndToolInProgress();
  s.snapshot.Take(plan, true, s.units.MetricMode);
  if (viewAlter_ == nullptr) {
    viewAlter_ = new TViewAlterForm(this);
    connect(viewAlter_, &TViewAlterForm::stepRequested, this, [this](TViewAlterStep step) {
      ShowViewAlterElement(ViewAlterTarget(step, viewAlterCurrent_, state_->plans.Current().Count()));
    });
    connect(viewAlter_, &TViewAlterForm::deleteRequested, this, [this] { AlterTagClick(kTagDelete, false); });
    connect(viewAlter_, &TViewAlterForm::closeRequested, this, &TMainForm::CloseViewAlter);
    qApp->installEventFilter(new ViewAlterKeys(*this));
  }
  viewAlter_->adjustSize();
  const QPoint corner = mapToGlobal(QPoint(width() - viewAlter_->width(), height() - viewAlter_->height()));
  viewAlter_->move(corner);
  ShowViewAlterElement(plan.Count() - 1);
}

// Going on from the shown element draws the elements up to the new one over the screen; going
// back starts from white, so the screen shows the plan as it was when that element was drawn last.
void TMainForm::ShowViewAlterElement(int index) {
  AppState& s = *state_;
  TRecs& plan = s.plans.Current();
  if (plan.Count() == 0) {
    CloseViewAlter();
    return;
  }
  index = std::clamp(index, 0, plan.Count() - 1);
  s.selection.Clear();
  s.selection.Add(index);
  int from = viewAlterCurrent_;
  s.SyncRender();
  if (!viewAlterMode_ || index <= viewAlterCurrent_) {
    s.bitmap.fill(Qt::white);
    from = 0;
  }
  viewAlterMode_ = true;
  ApplyViewOrigin(s.surface, s.render);
  for (int i = std::min(from, index); i <= index; ++i) {
    TPlnRec copy = plan.At(i).Rec;  // drawing stores what it derives only in a full redraw
    try {
      DrawElement(copy, s.surface, false, false, s.render, &plan);
    } catch (...) {  // NOLINT(bugprone-empty-catch): a faulty element is not drawn
    }
  }
  TPlnRec shown = plan.At(index).Rec;
  try {
    DrawElement(shown, s.surface, true, false, s.render, &plan);
  } catch (...) {  // NOLINT(bugprone-empty-catch): nor highlighted
  }
  image_->update();
  viewAlterCurrent_ = index;
  alterBar_->SetSelectionState(true, true);
  const TPlnRec& rec = plan.At(index).Rec;
  viewAlter_->SetElementText(QString::fromStdString(
      ViewAlterElementText(index, TypeName(rec.Task), !ElementLayerVisible(rec, &plan))));
  viewAlter_->show();
  prompt_->setText(QString::fromLatin1(kViewPrompt));
  activateWindow();  // the keys stay with the main window
  RefreshStatus();
}

void TMainForm::CloseViewAlter() {
  if (viewAlter_ == nullptr) {
    return;
  }
  viewAlterMode_ = false;
  viewAlterCurrent_ = 0;
  viewAlter_->hide();
  AlterTagClick(kTagRelease, false);  // redraws and shows the tool's prompt
  RedrawPlan();
}

}  // namespace plandera
