// File → Export: the plan as a DXF drawing (with its options dialog), an EMF metafile or an SVG
// picture. Nothing of the plan or the window changes.
#include <QApplication>
#include <filesystem>
#include <functional>

#include "app/MainForm.h"
#include "app/dialogs/DxfExportOptionsForm.h"
#include "core/exchange/DxfExport.h"
#include "core/exchange/ExportFileChoice.h"
#include "qt/exchange/PictureExportFiles.h"

namespace plandera {
namespace {

namespace fs = std::filesystem;

// A plan that has never been saved has no file name to propose.
std::string SavedName(const TRecs& plan) {
  return plan.FileName.find("Unnamed Plan ") == std::string::npos ? plan.FileName : std::string();
}

// The folder the export's file dialog starts in: the plan's folder when it exists, else the
// data root.
std::string StartFolder(const TRecs& plan, const fs::path& dataRoot) {
  const std::string name = SavedName(plan);
  std::error_code error;
  if (!name.empty() && fs::is_directory(fs::path(name).parent_path(), error)) {
    return fs::path(name).parent_path().string();
  }
  return dataRoot.string();
}

// The hourglass for as long as it lives.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

void TellOutcome(Prompter& prompter, const std::string& path, bool written, const std::string& error) {
  if (written) {
    prompter.Tell("Saved", "Plan saved to: " + path);
  } else {
    prompter.Tell("Error", "Unable to write " + path + ": " + error);
  }
}

// The EMF and SVG exports: the file choice, then the current plan as the window draws it.
void ExportPicture(AppState& s, const std::string& extension,
                   const std::function<TPictureExportResult(AppState&, TRecs&, const std::string&)>& write) {
  TRecs& plan = s.plans.Current();
  const std::optional<std::string> path =
      ChooseExportFile(s.prompter, extension, SavedName(plan), StartFolder(plan, s.folders.dataRoot));
  if (!path) {
    return;
  }
  s.SyncRender();
  TPictureExportResult result;
  {
    WaitCursor wait;
    result = write(s, plan, *path);
  }
  TellOutcome(s.prompter, *path, result.Written, result.Error);
}

}  // namespace

void TMainForm::SavetoDXFFile1Click() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  TRecs& plan = s.plans.Current();
  const std::optional<std::string> path =
      ChooseExportFile(s.prompter, "dxf", SavedName(plan), StartFolder(plan, s.folders.dataRoot));
  if (!path) {
    return;
  }
  s.SyncRender();
  TDxfExportFacts facts;
  facts.ExportFile = *path;
  facts.PlanName = fs::path(plan.FileName).filename().string();
  facts.Layers = plan.Layers().Count();
  facts.InvisibleLayers = plan.Layers().CountInvisible();
  facts.TextHidden = s.render.HideText;
  facts.DimensionsHidden = s.render.HideDimensions;
  TDxfExportOptionsForm form(facts, this);
  if (form.exec() != QDialog::Accepted) {
    return;
  }
  TDxfExportResult result;
  {
    WaitCursor wait;
    result = ExportPlanToDxf(plan, s.render, form.options(), *path);
  }
  TellOutcome(s.prompter, *path, result.Written, result.Error);
}

void TMainForm::SavetoEMFFile1Click() {
  if (state_->planLoaded()) {
    EndToolInProgress();
    ExportPicture(*state_, "emf", [](AppState& s, TRecs& plan, const std::string& path) {
      return ExportPlanToEmf(plan, s.render, s.textMetrics, path);
    });
  }
}

void TMainForm::SavetoSVGFile1Click() {
  if (state_->planLoaded()) {
    EndToolInProgress();
    ExportPicture(*state_, "svg", [](AppState& s, TRecs& plan, const std::string& path) {
      return ExportPlanToSvg(plan, s.render, path);
    });
  }
}

}  // namespace plandera
