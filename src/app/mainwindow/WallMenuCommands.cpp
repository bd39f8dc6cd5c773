// The wall commands of the main window: "Change Wall Settings" and the commands on
// selected walls and lines (Change Wall Specs and the two conversions).
#include "app/MainForm.h"

#include <QTabWidget>

#include "app/dialogs/ColorSelForm.h"
#include "app/dialogs/MsgForm.h"
#include "app/dialogs/WallDimForm.h"
#include "app/dialogs/WallPrefForm.h"
#include "core/elements/WallCommands.h"
#include "core/tools/WallDimensionTool.h"
#include "core/units/DrawingMode.h"

namespace plandera {
namespace {

bool Metric(const AppState& s) {
  // True only for the Metric mode; every other mode counts as not metric.
  return s.units.mode() == DrawingMode::Metric;
}

ColorButton::Chooser ColourChooser(const AppState& s) {
  // The data root is copied into the lambda, so the chooser does not refer back to the application
  // state when the dialog calls it.
  std::filesystem::path dataRoot = s.folders.dataRoot;
  return [dataRoot](QWidget* parent) { return ChooseColour(dataRoot, parent); };
}

}  // namespace

// Opens on the dialog's first page, with the main window as parent.
void TMainForm::WallAlterClick() { RunGlobalWallSettings(false, this); }

void TMainForm::RunGlobalWallSettings(bool framingPage, QWidget* parent) {
  AppState& s = *state_;
  TWallPrefForm form(s.settings.Walls, Metric(s), TWallPrefTarget::Global, s.prompter, ColourChooser(s),
                     parent);
  if (framingPage) {
    // The framing page is the last tab, so the dialog opens on it.
    form.pages()->setCurrentIndex(form.pages()->count() - 1);
  }
  // Cancelling leaves the settings in memory and in the file unchanged.
  if (form.exec() != QDialog::Accepted) {
    return;
  }
  s.settings.Walls = form.walls();
  if (!s.settingsFile.WriteGroup(s.settings, SettingsGroup::Walls)) {
    // The new wall settings stay in memory even when the file could not be written.
    s.prompter.Tell("Error", "The wall settings could not be written to the settings file.");
  }
  RedrawPlan();  // the centre reference line of the walls drawn so far follows
}

bool TMainForm::ChangeWallSpecsClick() {
  AppState& s = *state_;
  // Returns false when no plan is loaded, when no selected wall yields a spec, or when the dialog
  // is cancelled; it returns true only after the change is applied.
  if (!s.planLoaded()) {
    return false;
  }
  TRecs& plan = s.plans.Current();
  const TWallSpec current = NewWallSpec(s.settings.Walls, s.units.unitsPerInch());
  const std::optional<TWallSpec> first = SpecOfFirstSelectedWall(plan, s.selection, current);
  if (!first) {
    return false;
  }
  // The dialog edits a copy: the global settings and the settings file stay as they are.
  WallSettings shown = s.settings.Walls;
  shown.Thickness = first->Thickness;
  shown.FrameSpacing = first->FrameSpacing;
  shown.FrameThickness = first->FrameThickness;
  shown.FillColor = first->FillColor;
  shown.PenColor = first->PenColor;
  shown.Style = first->Style;
  // More than one selected element makes the dialog speak of selected walls rather than a single
  // wall.
  const TWallPrefTarget target =
      s.selection.Count() > 1 ? TWallPrefTarget::SelectedWalls : TWallPrefTarget::SelectedWall;
  TWallPrefForm form(shown, Metric(s), target, s.prompter, ColourChooser(s), this);
  if (form.exec() != QDialog::Accepted) {
    return false;
  }
  // The edited settings are turned into a spec at the current units per inch, and the plan is
  // marked as altered since its snapshot.
  ChangeWallSpecs(plan, s.selection, NewWallSpec(form.walls(), s.units.unitsPerInch()));
  s.snapshot.AlteredSinceSnapshot = true;
  RedrawPlan();
  RefreshStatus();
  return true;
}

void TMainForm::ConvertToWallsClick(bool rectangle) {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  TRecs& plan = s.plans.Current();
  const TWallSpec spec = NewWallSpec(s.settings.Walls, s.units.unitsPerInch());
  // The rectangle flag picks the converter, and the current zoom is passed on to it.
  const TWallCommandResult result = rectangle ? ConvertRectangleToWalls(plan, s.selection, spec, s.view.Zoom)
                                              : ConvertLineToWall(plan, s.selection, spec, s.view.Zoom);
  // Any notice is shown whether or not the plan changed; a redraw happens only when something
  // changed.
  if (!result.notice.empty()) {
    s.prompter.Tell(
        rectangle ? "Convert This Rectangle to a Rectangle of Walls" : "Convert This Line to a Wall",
        result.notice);
  }
  if (result.changed) {
    RedrawPlan();
    RefreshStatus();
  }
}

void TMainForm::DimBetweenWallsClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  if (const std::optional<std::string> problem =
          WallDimensionSelectionProblem(s.plans.Current(), s.selection)) {
    s.prompter.Tell("Warning", *problem);
    return;
  }
  ShowInstructions(kWallDimensionCaption, kWallDimensionMessage);
  SelectWallDimensionTool(
      *s.engine, [this] { return &state_->selection; },
      [this]() -> std::optional<TWallDimKind> {
        // The instruction window is closed before the dimension choice dialog opens.
        CloseMessageWindow();
        return ChooseWallDimension(this);
      });
}

void TMainForm::CloseMessageWindow() {
  if (msgForm_ != nullptr) {
    msgForm_->close();
    // Nulling the pointer makes a second call do nothing.
    msgForm_ = nullptr;
  }
}

}  // namespace plandera
