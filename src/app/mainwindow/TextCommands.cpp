// The text commands of the main window: the text dialog that starts the Text tool.
#include "app/MainForm.h"
#include "app/dialogs/ColorSelForm.h"
#include "app/dialogs/FontListDia.h"
#include "app/dialogs/TextForm.h"
#include "app/mainwindow/AppState.h"
#include "core/render/TextMacros.h"
#include "qt/surface/QtTextMeasure.h"

namespace plandera {
namespace {

// The Text tool's code (the tool codes' header cannot sit beside the settings' names).
constexpr int kTextToolCode = 5;

}  // namespace

// Only four buttons have a dialog; every other button gives nullopt, and each of the four passes
// on its own dialog's result.
std::optional<int> TMainForm::RunToolDialog(TToolButton button) {
  if (button == TToolButton::TextCMD) {
    return RunTextDialog();
  }
  if (button == TToolButton::FillCMD) {
    return RunFillDialog();
  }
  if (button == TToolButton::FramingCMD) {
    return RunPatternsDialog();
  }
  if (button == TToolButton::FigsCMD) {
    return RunFiguresDialog();
  }
  return std::nullopt;
}

std::optional<int> TMainForm::RunTextDialog() {
  AppState& s = *state_;
  TTextFormSetup setup;
  setup.Font = s.settings.DrawingFont;
  setup.WordWrap = s.settings.General.WordWrapOnTextEntry;
  setup.UserName = s.settings.General.UserName;
  // Without a plan loaded the path is left empty.
  setup.PlanPath = s.planLoaded() ? MacroValuesFor(s.render, &s.plans.Current()).FilePath : std::string();
  setup.LastArea = s.render.LastArea;
  setup.Mode = s.units.mode();
  setup.DataRoot = s.folders.dataRoot;
  setup.Prompts = &s.prompter;
  setup.Now = s.render.Now;
  // A chooseColour override, when set, takes the place of the colour dialog.
  setup.ChooseColour = [this](QWidget* parent) {
    return chooseColour ? chooseColour() : ChooseColour(state_->folders.dataRoot, parent);
  };
  setup.PreviewFonts = [](QWidget* parent, const std::string& face) {
    return PreviewFontFaces(face, parent);
  };
  setup.IsOutlineFace = [](const FontSetting& font) {
    SurfaceFont f;
    f.name = font.Name;
    return IsOutlineFont(ToQFont(f));
  };
  TTextForm form(setup, this);
  const int answer = form.exec();
  // Word wrap is compared and saved before the answer is checked, so a change sticks even when the
  // dialog is cancelled.
  if (form.wordWrap() != s.settings.General.WordWrapOnTextEntry) {
    s.settings.General.WordWrapOnTextEntry = form.wordWrap();
    SaveSettingsGroup(SettingsGroup::WordWrapOnTextEntry);
  }
  if (answer != QDialog::Accepted) {
    return std::nullopt;
  }
  // The font is kept only on acceptance and only when it changed; it is written straight through
  // settingsFile, and the result is ignored.
  if (form.fontChanged()) {
    s.settings.DrawingFont = form.font();
    s.settingsFile.WriteGroup(s.settings, SettingsGroup::DrawingFont);  // a failure here is not worth a word
  }
  // The engine receives the lines, font and direction before the prompt is shown and the Text
  // tool's code goes back to the caller.
  EngineSetTextBlock(*s.engine, form.lines(), form.font(), form.direction());
  ShowPrompt("Drag text to the appropriate position, then click.");
  return kTextToolCode;
}

}  // namespace plandera
