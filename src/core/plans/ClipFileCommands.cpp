/*
 * Runs the clip-file commands through the Prompter. Each asks for a file starting in StartFolder,
 * then saves the selected records, appends a read clip to the plan, or deletes a file. A
 * successful save, and any file chosen for loading, pass through TakeFolderOf. It stores the
 * file's absolute folder with a trailing '/' and reports it through clipFolderChanged when that
 * callback is set. File-system checks use error codes, so a failing check reads as false instead
 * of throwing.
 */
#include "core/plans/ClipFileCommands.h"

#include <new>
#include <system_error>
#include <vector>

#include "core/files/ClipFile.h"
#include "core/files/PlanHeader.h"
#include "core/model/AppendRecords.h"

namespace plandera {
namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::string FolderText(const fs::path& folder) {
  std::string text = folder.string();
  // The separator is added only when missing, so the folder text never ends in two of them.
  if (text.empty() || text.back() != '/') {
    text += '/';
  }
  return text;
}

}  // namespace

fs::path WithClipExtension(const std::string& chosen) {
  fs::path path(chosen);
  if (!path.has_extension()) {
    path += ".clp";
  }
  return path;
}

ClipFileCommands::ClipFileCommands(Prompter& prompter, fs::path dataRoot)
    : prompter_(prompter), dataRoot_(std::move(dataRoot)) {}

std::string ClipFileCommands::StartFolder() const {
  std::error_code ec;
  // A remembered folder that is no longer a directory falls back to the data root.
  if (!clipFolder_.empty() && fs::is_directory(clipFolder_, ec)) {
    return clipFolder_;
  }
  return dataRoot_.string();
}

void ClipFileCommands::TakeFolderOf(const fs::path& file) {
  clipFolder_ = FolderText(fs::absolute(file).parent_path());
  if (clipFolderChanged) {
    clipFolderChanged(clipFolder_);
  }
}

bool ClipFileCommands::SaveSelected(const TRecs& plan, const TSelectedNumList& selection,
                                    uint8_t metricMode) {
  const std::optional<std::string> chosen =
      prompter_.ChooseSaveFile(FileChoice{"Save Clip File", StartFolder(), kClipFileFilter, ""});
  if (!chosen || chosen->empty()) {
    return false;
  }
  const fs::path path = WithClipExtension(*chosen);
  // An existing file is overwritten only after a Yes; any other answer ends the command with
  // nothing written.
  if (Exists(path) &&
      prompter_.Ask(path.filename().string() + " already exists in " + path.parent_path().string(),
                    "Overwrite?", Buttons::YesNo) != Answer::Yes) {
    return false;
  }
  std::vector<TPlnRec> records;
  records.reserve(static_cast<size_t>(selection.Count()));
  // Records follow selection order, not plan order, and entries naming no element are skipped, so
  // the file may hold fewer records than the selection count.
  for (int index : selection.items()) {
    if (plan.ValidIndex(index)) {
      records.push_back(plan.At(index).Rec);
    }
  }
  switch (WriteClipFile(path, BuildClipHeader(metricMode, TodayDayNumber()), records)) {
    case ClipWriteResult::CantCreate:
      // A file that cannot be created brings both the create message and the save message.
      prompter_.Tell("Can't create", "Unable to create " + path.string());
      prompter_.Tell("Can't save", "unable to save " + path.string());
      return false;
    case ClipWriteResult::CantSave:
      prompter_.Tell("Can't save", "unable to save " + path.string());
      return false;
    case ClipWriteResult::Written:
      break;
  }
  // The clip folder changes only after the file was written.
  TakeFolderOf(path);
  return true;
}

ClipLoadResult ClipFileCommands::Load(TRecs& plan, TSelectedNumList& selection, TPlanSnapshot& snapshot,
                                      const PasteOptions& placement) {
  const std::optional<std::string> chosen =
      prompter_.ChooseOpenFile(FileChoice{"Select a Clip File to Open", StartFolder(), kClipFileFilter, ""});
  if (!chosen || chosen->empty()) {
    return ClipLoadResult::Cancelled;
  }
  const fs::path path(*chosen);
  // Unlike saving, loading takes the folder as soon as a file is chosen, before reading, so the
  // folder changes even when the load fails.
  TakeFolderOf(path);
  ClipContents clip;
  const ClipReadResult read = ReadClipFile(path, prompter_, clip);
  if (read == ClipReadResult::CantOpen) {
    prompter_.Tell("Can't open", "Unable to Open " + path.string());
  }
  if (read != ClipReadResult::Loaded) {
    prompter_.Tell("Can't load", "Unable to load " + path.string());
    return ClipLoadResult::Failed;
  }
  const std::string layer = LayerForNewElements(plan);
  // Elements are appended after the current last one, so every index from first onward is new and
  // gets selected.
  const int first = plan.Count();
  try {
    AppendRecords(plan, clip.records, layer);
  } catch (const std::bad_alloc&) {
    prompter_.Tell("Can't load", "Unable to load " + path.string());
    return ClipLoadResult::Failed;
  }
  selection.Clear();
  for (int i = first; i < plan.Count(); ++i) {
    selection.Add(i);
  }
  plan.Modified = true;
  CentreOnVisibleArea(plan, selection, placement.area, placement.extents);
  TellWhenModesDiffer(clip.metricMode, placement.metricMode, prompter_);
  // The snapshot is taken after centring, so it holds the elements in their final place.
  snapshot.Take(plan, false, placement.metricMode);
  return ClipLoadResult::Loaded;
}

bool ClipFileCommands::Delete() {
  const std::optional<std::string> chosen =
      prompter_.ChooseOpenFile(FileChoice{"Select a File to DELETE", StartFolder(), kClipDeleteFilter, ""});
  if (!chosen || chosen->empty()) {
    return false;
  }
  if (prompter_.Ask("Permanently delete", "Permanently delete " + *chosen + " from disk?",
                    Buttons::YesCancel) != Answer::Yes) {
    return false;
  }
  std::error_code ec;
  // Answers false both when removal fails and when nothing was there to remove; the error code is
  // not reported.
  return fs::remove(*chosen, ec);
}

}  // namespace plandera
