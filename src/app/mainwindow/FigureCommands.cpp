// The pre-drawn figure commands of the main window: loading the libraries, the figure dialog
// that starts the figure tool, and the figure tool's seams (recently used figures, expansion).
#include <QApplication>
#include <QCursor>

#include "app/MainForm.h"
#include "app/dialogs/FigMenuForm.h"
#include "app/mainwindow/ToolEngineLink.h"
#include "app/panels/WarningPanel.h"
#include "core/figures/LoadFigures.h"
#include "core/tools/FigureTool.h"

namespace plandera {
namespace {

// The figure tool's code (the tool codes' header cannot sit beside the settings' names).
constexpr int kFigureToolCode = 14;

// Context 0 opens the "index" help topic; any other context opens "insert figures".
QString HelpTopicOf(int context) {
  return context == 0 ? QStringLiteral("index") : QStringLiteral("insert figures");
}

}  // namespace

// The libraries load once; after that the Loaded flag returns true at once.
bool TMainForm::LoadFiguresIfNeeded() {
  AppState& s = *state_;
  if (s.figures.Loaded) {
    return true;
  }
  const TFigureFolders folders = s.folders.FigureLibraryFolders();
  TFigureLoadSeams seams;
  // An empty text hides the warning panel and any other text shows it. Without a panel the warning
  // is dropped.
  seams.ShowWarning = [this](const std::string& text) {
    if (warning_ == nullptr) {
      return;
    }
    if (text.empty()) {
      warning_->HideWarning();
    } else {
      warning_->ShowWarning(QString::fromStdString(text));
    }
  };
  seams.LoadRecentFigures = [this] { state_->recentFigs.Load(); };
  const bool loaded = LoadFigureLibraries(s.figures, folders, s.prompter, seams);
  if (loaded && s.planLoaded()) {
    RedrawPlan();  // figures of the plan shown before the libraries were in now draw
  }
  return loaded;
}

// Yields the figure tool's code when a figure is picked, and nothing when the libraries fail to
// load or the dialog is cancelled.
std::optional<int> TMainForm::RunFiguresDialog() {
  AppState& s = *state_;
  if (!LoadFiguresIfNeeded()) {
    return std::nullopt;
  }
  // The render context is brought in step before the dialog setup takes it.
  s.SyncRender();
  TFigMenuSetup setup;
  setup.Figures = &s.figures;
  setup.Current = s.currentFigure.get();
  setup.Recent = &s.recentFigs;
  setup.Memory = &s.figureMenu;
  setup.Render = s.render;
  setup.Metric = s.units.MetricMode != 0;
  setup.UnitsPerInch = s.units.unitsPerInch();
  setup.Prompts = &s.prompter;
  setup.LockMenu = s.settings.General.UpdateRecentFigures;
  // The dialog's lock choice goes back into the settings and is saved at once.
  setup.SaveLockMenu = [this](bool locked) {
    state_->settings.General.UpdateRecentFigures = locked;
    SaveSettingsGroup(SettingsGroup::UpdateRecentFigures);
  };
  setup.ShowHelp = [this](int context) { ShowHelp(HelpTopicOf(context)); };
  TFigMenuForm form(setup, this);
  // When the runFigureDialog hook is set, it runs the form instead of the modal exec.
  const bool picked = runFigureDialog ? runFigureDialog(form) : form.exec() == QDialog::Accepted;
  if (!picked) {
    return std::nullopt;
  }
  return kFigureToolCode;
}

// Plan is null in the empty state. Both zooms are clamped to at least 1, so a zoom of 0 expands
// figures as at 1.
TFigureExpansion TMainForm::FigureExpansion() {
  AppState& s = *state_;
  TFigureExpansion expansion;
  expansion.Plan = s.planLoaded() ? &s.plans.Current() : nullptr;
  expansion.Figures = &s.figures;
  expansion.RequestedZoom = std::max(s.view.RequestedZoom, 1);
  expansion.Zoom = std::max(s.view.Zoom, 1);
  expansion.UnitsPerInch = s.units.unitsPerInch();
  expansion.Prompts = &s.prompter;
  expansion.Selection = &s.selection;
  // Releasing the selection unselects and ends the selection click only when something is
  // selected.
  expansion.ReleaseSelection = [this] {
    if (!state_->selection.Empty()) {
      UnselectAll();
      EndSelectionClick();
    }
  };
  expansion.RefreshCount = [this] { RefreshCount(); };
  // Each call with true must be matched by one with false, since the override cursors stack.
  expansion.BusyCursor = [](bool busy) {
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  };
  return expansion;
}

void TMainForm::InstallFigureTool() {
  AppState& s = *state_;
  TFigureToolSeams seams;
  // The seams read the settings and the state through state_ when called, so later preference
  // changes take effect without reinstalling the tool.
  seams.ExpansionSetting = [this] { return state_->settings.General.AutomaticFigureExpansion; };
  seams.AddToRecentFigures = [this] {
    AppState& st = *state_;
    if (st.planLoaded()) {
      st.recentFigs.AddLastElement(st.plans.Current(), st.figures, st.settings.General.UpdateRecentFigures);
    }
  };
  seams.ExpandFigures = [this](const std::vector<int>& indices) {
    ExpandFiguresAt(FigureExpansion(), indices);
  };
  RegisterEngineFigureTool(*s.engine, s.currentFigure, seams);
}

}  // namespace plandera
