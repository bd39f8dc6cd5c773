// The Layers menu of TMainForm with the layer dialog, and the Preferences command.
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "app/MainForm.h"
#include "app/dialogs/LayerForm.h"
#include "app/dialogs/PrefForm.h"
#include "app/view/ImageScrollBox.h"
#include "app/view/ViewNavigation.h"
#include "app/mainwindow/InstallLayout.h"
#include "app/mainwindow/LayerMenuHost.h"
#include "app/view/PlanImageWidget.h"
#include "app/panels/NamedCursors.h"
#include "core/model/LayerCommands.h"
#include "core/settings/DesktopIntegration.h"

namespace plandera {

namespace {

// Layer captions from the core are UTF-8 std::string. The size is passed explicitly, so the whole
// byte range is converted.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

void TMainForm::BuildLayersMenu(QMenu* menu) {
  // The host is made each time the menu is built. Only redraw, refreshDialog and showDialog are
  // set, so SelectGroupTool and SetUpAlterationBar do nothing, because Call skips empty functions.
  layerHost_ = std::make_unique<LayerMenuHost>();
  layerHost_->redraw = [this] { RedrawPlan(); };
  layerHost_->refreshDialog = [this] { layerForm_->Rebuild(); };
  layerHost_->showDialog = [this] { ShowLayerDialog(true); };
  // The dialog is created before any connect or command uses it. ShowLayerDialog and
  // RefreshLayerDialog return early while it is still null.
  layerForm_ = new TLayerForm(state_->prompter, this);
  layerForm_->SetMakeNewLayersActive(state_->settings.Layers.MakeNewLayersActive);
  // A saved placement marks the dialog as placed, so PlaceLayerDialogFirstTime never moves it over
  // the user's chosen position.
  if (const std::optional<std::string> placement = state_->settingsFile.ReadPlacement("LayerForm")) {
    layerForm_->RestorePlacement(*placement);
    layerFormPlaced_ = true;
  }
  connect(layerForm_, &TLayerForm::RedrawRequested, this, [this] { RedrawPlan(); });
  connect(layerForm_, &TLayerForm::HideRequested, this, [this] { ShowLayerDialog(false); });
  connect(layerForm_, &TLayerForm::LayersChanged, this, &TMainForm::RefreshCaption);
  // The item toggles: a visible dialog is hidden and a hidden one shown. ShowLayerDialog then sets
  // the check mark from the real visibility, since the dialog stays hidden without a plan or with
  // layers off.
  QAction* show = AddItem(menu, QStringLiteral("ShowLayerMenu2"), QStringLiteral("&Show Layer Dialog"),
                          [this] { ShowLayerDialog(!layerForm_->isVisible()); });
  show->setCheckable(true);
  show->setShortcut(QKeySequence(Qt::Key_F12));
  // Wraps a core layer command with shared steps: it is skipped with no plan or with layers off;
  // otherwise the tool in progress is ended first, and the dialog is rebuilt and the status
  // refreshed afterwards. It returns the QAction, so callers can add a shortcut.
  auto layerCommand = [this](const char* name, const char* caption, auto command) {
    // The item goes into menuLayers_, not into the local menu. The member is read when
    // layerCommand is first called, so it must be set before that.
    return AddItem(menuLayers_, QString::fromLatin1(name), QString::fromLatin1(caption), [this, command] {
      AppState& s = *state_;
      // The keys (F11) reach the items of the hidden menu too.
      if (!s.planLoaded() || !s.settings.Layers.UseLayers) {
        return;
      }
      EndToolInProgress();
      command(s);
      layerForm_->Rebuild();
      RefreshStatus();
    });
  };
  // This must come before the first layerCommand call, which adds its item to menuLayers_.
  menuLayers_ = menu;
  layerCommand("AddaLayer1", "&Add a Layer", [this](AppState& s) {
    AddLayer(s.plans.Current(), s.prompter, *layerHost_, s.settings.Layers.MakeNewLayersActive);
  })->setShortcut(QKeySequence(Qt::Key_F11));
  menu->addSeparator();
  layerCommand("MoveSelectedElementstoActiveLayer1", "&Move Selected Elements to Active Layer", [this](AppState& s) {
    MoveSelectedToActiveLayer(s.plans.Current(), s.selection, s.prompter, *layerHost_);
  });
  layerCommand("ChangeActiveLayerName1", "&Rename Active Layer",
               [this](AppState& s) { RenameActiveLayer(s.plans.Current(), s.prompter, *layerHost_); });
  layerCommand("DeleteActiveLayerandAllItsElements1", "&Delete Active Layer and All Its Elements",
               [this](AppState& s) {
                 // Only a deletion that really happened redraws the plan, since elements left it.
                 if (DeleteActiveLayer(s.plans.Current(), s.selection, s.prompter, *layerHost_)) {
                   RedrawPlan();
                 }
               });
  // This item is added directly, without layerCommand's plan and use-layers check and without its
  // rebuild afterwards.
  AddItem(menu, QStringLiteral("SelectAllElementsinActiveLayer1"), QStringLiteral("Select All &Elements in Active Layer"),
          [this] { SelectAllInActiveLayerClick(); });
  menu->addSeparator();
  layerCommand("MakeAllLayersVisible1", "Make All Layers &Visible",
               [this](AppState& s) { MakeAllLayersVisible(s.plans.Current(), *layerHost_); });
  layerCommand("MakeAllLayersInvisible1", "Make All Non-Active Layers &Invisible",
               [this](AppState& s) { MakeAllNonActiveLayersInvisible(s.plans.Current(), *layerHost_); });
  menu->addSeparator();
  AddItem(menu, QStringLiteral("CopyActiveLayertoNewPlan1"), QStringLiteral("Copy &Active Layer to New Plan"),
          [this] { CopyLayersToNewPlanClick(true); });
  AddItem(menu, QStringLiteral("CopyAllVisibleLayerstoNewPlan1"), QStringLiteral("Copy All Visible Layers to New Plan"),
          [this] { CopyLayersToNewPlanClick(false); });
  // Enabling and captions are refreshed each time the menu opens, rather than on every plan or
  // layer change.
  connect(menu, &QMenu::aboutToShow, this, &TMainForm::EnableLayersMenu);
  // With layers off the menu is hidden from the bar, but its shortcuts still fire. That is why
  // layerCommand checks UseLayers again.
  menu->menuAction()->setVisible(state_->settings.Layers.UseLayers);
}

void TMainForm::EnableLayersMenu() {
  const AppState& s = *state_;
  const bool plan = s.planLoaded();
  // Every item of this menu is enabled just when a plan is open. EnableItem finds each one by its
  // object name.
  for (QAction* item : menuLayers_->actions()) {
    if (!item->isSeparator()) {
      EnableItem(item->objectName(), plan);
    }
  }
  action(QStringLiteral("ShowLayerMenu2"))->setChecked(layerForm_->isVisible());
  if (!plan) {
    return;
  }
  // The captions name the active layer. They are rebuilt only when a plan is open; without one,
  // the items keep their previous text.
  const LayerMenuCaptions captions = MakeLayerMenuCaptions(s.plans.Current().Layers());
  action(QStringLiteral("MoveSelectedElementstoActiveLayer1"))->setText(Utf8(captions.moveSelected));
  action(QStringLiteral("ChangeActiveLayerName1"))->setText(Utf8(captions.renameActive));
  action(QStringLiteral("DeleteActiveLayerandAllItsElements1"))->setText(Utf8(captions.deleteActive));
  action(QStringLiteral("SelectAllElementsinActiveLayer1"))->setText(Utf8(captions.selectAll));
  action(QStringLiteral("CopyActiveLayertoNewPlan1"))->setText(Utf8(captions.copyActive));
}

// The dialog follows the current plan; it is shown only while layers are in use and a plan is open.
void TMainForm::ShowLayerDialog(bool shown) {
  AppState& s = *state_;
  if (layerForm_ == nullptr) {
    return;
  }
  // The plan is attached even when the dialog is being hidden, so once a plan closes the dialog
  // holds null instead of the closed plan.
  layerForm_->SetPlan(s.planLoaded() ? &s.plans.Current() : nullptr, &s.selection);
  layerForm_->Rebuild();
  // For example, shown=true with layers off gives visible=false, so the dialog hides and the
  // menu's check mark reads false.
  const bool visible = shown && s.planLoaded() && s.settings.Layers.UseLayers;
  if (visible && !layerFormPlaced_) {
    PlaceLayerDialogFirstTime();
  }
  layerForm_->setVisible(visible);
  action(QStringLiteral("ShowLayerMenu2"))->setChecked(layerForm_->isVisible());
}

// With no placement kept yet, the dialog opens inside the plan image's top-right corner, tall
// enough for a few layers, instead of over the menus.
void TMainForm::PlaceLayerDialogFirstTime() {
  // 220×240 fits a few layer rows. The dialog's right edge lands 24 pixels inside the image's
  // right edge, and its top 8 pixels below the image's top.
  const QSize size(220, 240);
  // The dialog is moved in screen coordinates, so the image's top-right corner is mapped to global
  // coordinates first.
  const QPoint imageTopRight = scrollBox_->mapToGlobal(QPoint(scrollBox_->width(), 0));
  layerForm_->resize(size);
  layerForm_->move(imageTopRight + QPoint(-size.width() - 24, 8));
  layerFormPlaced_ = true;
}

void TMainForm::RefreshLayerDialog() {
  if (layerForm_ != nullptr) {
    // Reapplies the current visibility. This attaches the current plan and hides the dialog when
    // the plan has closed or layers were turned off.
    ShowLayerDialog(layerForm_->isVisible());
  }
}

// --- preferences ----------------------------------------------------------------------------

DesktopIntegration& TMainForm::Desktop() {
  // The runner and the desktop integration are made on first use and then kept. The runner comes
  // first because both calls take it by reference.
  if (!desktop_) {
    runner_ = std::make_unique<PosixCommandRunner>();
    desktop_ = std::make_unique<DesktopIntegration>(DesktopPlacesFromEnvironment(*runner_),
                                                    QCoreApplication::applicationFilePath().toStdString(), *runner_);
  }
  return *desktop_;
}

void TMainForm::AssociatePlanFilesQuietly() {
  // Skipped when the package's own desktop entry and MIME type are in a folder the desktop reads.
  // Otherwise the association is made again on every call.
  if (DesktopFilesInstalled(state_->folders.programFolder, DesktopDataFoldersFromEnvironment())) {
    return;  // the package's own entry already opens plan files
  }
  Desktop().AssociatePlanFiles();
}

void TMainForm::PreferencesClick() {
  AppState& s = *state_;
  EndToolInProgress();
  // The callbacks let the dialog push changes into the window while it is still open, not only
  // after exec returns.
  PrefFormOptions options;
  options.Units = s.units;
  options.Zoom = s.view.Zoom;
  options.DataRoot = s.folders.dataRoot;
  // The built-in settings come from the data root and the program folder; the third place is left
  // empty.
  options.BuiltIn = MakeBuiltInSettings(SettingsPlaces{s.folders.dataRoot, s.folders.programFolder, ""});
  options.Desktop = &Desktop();
  options.RedrawPlan = [this] { RedrawPlan(); };
  options.LiveChange = [this] { RedrawPlan(); };
  // Shows or hides the Layers menu on the bar as UseLayers changes. The refresh then hides the
  // dialog if layers were turned off.
  options.LayersChanged = [this] {
    menuLayers_->menuAction()->setVisible(state_->settings.Layers.UseLayers);
    layerForm_->SetMakeNewLayersActive(state_->settings.Layers.MakeNewLayersActive);
    RefreshLayerDialog();
  };
  options.NavigatorChanged = [this] {
    navigation_->SetNavigateWithViewport(state_->settings.General.NavigateWithViewport);
  };
  options.PreferredSpeedChanged = [this] {
    AppState& st = *state_;
    // The preference is copied into the view state, and the zoom is refreshed so the new speed
    // takes effect at once.
    st.view.PreferredSpeed = st.settings.General.PreferredSpeed;
    st.view.UsePreferredSpeed = st.settings.General.UsePreferredSpeedSetting;
    RefreshAfterZoom();
  };
  options.ShowLayerOverview = [this] { ShowLayerDialog(true); };
  // The callbacks capture this and are moved into a dialog that lives only in this method, so they
  // are used only while the window exists.
  TPrefForm form(s.settings, s.settingsFile, s.prompter, std::move(options), this);
  form.exec();
  // The settings are reapplied after the dialog closes, whatever way it closed. exec's result is
  // not checked.
  s.ApplySettings();
  s.ApplyDrawingPen();
  image_->SetDrawingCursor(DrawingCursorFor(s.settings.DrawingCursor));
  ApplyViewSettings();
  RefreshLineSample();
  RefreshStatus();
}

}  // namespace plandera
