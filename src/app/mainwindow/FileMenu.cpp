// The File menu of TMainForm and the plan-file side of the open-plans commands: New, Open, the
// recent files, Save, Save As, Close, Delete, "Print Plan Record Info" and the hidden items.
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

#include "app/MainForm.h"
#include "app/dialogs/DrawingSizeForm.h"
#include "core/files/PlanFileErrors.h"
#include "core/model/RecordDump.h"
#include "core/settings/FileReplace.h"
#include "core/units/ModeSwitch.h"

namespace plandera {

namespace {

// The record dump is written to this name in the writable program folder, replacing the previous
// dump.
constexpr const char* kRecInfoFile = "~~RecInfo~.txt";

}  // namespace

void TMainForm::NewClick() {
  if (commands_.New()) {
    RefreshStatus();
  }
}

// Opening takes two steps: the file dialog, then the media confirmation. Either can give nothing,
// and then no plan opens.
void TMainForm::OpenClick() {
  AppState& s = *state_;
  std::optional<std::filesystem::path> chosen = s.files.ChoosePlanToOpen();
  if (!chosen) {
    return;
  }
  chosen = s.files.ConfirmMedia(*chosen);
  if (chosen) {
    OpenPath(chosen->string());
  }
}

void TMainForm::OpenPath(const std::string& path) {
  // Only a plan that actually loaded goes into the recent files; the status is refreshed whatever
  // the result.
  if (commands_.Open(path) == OpenResult::Loaded) {
    AddRecent(state_->plans.Current().FileName);
  }
  RefreshStatus();
}

void TMainForm::HistClick(int index) {
  AppState& s = *state_;
  // An index outside the list is ignored, for example 3 when there are 3 entries.
  if (index < 0 || index >= static_cast<int>(s.recent.entries().size())) {
    return;
  }
  const std::optional<std::filesystem::path> path =
      s.files.ConfirmMedia(s.recent.entries()[static_cast<size_t>(index)]);
  if (path) {
    OpenPath(path->string());
  }
}

void TMainForm::SaveClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  // Saving can give the plan a new name. Only when the name differs from the one before do the
  // window's file name, the recent files and the window menu follow.
  const std::string before = s.plans.Current().FileName;
  s.files.SetMetricMode(s.units.MetricMode);
  if (s.files.Save(s.plans.Current()) == SaveResult::Saved && s.plans.Current().FileName != before) {
    s.fileName = s.plans.Current().FileName;
    AddRecent(s.fileName);
    RebuildWindowMenu();
  }
  RefreshStatus();
}

void TMainForm::SaveAsClick() {
  AppState& s = *state_;
  if (s.planLoaded() && SaveAs(s.plans.Current())) {
    RebuildWindowMenu();
  }
  RefreshStatus();
}

void TMainForm::CloseClick() {
  commands_.Close();
  RefreshStatus();
}

void TMainForm::DeleteClick() {
  state_->files.DeletePlanFile();
}

void TMainForm::AddRecent(const std::string& path) {
  state_->recent.Add(path);
  RebuildRecentMenu();
}

void TMainForm::RebuildRecentMenu() {
  // Items are named Hist0, Hist1 and so on in list order, and each is registered in actions_. The
  // lambda captures its index by value.
  ClearMenuLater(recentMenu_);
  const std::vector<std::string>& entries = state_->recent.entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    QAction* item = recentMenu_->addAction(QString::fromStdString(entries[i]));
    const QString name = QStringLiteral("Hist%1").arg(i);
    item->setObjectName(name);
    actions_[name] = item;
    connect(item, &QAction::triggered, this, [this, i] { HistClick(static_cast<int>(i)); });
  }
  // Names past the current count are removed from actions_, up to kMaxEntries. With 3 entries,
  // Hist3 onward are erased, so lookups of dropped items find nothing.
  for (size_t i = entries.size(); i < RecentFiles::kMaxEntries; ++i) {
    actions_.erase(QStringLiteral("Hist%1").arg(i));
  }
  // "Recent Files..." and the item after it are shown only together, with at least one entry.
  recentMenu_->menuAction()->setVisible(!entries.empty());
  action(QStringLiteral("SearchforPlanFiles1"))->setVisible(!entries.empty());
}

