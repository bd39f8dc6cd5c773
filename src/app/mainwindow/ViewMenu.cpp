// The Edit, Options, View and Tools menus of TMainForm as far as they are built: Undo and Redo,
// black and white, the drawing mode, the view toggles with their settings, Hide Text /
// Dimensions / Pictures, Redraw, the line style, and the enabling rules of the menus and buttons.
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

#include "app/MainForm.h"
#include "app/view/RulerWidget.h"
#include "app/view/ViewNavigation.h"
#include "core/tools/ToolButtons.h"
#include "app/dialogs/ColorSelForm.h"
#include "app/view/PlanImageWidget.h"
#include "app/panels/LineSamplePanel.h"
#include "app/panels/LineStyleBar.h"
#include "core/units/ModeSwitch.h"
#include "core/view/CursorStep.h"

namespace plandera {

// Ends any tool still in progress before undoing, so the undo works on the plan as that tool
// leaves it and not in the middle of the tool's work.
void TMainForm::UndoClick() {
  EndToolInProgress();
  commands_.Undo();
}

// Ends the tool in progress first, for the same reason as Undo.
void TMainForm::RedoClick() {
  EndToolInProgress();
  commands_.Redo();
}

// Without a loaded plan the command does nothing.
void TMainForm::RedrawClick() {
  if (state_->planLoaded()) {
    RedrawPlan();
  }
}

void TMainForm::ToggleBlackAndWhite(bool fullColorItem) {
  AppState& s = *state_;
  // Each item toggles its own check; "Full Color" sets the flag to the opposite of its check.
  QAction* item = action(fullColorItem ? QStringLiteral("FullColor1") : QStringLiteral("BlackandWhite1"));
  const bool checked = item->isChecked();
  // Qt has already toggled the clicked item's check, so the flag follows that new state. For
  // example, clicking Full Color while it is unchecked makes it checked, and the flag becomes
  // false. Clicking it while it is checked unchecks it, and the flag becomes true.
  s.settings.View.BlackAndWhite = fullColorItem ? !checked : checked;
  // Both items are set again from the flag, so they always show opposite checks whichever one was
  // clicked.
  action(QStringLiteral("BlackandWhite1"))->setChecked(s.settings.View.BlackAndWhite);
  action(QStringLiteral("FullColor1"))->setChecked(!s.settings.View.BlackAndWhite);
  RedrawPlan();
  // Only the black-and-white group is written; the other settings groups are not touched.
  SaveSettingsGroup(SettingsGroup::BlackAndWhite);
}

void TMainForm::SwitchModeClick(bool metric) {
  AppState& s = *state_;
  const DrawingMode requested = metric ? DrawingMode::Metric : DrawingMode::Usa;
  // ModeSwitched runs only when the switch reports Switched; any other result leaves the view,
  // plan files and settings as they were.
  if (SwitchDrawingMode(s.units, requested, s.prompter) == ModeSwitchResult::Switched) {
    ModeSwitched();
  }
  // Runs whether or not the switch happened, so the USA and Metric checks, which the click
  // toggled, return to the mode actually in force.
  EnableOptionsMenu();
}

// After a switch of the drawing mode (the Options menu, the mode panel or the drawing-area
// dialog): the view takes the mode's constants, saving writes the mode into plan files and
// [DIMENSIONS] keeps it for the next start.
void TMainForm::ModeSwitched() {
  AppState& s = *state_;
  ApplyModeToView(s.view, s.units, ModeApplication::Switch);
  s.files.SetMetricMode(s.units.MetricMode);
  SaveSettingsGroup(SettingsGroup::Dimensions);
  // RefreshAfterZoom runs last, after the view holds the new mode's constants.
  RefreshAfterZoom();
}

// Wraps around: from the last style (kLineStyleCount - 1) the next style is 0.
void TMainForm::AdvanceLineStyle() { SetLineStyle((state_->lineStyle + 1) % kLineStyleCount); }

void TMainForm::SetLineStyle(int style) {
  // Out-of-range input is pinned to the nearest valid style; for example, -1 becomes 0 and
  // kLineStyleCount becomes kLineStyleCount - 1.
  state_->lineStyle = std::clamp(style, 0, kLineStyleCount - 1);
  // The pen is updated before the sample, so the panel and style bar show the pen that will
  // actually draw.
  state_->ApplyDrawingPen();
  RefreshLineSample();
}

void TMainForm::RefreshLineSample() {
  const AppState& s = *state_;
  // Both the line panel and the style bar are fed from the same state, so they cannot disagree on
  // colour or style.
  linePanel_->SetPen(s.settings.Drawing.LineColor, s.lineStyle);
  lineStyleBar_->SetCurrentStyle(s.lineStyle);
}

// LineColorCMD: a colour chosen in the colour selection becomes the drawing colour.
void TMainForm::ChooseDrawingColor() {
  AppState& s = *state_;
  if (EngineQuickTextPending(*s.engine)) {
    return;  // the quick text being typed keeps its colour
  }
  // A chooseColour hook, when set, replaces the colour dialog; a result of -1 means no colour was
  // chosen, and nothing changes.
  const int colour = chooseColour ? chooseColour() : ChooseColour(s.folders.dataRoot, this);
  if (colour == -1) {
    return;
  }
  // Order matters: first the setting, then the pen built from it, then the panel's colour, then
  // the sample that reads both back.
  s.settings.Drawing.LineColor = colour;
  s.ApplyDrawingPen();
  linePanel_->SetDrawingColour(colour);
  RefreshLineSample();
}

void TMainForm::StepCursorSpeed(int step) {
  AppState& s = *state_;
  // Any positive step makes the cursor faster; zero or a negative step makes it slower.
  if (step > 0) {
    IncreaseCursorStep(s.view);
  } else {
    DecreaseCursorStep(s.view);
  }
  RefreshStatus();
}

void TMainForm::ToggleView(const QString& name) {
  AppState& s = *state_;
  // Reads the check that Qt has already toggled for this click.
  const bool on = action(name)->isChecked();
  if (name == QStringLiteral("TopToolBar1")) {
    s.settings.General.TopToolBarVisible = on;
    SaveSettingsGroup(SettingsGroup::ToolBars);
  } else if (name == QStringLiteral("PromptBar1")) {
    s.settings.View.PromptBar = on;
    s.settings.General.PromptBarVisible = on;
    SaveSettingsGroup(SettingsGroup::ViewBars);
    SaveSettingsGroup(SettingsGroup::ToolBars);
  } else if (name == QStringLiteral("Rulers1")) {
    s.settings.View.Rulers = on;
    SaveSettingsGroup(SettingsGroup::ViewBars);
  } else if (name == QStringLiteral("StatusBar1")) {
    s.settings.View.StatusBar = on;
    SaveSettingsGroup(SettingsGroup::ViewBars);
  } else if (name == QStringLiteral("LineStyleBar1")) {
    s.settings.View.LineStyleBar = on;
    SaveSettingsGroup(SettingsGroup::ViewBars);
  } else if (name == QStringLiteral("HideText1")) {
    s.render.HideText = on;
    RedrawPlan();
  } else if (name == QStringLiteral("HideDimensions1")) {
    s.render.HideDimensions = on;
    RedrawPlan();
  } else if (name == QStringLiteral("HidePictures1")) {
    s.render.HidePictures = on;
    RedrawPlan();
  }
  // Runs for every name, including an unknown one, so widget visibility and all the view checks
  // are brought back in line with the settings.
  ApplyViewSettings();
}

void TMainForm::ApplyViewSettings() {
  const AppState& s = *state_;
  topBar_->setVisible(s.settings.General.TopToolBarVisible);
  prompt_->setVisible(s.settings.View.PromptBar);
  // A single Rulers setting shows or hides both the top ruler row and the left ruler.
  rulerRow_->setVisible(s.settings.View.Rulers);
  leftRuler_->setVisible(s.settings.View.Rulers);
  statusBar()->setVisible(s.settings.View.StatusBar);
  lineStyleBar_->setVisible(s.settings.View.LineStyleBar);
  action(QStringLiteral("TopToolBar1"))->setChecked(s.settings.General.TopToolBarVisible);
  action(QStringLiteral("PromptBar1"))->setChecked(s.settings.View.PromptBar);
  action(QStringLiteral("Rulers1"))->setChecked(s.settings.View.Rulers);
  action(QStringLiteral("StatusBar1"))->setChecked(s.settings.View.StatusBar);
  action(QStringLiteral("LineStyleBar1"))->setChecked(s.settings.View.LineStyleBar);
  action(QStringLiteral("BlackandWhite1"))->setChecked(s.settings.View.BlackAndWhite);
  action(QStringLiteral("FullColor1"))->setChecked(!s.settings.View.BlackAndWhite);
}

void TMainForm::SaveSettingsGroup(SettingsGroup group) {
  AppState& s = *state_;
  // When the write fails, the user sees the settings file's path flashed on the prompter; the
  // settings in memory keep the change.
  if (!s.settingsFile.WriteGroup(s.settings, group)) {
    s.prompter.Flash("Can't write " + s.settingsFile.path().string(), 2000);
  }
}

void TMainForm::EnableEditMenu() {
  // The captions and enabled states come from the command history. Undo and Redo are also disabled
  // whenever no plan is loaded.
  const MenuCaption undo = commands_.UndoMenuCaption();
  const MenuCaption redo = commands_.RedoMenuCaption();
  action(QStringLiteral("Undo1"))->setText(QString::fromStdString(undo.text));
  // Undo1 and Redo1 are set directly, not through EnableItem.
  action(QStringLiteral("Undo1"))->setEnabled(state_->planLoaded() && undo.enabled);
  action(QStringLiteral("Redo1"))->setText(QString::fromStdString(redo.text));
  action(QStringLiteral("Redo1"))->setEnabled(state_->planLoaded() && redo.enabled);
  EnableItem(QStringLiteral("SelectAll1"), state_->planLoaded());
  EnableItem(QStringLiteral("SelectbyElementType1"), state_->planLoaded());
  // Unselect All needs a loaded plan and at least one selected element.
  EnableItem(QStringLiteral("UnselectAll1"), state_->planLoaded() && state_->selection.Count() > 0);
  EnableItem(QStringLiteral("DeleteHiddenElements1"), state_->planLoaded());
  EnableItem(QStringLiteral("DeleteEmptyHideElements1"), state_->planLoaded());
  EnableBufferItems();
}

void TMainForm::EnableOptionsMenu() {
  const AppState& s = *state_;
  // These five items need a loaded plan; their checks below follow the units whether or not a plan
  // is loaded.
  for (const char* name : {"BlackandWhite1", "FullColor1", "USADrawingMode1", "MetricDrawingMode1", "ConvertDims1"}) {
    EnableItem(QString::fromLatin1(name), s.planLoaded());
  }
  action(QStringLiteral("USADrawingMode1"))->setChecked(!s.units.metric());
  action(QStringLiteral("MetricDrawingMode1"))->setChecked(s.units.metric());
  action(QStringLiteral("ConvertDims1"))->setChecked(s.units.ConvertDimensions);
  // The two navigation items always show opposite checks, both read from the one navigation flag.
  action(QStringLiteral("NavigatewithZoombox1"))->setChecked(!navigation_->navigateWithViewport());
  action(QStringLiteral("NavigatebyDragging1"))->setChecked(navigation_->navigateWithViewport());
}

void TMainForm::EnableViewMenu() {
  const bool plan = state_->planLoaded();
  // HidePictures1 is not in this list, so its enabled state is not changed here; only its check
  // is.
  for (const char* name : {"Redraw1", "HideText1", "HideDimensions1", "SnapGrid1", "DrawingAreaSelection1",
                           "AdjustDrawingSizetoViewingArea1", "AdjustDrawingAreatoEntirePlan1", "IncreaseDrawingArea1",
                           "DecreaseDrawingArea1", "CrossHairs1", "MovePlan1", "MovetoUpperLeft1"}) {
    EnableItem(QString::fromLatin1(name), plan);
  }
  action(QStringLiteral("CrossHairs1"))->setChecked(state_->hairs.UseCrossHairs);
  action(QStringLiteral("RulerHairs1"))->setChecked(state_->hairs.UseRulerHairs);
  action(QStringLiteral("HideText1"))->setChecked(state_->render.HideText);
  action(QStringLiteral("HideDimensions1"))->setChecked(state_->render.HideDimensions);
  action(QStringLiteral("HidePictures1"))->setChecked(state_->render.HidePictures);
}

void TMainForm::EnableToolsMenu() {
  const bool plan = state_->planLoaded();
  for (const char* name :
       {"CalculateArea1", "CalculateLinearDistances1", "ViewAlter1", "MagnifyArea1", "MakeDrawingFit1"}) {
    EnableItem(QString::fromLatin1(name), plan);
  }
  // The ordering commands need both a loaded plan and a selection.
  for (const char* name : {"BringtoFront1", "SendtoBack1", "BringForward1", "SendSelectedBack1"}) {
    EnableItem(QString::fromLatin1(name), plan && state_->selection.Count() > 0);
  }
  RefreshMagnifyCaptions();
}

// Items whose commands are not built stay disabled whatever the rule says.
void TMainForm::EnableItem(const QString& name, bool enabled) {
  // A name with no action is ignored; a name listed in pending_ keeps whatever enabled state it
  // has.
  if (QAction* item = action(name); item != nullptr && !pending_.contains(name)) {
    item->setEnabled(enabled);
  }
}

// The buttons follow the same rules as their menu items, after every command.
void TMainForm::EnableCommands() {
  // The menus are enabled first, because UndoCMD and RedoCMD below copy the states that
  // EnableEditMenu gives Undo1 and Redo1.
  EnableFileMenu();
  EnableEditMenu();
  EnableOptionsMenu();
  EnableViewMenu();
  EnableToolsMenu();
  const bool plan = state_->planLoaded();
  EnableItem(QStringLiteral("MagnifyCMD"), plan);
  EnableItem(QStringLiteral("AutoBezier1"), plan);
  EnableItem(QStringLiteral("PlotbyMetesBounds1"), plan);
  action(QStringLiteral("SaveCMD"))->setEnabled(plan);
  action(QStringLiteral("UndoCMD"))->setEnabled(action(QStringLiteral("Undo1"))->isEnabled());
  action(QStringLiteral("RedoCMD"))->setEnabled(action(QStringLiteral("Redo1"))->isEnabled());
  action(QStringLiteral("RedrawCMD"))->setEnabled(plan);
  image_->RefreshCursor();
  // Each tool button is checked only if it is the pressed button and a plan is loaded. For
  // example, with pressed = 3 and a plan, only button 3 is checked. Without a plan, or with a
  // value outside 0 to kToolButtonCount - 1, none is checked.
  const int pressed = EnginePressedButton(*state_->engine);
  for (int i = 0; i < kToolButtonCount; ++i) {
    QAction* item = action(QString::fromLatin1(ToolButtonInfo(static_cast<TToolButton>(i)).name));
    item->setChecked(i == pressed && plan);
    // Buttons in pending_ keep their enabled state, but their check still follows the pressed
    // button.
    if (!pending_.contains(item->objectName())) {
      item->setEnabled(plan);
    }
  }
}

}  // namespace plandera
