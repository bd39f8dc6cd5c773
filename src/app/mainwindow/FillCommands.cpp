// The fill commands of the main window: the fill-pattern dialog that starts the filled-polygon
// tool and the patterns dialog that starts the pattern tools.
#include "app/MainForm.h"
#include "app/dialogs/ColorSelForm.h"
#include "app/dialogs/FillDisplayForm.h"
#include "app/dialogs/ScalablePatternsForm.h"
#include "app/mainwindow/AppState.h"

namespace plandera {
namespace {

// The filled-polygon tool's code (the tool codes' header cannot sit beside the settings' names).
constexpr int kFilledPolygonToolCode = 9;

}  // namespace

TFillDisplaySetup TMainForm::FillDialogSetup() {
  TFillDisplaySetup setup;
  setup.DrawingColor = state_->settings.Drawing.LineColor & 0xFFFFFF;
  setup.HideOutline = state_->fillChoice.HideOutline;
  setup.ChooseColour = [this](QWidget* parent) {
    return chooseColour ? chooseColour() : ChooseColour(state_->folders.dataRoot, parent);
  };
  return setup;
}

TScalablePatternsSetup TMainForm::PatternsDialogSetup() {
  TScalablePatternsSetup setup;
  setup.ChooseColour = [this](QWidget* parent) {
    return chooseColour ? chooseColour() : ChooseColour(state_->folders.dataRoot, parent);
  };
  setup.FramingSpecs = [this](QWidget* parent) {
    RunGlobalWallSettings(true, parent);
    return state_->settings.Walls;
  };
  return setup;
}

std::optional<int> TMainForm::RunFillDialog() {
  AppState& s = *state_;
  TFillDisplayForm form(FillDialogSetup(), this);
  form.exec();
  s.fillChoice.HideOutline = form.hideOutline();  // the tick stays for the next dialog, chosen or not
  if (!form.choice()) {
    return std::nullopt;
  }
  s.fillChoice = *form.choice();
  return kFilledPolygonToolCode;
}

std::optional<int> TMainForm::RunPatternsDialog() {
  AppState& s = *state_;
  TScalablePatternsSetup setup = PatternsDialogSetup();
  setup.Pattern = s.settings.ScaledPatterns;
  setup.FrameSpacing = s.settings.Walls.FrameSpacing;
  setup.FrameThickness = s.settings.Walls.FrameThickness;
  TScalablePatternsForm form(setup, this);
  form.exec();
  if (form.tool()) {
    s.settings.ScaledPatterns = form.pattern();
  }
  // Written on every closing; cancelled, the settings are those the dialog started from.
  SaveSettingsGroup(SettingsGroup::ScaledPatterns);
  return form.tool();
}

}  // namespace plandera