void TMainForm::ShowHiddenFileItems() {
  state_->hiddenFileItemsShown = true;
  action(QStringLiteral("Import1"))->setVisible(true);
  action(QStringLiteral("PrintRecInfo1"))->setVisible(true);
}

void TMainForm::PrintRecInfoClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  const std::filesystem::path file = s.folders.WritableProgramFolder() / kRecInfoFile;
  const std::string dump = PlanRecordDump(s.plans.Current(), s.view.Zoom);
  const QString path = QString::fromStdString(file.string());
  // The dump is written first and then opened with the openDocument hook, or else the desktop's
  // default handler. A failure in either step gives the same message.
  const bool opened =
      ReplaceFileContents(file, dump) &&
      (openDocument ? openDocument(path) : QDesktopServices::openUrl(QUrl::fromLocalFile(path)));
  if (!opened) {
    s.prompter.Tell("Notepad", "Can't start Notepad");
  }
}

void TMainForm::EnableFileMenu() {
  // Without a plan, every listed item is disabled; the buffer items then follow their own rules.
  const bool plan = state_->planLoaded();
  for (const char* name : {"Close1", "Save1", "SaveAs1", "Delete1", "Export1", "PrintCurrentPlan1",
                           "PrintSelection1", "PrintSnapshotofThisScreen1"}) {
    action(QString::fromLatin1(name))->setEnabled(plan);
  }
  EnableBufferItems();
}

// --- PlanWindow: dialogs and files ------------------------------------------------------------

std::optional<int> TMainForm::ChooseDrawingArea(bool onlyPlanIsEmpty) {
  AppState& s = *state_;
  TDrawingSizeForm form(s.units, s.view, onlyPlanIsEmpty, this);
  // The dialog may switch the drawing mode. A refused or failed switch returns false, so the
  // dialog keeps its mode. A done switch updates the window before returning true.
  form.SetModeSwitcher([this](DrawingMode mode) {
    AppState& st = *state_;
    if (SwitchDrawingMode(st.units, mode, st.prompter) != ModeSwitchResult::Switched) {
      return false;
    }
    ModeSwitched();
    return true;
  });
  if (form.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return form.selectedIndex();
}

SwitchPlnChoice TMainForm::AskAlreadyLoaded(const std::string& path) {
  return AskSwitchPln(state_->prompter, path);
}

// After a save under a new name, the window's file name changes only if the plan saved is the
// current one. The recent files and the caption update in either case.
bool TMainForm::SaveAs(TRecs& plan) {
  AppState& s = *state_;
  s.files.SetMetricMode(s.units.MetricMode);
  if (s.files.SaveAs(plan) != SaveResult::Saved) {
    return false;
  }
  if (&plan == &s.plans.Current()) {
    s.fileName = plan.FileName;
  }
  AddRecent(plan.FileName);
  RefreshCaption();
  return true;
}

std::optional<uint8_t> TMainForm::LoadPlanFile(TRecs& plan, const std::string& path) {
  AppState& s = *state_;
  PlanHeaderValues header;
  // The loader fills the local header only while OpenPlan runs; the pointer is cleared afterwards
  // whether loading succeeded or a plan-file error was told.
  s.files.loadExtras().headerOut = &header;
  ExtentContext extents;
  extents.zoom = s.view.Zoom;
  extents.unitsPerInch = s.units.unitsPerInch();
  // The extent context carries the loaded libraries' figure boxes, so figure elements get their
  // extents while loading.
  extents = s.WithFigureBoxes(extents);
  bool loaded = false;
  try {
    loaded = s.files.OpenPlan(plan, path, s.units, extents);
  } catch (const EPlanFileError& error) {
    s.prompter.Tell("Error", error.what());
  }
  s.files.loadExtras().headerOut = nullptr;
  if (!loaded) {
    return std::nullopt;
  }
  // Yields the metric mode stored in the file's header, or nothing when the plan did not load.
  return header.metricMode;
}

}  // namespace plandera
