// The copy buffer, the clip files and Undo all Alterations in TMainForm: Cut, Copy, Make a
// Copy and Paste (Edit menu, top tool bar), the clip-file items of the File menu, the
// alteration bar's Undo, and the captions and enabling of all of them.
#include <QScrollBar>

#include "app/MainForm.h"
#include "app/panels/AlterationBar.h"
#include "app/view/ImageScrollBox.h"
#include "core/editing/SelectionQueries.h"
#include "core/plans/CopyPaste.h"
#include "core/tools/AlterTools.h"

namespace plandera {

namespace {

// The length is passed explicitly, so the whole byte string is converted, including any embedded
// null characters, without scanning for a terminator.
QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The clip files start in the folder the settings hold; whenever they move to another folder, the
// callback writes it back into the [Directories] settings and saves that group, so the next run
// starts there.
void TMainForm::SetUpCopyBuffer() {
  AppState& s = *state_;
  s.clipFiles.SetClipFolder(s.settings.Directories.ClipFile);
  s.clipFiles.clipFolderChanged = [this](const std::string& folder) {
    state_->settings.Directories.ClipFile = folder;
    SaveSettingsGroup(SettingsGroup::Directories);
  };
}

// Where pasted and loaded elements go: the middle of the part of the plan the scroll box shows.
static PasteOptions PasteOptionsOf(const AppState& s, const ImageScrollBox& scrollBox) {
  // The area is the visible part of the canvas: scroll positions plus viewport size, read at the
  // moment of the paste. A zoom of 0 or less is taken as 1, and the extents use that same clamped
  // zoom.
  PasteOptions options;
  options.keepLayersOnPaste = s.settings.Layers.KeepLayersOnPaste;
  options.metricMode = s.units.MetricMode;
  options.area.zoom = std::max(s.view.Zoom, 1);
  options.area.originX = s.view.Origin.x;
  options.area.originY = s.view.Origin.y;
  options.area.scrollX = scrollBox.horizontalScrollBar()->value();
  options.area.scrollY = scrollBox.verticalScrollBar()->value();
  options.area.clientWidth = scrollBox.viewport()->width();
  options.area.clientHeight = scrollBox.viewport()->height();
  options.extents.zoom = options.area.zoom;
  options.extents.unitsPerInch = s.units.unitsPerInch();
  return options;
}

// The alteration bar shown matches the type the selected elements have in common. The plan is then
// redrawn and the status and command enabling catch up with the new selection.
void TMainForm::ShowSelection() {
  const AppState& s = *state_;
  ShowAlterationBar(AlterationBarFor(CommonSelectionType(s.plans.Current(), s.selection)));
  RedrawPlan();
  RefreshStatus();
  EnableCommands();
}

void TMainForm::CutCMDClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  // A tool in progress is ended first. If an alter tool was running, the selecting tool's cursor
  // and prompt come back before the cut.
  EndToolInProgress();
  if (EndAlterTool(*s.engine)) {
    AfterAlterToolChange();  // the selecting tool's cursor and prompt
  }
  // The window refreshes only when the cut reports success; otherwise the plan and the selection
  // are left as they were.
  if (CutToBuffer(s.plans.Current(), s.selection, s.copyBuffer, s.units.MetricMode, s.snapshot, s.prompter)) {
    ShowSelection();
  }
}

void TMainForm::CopyToBufferCMDClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  // Copying leaves the plan unchanged, so only the enabling is refreshed, since the paste items
  // depend on the buffer.
  CopyToBuffer(s.plans.Current(), s.selection, s.copyBuffer, s.units.MetricMode, s.prompter);
  EnableCommands();
}

void TMainForm::MakeaCopyofSelectedElements1Click() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  // On success the copies become the selection, and the move of the selection starts right away so
  // the user places them. The layer dialog is refreshed as well.
  if (MakeACopy(s.plans.Current(), s.selection, s.copyBuffer, s.snapshot, s.prompter,
                PasteOptionsOf(s, *scrollBox_))) {
    ShowSelection();
    RefreshLayerDialog();
    StartMoveOfSelection(true);
  }
}

void TMainForm::PasteFromBuffer1Click() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  if (PasteFromBuffer(s.plans.Current(), s.selection, s.copyBuffer, s.snapshot, s.prompter,
                      PasteOptionsOf(s, *scrollBox_))) {
    ShowSelection();
    RefreshLayerDialog();
    StartMoveOfSelection(true);
  }
}

void TMainForm::SaveSelectedtoClipFile1Click() {
  AppState& s = *state_;
  // Saving to a clip file needs a plan and at least one selected element, the same condition that
  // enables the menu item.
  if (s.planLoaded() && s.selection.Count() > 0) {
    s.clipFiles.SaveSelected(s.plans.Current(), s.selection, s.units.MetricMode);
  }
}

void TMainForm::LoadClipFile1Click() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  const ClipLoadResult result =
      s.clipFiles.Load(s.plans.Current(), s.selection, s.snapshot, PasteOptionsOf(s, *scrollBox_));
  // Any result other than Loaded leaves the window untouched. Unlike a paste, a loaded clip does
  // not start a move.
  if (result == ClipLoadResult::Loaded) {
    ShowSelection();
    RefreshLayerDialog();
  }
}

void TMainForm::DeleteClipFile1Click() {
  state_->clipFiles.Delete();
}

void TMainForm::EnableBufferItems() {
  const AppState& s = *state_;
  const bool plan = s.planLoaded();
  const SelectionCaptions captions = SelectionCaptionsFor(s.plans.Current(), s.selection);
  const MenuCaption paste = PasteCaption(s.copyBuffer, plan);
  // Menu actions are found by object name. A name with no action is skipped, and the captions are
  // set before the enabling.
  const std::pair<const char*, MenuCaption> items[] = {{"CuttoBuffer1", captions.cut},
                                                       {"CopytoBuffer1", captions.copy},
                                                       {"MakeaCopyoftheSelection1", captions.makeCopy},
                                                       {"PasteFromBuffer1", paste}};
  for (const auto& [name, caption] : items) {
    if (QAction* item = action(QString::fromLatin1(name))) {
      item->setText(Utf8(caption.text));
      item->setEnabled(plan && caption.enabled);
    }
  }
  // The tool bar is built after the menus: its buttons join in once they exist.
  EnableItem(QStringLiteral("CutCMD"), plan && captions.cut.enabled);
  EnableItem(QStringLiteral("CopyToBufferCMD"), plan && captions.copy.enabled);
  EnableItem(QStringLiteral("PasteCMD"), plan && paste.enabled);
  EnableItem(QStringLiteral("SaveSelectedtoClipFile1"), plan && s.selection.Count() > 0);
  EnableItem(QStringLiteral("LoadClipFile1"), plan);
}

}  // namespace plandera
