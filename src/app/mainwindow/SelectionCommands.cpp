// The commands of TMainForm on the selection: selecting and un-selecting from the menus, the
// selector's seams into the window (the hourglass, the alteration bar, the engine's right-button
// selection), the properties of the selected element, and copying layers into a new plan.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <cstring>

#include "app/MainForm.h"
#include "app/dialogs/ColorSelForm.h"
#include "app/dialogs/PropertiesForm.h"
#include "app/dialogs/SelElementTypeForm.h"
#include "app/mainwindow/LayerMenuHost.h"
#include "app/panels/AlterationBar.h"
#include "app/view/PlanImageWidget.h"
#include "core/editing/Alterations.h"
#include "core/editing/ElementProperties.h"
#include "core/editing/SelectionQueries.h"
#include "core/model/LayerCommands.h"
#include "core/model/Windows1252.h"
#include "core/plans/CopyPaste.h"
#include "core/settings/ScopedSetting.h"

namespace plandera {

void TMainForm::ConnectSelector() {
  TSelectorEnvironment& env = state_->selector->environment();
  env.busyCursor = [](bool busy) {
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  };
  env.showAlterationBar = [this](const TAlterationBarSetup& setup) { ShowAlterationBar(setup); };
  env.hideAlterationBar = [this] { alterBar_->SetSelectionState(false, false); };
  layerHost_->selectGroupTool = [this] { SelectGroupToolMode(*state_->engine); };
  layerHost_->setUpAlterationBar = [this] { state_->selector->SelectionMade(); };
}

// The bar for the selection's common type: SpecialCMD's action, and no colour or line style
// for pictures.
void TMainForm::ShowAlterationBar(const TAlterationBarSetup& setup) {
  const int count = state_->selection.Count();
  alterBar_->SetSelectionState(count > 0, count == 1);
  alterBar_->ShowSpecialFor(setup.special ? std::optional<int>(setup.commonType) : std::nullopt);
  alterBar_->SetColourAndLineStyleShown(setup.colorAndLineStyle);
  RefreshStatus();
}

int TMainForm::HitTest(PixelPoint p) {
  return state_->planLoaded() ? state_->selector->FindElementAt(p) : -1;
}

// The engine's right-button selection: the element hit becomes the only selection and the
// bar shows; the engine then makes the element tool current and asks for popupSelected.
void TMainForm::SelectOnly(int index) {
  AppState& s = *state_;
  s.selector->SelectFromRightButton(index);
  s.selector->SelectionMade();
  RedrawPlan();
  prompt_->clear();
}

bool TMainForm::HasSelection() {
  return state_->selection.Count() > 0;
}

void TMainForm::UnselectAll() {
  state_->selector->UnselectAll();
  alterBar_->SetSelectionState(false, false);
  RefreshStatus();
}

void TMainForm::SelectAllVisibleClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  if (s.plans.Current().Count() > 0) {
    SelectGroupToolMode(*s.engine);
  }
  s.selector->SelectAllVisible();
  RedrawPlan();
  prompt_->clear();
  RefreshStatus();
}

void TMainForm::SelectByElementTypeClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  if (s.plans.Current().Count() == 0) {
    s.selector->SelectAllVisible();  // tells that there is nothing to select
    return;
  }
  const std::optional<TSelectTypeRow> row = ChooseElementType(s.prompter, this);
  if (!row) {
    return;
  }
  s.selector->UnselectAll();
  alterBar_->SetSelectionState(false, false);
  SelectGroupToolMode(*s.engine);
  if (s.selector->SelectByType(*row) > 0) {
    prompt_->clear();
  }
  RedrawPlan();
  RefreshStatus();
}

void TMainForm::SelectAllInActiveLayerClick() {
  AppState& s = *state_;
  if (!s.planLoaded() || !s.settings.Layers.UseLayers) {
    return;
  }
  EndToolInProgress();
  s.selector->UnselectAll();
  SelectAllInActiveLayer(s.plans.Current(), s.selection, *layerHost_);
  if (s.selection.Count() == 0) {
    alterBar_->SetSelectionState(false, false);
  }
  RedrawPlan();
  RefreshStatus();
}

void TMainForm::UnselectAllClick(bool hideBar) {
  AppState& s = *state_;
  s.selector->UnselectAll();
  if (hideBar) {
    alterBar_->SetSelectionState(false, false);
  }
  RefreshStatus();
}

// The menu opens again where it was, after this one has closed.
void TMainForm::SearchForAnotherClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  if (s.selector->SearchForAnother() >= 0) {
    s.selector->SelectionMade();
    RedrawPlan();
  }
  QTimer::singleShot(0, this, [this] { ShowSelectionMenu(selectionMenuAt_); });
}

void TMainForm::EndSelectionClick() {
  AppState& s = *state_;
  EngineEndSelection(*s.engine, *s.selector);
  image_->RefreshCursor();
  prompt_->setText(image_->prompt());
  RefreshStatus();
}

void TMainForm::PropertiesClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  TRecs& plan = s.plans.Current();
  if (const std::optional<TPropertiesRefusal> refusal = PropertiesRefusal(plan, s.selection)) {
    s.prompter.Tell(refusal->Heading, refusal->Text);
    return;
  }
  const int index = s.selection.items().front();
  TPropertiesSetup setup;
  setup.index = index;
  setup.elementCount = plan.Count();
  setup.metric = s.units.metric();
  setup.unitsPerInch = s.units.unitsPerInch();
  setup.layersInUse = s.settings.Layers.UseLayers;
  for (const std::string& name : plan.Layers().Names()) {
    setup.layers.append(QString::fromStdString(DecodeWindows1252(name)));
  }
  TPlnRec rec = plan.At(index).Rec;
  int stack = index;
  auto colour = [this] {
    return chooseColour ? chooseColour() : ChooseColour(state_->folders.dataRoot, this);
  };
  // The special button alters the stored record at once; Cancel puts the record back.
  const TPlnRec stored = rec;
  const bool altered = s.snapshot.AlteredSinceSnapshot;
  const bool modified = plan.Modified;
  setup.runSpecial = [this, index]() -> std::optional<TPlnRec> {
    TRecs& current = state_->plans.Current();
    if (SpecialSelectionCMD() != AlterResult::Changed || !current.ValidIndex(index)) {
      return std::nullopt;
    }
    current.Modified = true;
    RedrawPlan();
    return current.At(index).Rec;
  };
  if (EditElementProperties(rec, stack, setup, colour, this)) {
    AcceptProperties(plan, index, rec, stack, s.selection, s.snapshot.AlteredSinceSnapshot);
    RefreshLayerDialog();
  } else if (plan.ValidIndex(index) && std::memcmp(&plan.At(index).Rec, &stored, sizeof(TPlnRec)) != 0) {
    plan.At(index).Rec = stored;
    s.snapshot.AlteredSinceSnapshot = altered;
    plan.Modified = modified;
  }
  ShowSelection();
}

// The elements are selected, copied to the buffer and pasted into a new plan keeping their
// layers, whatever the user chose for pasting; the choice is given back afterwards.
void TMainForm::CopyLayersToNewPlanClick(bool activeLayerOnly) {
  AppState& s = *state_;
  if (!s.planLoaded() || !s.settings.Layers.UseLayers) {
    return;
  }
  EndToolInProgress();
  TRecs& plan = s.plans.Current();
  if (activeLayerOnly) {
    SelectAllInActiveLayerClick();
  } else {
    SelectAllVisibleClick();
  }
  if (!CopyToBuffer(plan, s.selection, s.copyBuffer, s.units.MetricMode, s.prompter) || !commands_.New()) {
    ShowSelection();  // the plan stays as it was
    return;
  }
  RefreshStatus();
  const ScopedSetting keepLayers(s.settings.Layers.KeepLayersOnPaste, true);
  PasteFromBuffer1Click();
}

}  // namespace plandera
