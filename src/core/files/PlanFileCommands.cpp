/*
 * Carries out the plan-file commands: choosing, checking and loading a plan, saving it with an
 * optional backup copy, saving under a new name, writing the snapshot, deleting a file and asking
 * about modified plans before the program closes. Open goes from ChoosePlanToOpen through
 * ConfirmMedia to OpenPlan. Save and SaveAs both end in WritePlan, which turns writer exceptions
 * into a SaveResult. The last plan and save folders, the save state and the metric mode are kept
 * between calls. Every question and notice goes through the prompter.
 */
#include "core/files/PlanFileCommands.h"

#include <system_error>

#include "core/files/AtomicFileWriter.h"
#include "core/files/DrawingAreaCheck.h"
#include "core/files/InPlaceFileWriter.h"
#include "core/files/PlanFileErrors.h"
#include "core/files/PlanHeader.h"
#include "core/files/RemovableMedia.h"
#include "core/units/DrawingMode.h"
#include "core/units/DrawingUnits.h"

namespace plandera {
namespace {

namespace fs = std::filesystem;

// How long the "Saved: " notice stays up, in milliseconds.
constexpr int kSavedNoticeMilliseconds = 2000;

bool Exists(const fs::path& path) {
  std::error_code ec;
  // The error_code overload makes an unreadable location count as absent instead of throwing; an
  // empty path is never looked up.
  return !path.empty() && fs::exists(path, ec);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

// A plan that has never been saved is named "Unnamed Plan " and a number.
bool NeedsName(const TRecs& plan) {
  // The text is matched anywhere in the name, so any file name containing "Unnamed Plan " is sent
  // to Save As.
  return plan.FileName.empty() || plan.FileName.find("Unnamed Plan ") != std::string::npos;
}

// The chosen name with the default extension "pln" when it has none.
fs::path WithPlanExtension(fs::path path) {
  // "Kitchen" becomes "Kitchen.pln"; "Kitchen.txt" and "my.plan" already have an extension and are
  // left unchanged.
  if (!path.has_extension()) {
    path += ".pln";
  }
  return path;
}

}  // namespace

PlanFileCommands::PlanFileCommands(Prompter& prompter, PlanFolders folders, PlanFilePreferences preferences)
    : prompter_(prompter),
      folders_(std::move(folders)),
      preferences_(preferences),
      mediaProbe_(ReadOnlyMediaMountPoint) {}

std::string PlanFileCommands::StartFolder(const std::string& last) const {
  // A last folder that is empty or no longer a folder falls back to the data root.
  return IsFolder(last) ? last : folders_.dataRoot.string();
}

std::optional<fs::path> PlanFileCommands::ChoosePlanToOpen() {
  FileChoice choice{"Select a plan to open", StartFolder(lastPlanFolder_), kPlanFileFilter, ""};
  std::optional<std::string> chosen = prompter_.ChooseOpenFile(choice);
  // A dismissed dialog and an empty answer both mean there is nothing to open.
  if (!chosen || chosen->empty()) {
    return std::nullopt;
  }
  return ConfirmMedia(*chosen);
}

std::optional<fs::path> PlanFileCommands::ConfirmMedia(const fs::path& path) {
  // With no probe installed, or with the path not on read-only media, the path is returned without
  // asking anything.
  std::optional<std::string> mountPoint = mediaProbe_ ? mediaProbe_(path) : std::nullopt;
  if (!mountPoint) {
    return path;
  }
  int choice = prompter_.Choose(
      "Drive " + *mountPoint +
          " appears to be a CD drive. Plandera Cannot load a plan directly from a CD crive.\\n\\n Plandera "
          "can "
          "copy the file to your Data folder and open it",
      "", {"Copy and then load the plan.", "Cancel the operation.", "try to load the plan."});
  // The answers are indexed in button order: 0 copies, 1 cancels, 2 loads the path as it is. Any
  // other index is also treated as a cancel.
  if (choice == 0) {
    return CopyToDataFolder(path);
  }
  if (choice == 2) {
    return path;
  }
  return std::nullopt;
}

std::optional<fs::path> PlanFileCommands::CopyToDataFolder(const fs::path& path) {
  const fs::path target = folders_.DataFolder() / path.filename();
  // The overwrite question is only asked when the target exists; declining ends the open.
  if (Exists(target) && prompter_.Ask(path.filename().string() + " already exists.",
                                      "Overwrite " + target.string() + "?", Buttons::YesNo) != Answer::Yes) {
    return std::nullopt;
  }
  std::error_code ec;
  fs::create_directories(folders_.DataFolder(), ec);
  // A failed copy is reported but does not end the open by itself. The existence check below
  // decides, so a file already at the target is still returned.
  if (CopyFileAtomically(path, target) != 0) {
    prompter_.Tell("Error copying from CD", path.string());
  }
  if (!Exists(target)) {
    return std::nullopt;
  }
  return target;
}

bool PlanFileCommands::OpenPlan(TRecs& plan, const fs::path& path, const DrawingUnits& units,
                                const ExtentContext& extentContext) {
  // The caller's extras are copied, so the preference fields and the local header pointer only
  // affect this load.
  PlanLoadOptions options = loadExtras_;
  options.checkReadOnly = preferences_.checkReadonlyAttribute;
  options.keepImagesInMemory = preferences_.keepImagesInMemory;
  PlanHeaderValues header;
  options.headerOut = &header;
  try {
    // A false result or a raised EPlanFileError leaves the plan's file name and the last plan
    // folder unchanged.
    if (!LoadPlan(plan, path, prompter_, options)) {
      return false;
    }
  } catch (const EPlanFileError& error) {
    prompter_.Tell("Error", error.what());
    return false;
  }
  // Passes the header read here on to whatever pointer the caller placed in loadExtras.
  if (loadExtras_.headerOut != nullptr) {
    *loadExtras_.headerOut = header;
  }
  plan.FileName = path.string();
  lastPlanFolder_ = path.parent_path().string();
  // The plan's drawing-area values belong to the table of the mode it was drawn in, which the
  // program switches to for this plan; checked against the other table they would be reset.
  DrawingUnits planUnits = units;
  ApplyDrawingMode(planUnits, DrawingModeFromByte(header.metricMode));
  ExtentContext planContext = extentContext;
  // Extents are then measured with the units per inch of the plan's own mode, not the mode passed
  // in.
  planContext.unitsPerInch = planUnits.unitsPerInch();
  CheckDrawingArea(plan, planUnits, planContext);
  return true;
}

fs::path PlanFileCommands::BackupPathOf(const fs::path& planFile) const {
  // "/plans/Kitchen.pln" is backed up as "<root>/Backups/Kitchen_sav.pln"; plans with the same
  // stem in different folders share one backup.
  return folders_.BackupFolder() / (planFile.stem().string() + "_sav.pln");
}

void PlanFileCommands::BackUp(const fs::path& planFile) {
  // Nothing is copied when the preference is off or the file does not exist yet, as on a plan's
  // first save.
  if (!preferences_.backUpPriorToSave || !Exists(planFile)) {
    return;
  }
  const fs::path backup = BackupPathOf(planFile);
  std::error_code ec;
  fs::create_directories(folders_.BackupFolder(), ec);
  // A failed backup copy is only reported; the save that follows still runs.
  if (CopyFileAtomically(planFile, backup) != 0) {
    prompter_.Tell("Can't save", "unable to save: " + backup.string());
  }
}

SaveResult PlanFileCommands::WritePlan(TRecs& plan, const fs::path& path) {
  PlanSaveOptions options;
  options.snapshotPath = folders_.SnapshotPath();
  // The mode set through SetMetricMode is written into record 0.
  options.metricMode = metricMode_;
  // A writable plan in a folder that refuses the temporary file is written in place, after a
  // copy of the old file went to the backup folder (the copy "Back Up Prior to Save" makes).
  options.openSink = [this](const fs::path& target, int& error) {
    return OpenPlanFileSink(target, BackupPathOf(target), error);
  };
  try {
    // saveState_ lasts across saves, so saveState() shows the abort flag and the dropped-element
    // count of the latest save.
    return SavePlan(plan, path, prompter_, options, saveState_) ? SaveResult::Saved : SaveResult::NotSaved;
  } catch (const EPlanFileError& error) {
    prompter_.Tell("Error", error.what());
    // An exception becomes Aborted only when SavePlan set the abort flag; otherwise it becomes
    // NotSaved.
    return saveState_.saveAborted ? SaveResult::Aborted : SaveResult::NotSaved;
  }
}

SaveResult PlanFileCommands::Save(TRecs& plan) {
  if (NeedsName(plan)) {
    return SaveAs(plan);
  }
  const fs::path path = plan.FileName;
  // The backup is taken before writing, so it holds the previous contents of the file.
  BackUp(path);
  SaveResult result = WritePlan(plan, path);
  if (result == SaveResult::Saved) {
    prompter_.Flash("Saved: " + path.string(), kSavedNoticeMilliseconds);
    // Modified is cleared only after a complete save; NotSaved and Aborted leave it set.
    plan.Modified = false;
  }
  return result;
}

SaveResult PlanFileCommands::SaveAs(TRecs& plan) {
  FileChoice choice{"Save Plan File", StartFolder(lastSaveFolder_), kPlanFileFilter, plan.FileName};
  std::optional<std::string> chosen = prompter_.ChooseSaveFile(choice);
  if (!chosen || chosen->empty()) {
    return SaveResult::Cancelled;
  }
  // The extension is added first so that the in-use and overwrite checks apply to the name
  // actually written.
  const fs::path path = WithPlanExtension(*chosen);
  if (pathInUse_ && pathInUse_(path)) {
    prompter_.Tell("Plan is open", path.string() + " is open as another plan." + "\r\n\r\n" +
                                       "Close that plan first, or save this one under another name.");
    return SaveResult::Cancelled;
  }
  if (Exists(path) && prompter_.Ask("File Exists",
                                    path.string() + " already exists." + "\r\n\r\n" + "Overwrite " +
                                        path.filename().string() + "?",
                                    Buttons::YesNo) != Answer::Yes) {
    return SaveResult::Cancelled;
  }
  // On failure the plan keeps its old name and modified flag, and the save folder is unchanged.
  SaveResult result = WritePlan(plan, path);
  if (result != SaveResult::Saved) {
    return result;
  }
  plan.FileName = path.string();
  plan.Modified = false;
  lastSaveFolder_ = path.parent_path().string();
  // Here the backup runs after the write, so it copies the file just saved.
  BackUp(path);
  return result;
}

bool PlanFileCommands::SaveSnapshot(const TRecs& plan) {
  PlanSaveOptions options;
  options.snapshotPath = folders_.SnapshotPath();
  options.metricMode = metricMode_;
  // A local state is used so that the snapshot does not change saveState_; the plan's name and
  // modified flag are not touched either.
  PlanSaveState state;
  try {
    return SavePlan(plan, folders_.SnapshotPath(), prompter_, options, state);
  } catch (const EPlanFileError& error) {
    prompter_.Tell("Error", error.what());
    return false;
  }
}

bool PlanFileCommands::DeletePlanFile() {
  FileChoice choice{"Select a File to DELETE", StartFolder(lastPlanFolder_), kPlanFileFilter, ""};
  std::optional<std::string> chosen = prompter_.ChooseOpenFile(choice);
  if (!chosen || chosen->empty()) {
    return false;
  }
  if (prompter_.Ask("Permanently delete?", "Permanently delete " + *chosen + " from disk?", Buttons::YesNo) !=
      Answer::Yes) {
    return false;
  }
  std::error_code ec;
  // The error_code overload returns false instead of throwing when the file is missing or cannot
  // be removed.
  return fs::remove(*chosen, ec);
}

bool PlanFileCommands::ConfirmLeaving(std::span<TRecs* const> plans,
                                      const std::function<void(TRecs&)>& makeCurrent, bool closingForUpdate) {
  // Closing for an update returns true without looking at any plan.
  if (closingForUpdate) {
    return true;
  }
  bool anyModified = false;
  bool keepOpen = false;
  for (TRecs* plan : plans) {
    // Null entries and unmodified plans are skipped without a question.
    if (plan == nullptr || !plan->Modified) {
      continue;
    }
    anyModified = true;
    Answer answer =
        prompter_.Ask("Save Plan?", "Save " + plan->FileName + " plan before leaving?", Buttons::YesNoCancel);
    if (answer == Answer::Cancel) {
      // A Cancel keeps the program open, but the loop still asks about the remaining plans.
      keepOpen = true;
    } else if (answer == Answer::Yes) {
      if (makeCurrent) {
        // The plan is made current before Save runs, since Save may fall through to Save As and
        // its dialog.
        makeCurrent(*plan);
      }
      SaveResult result = Save(*plan);
      // A plan that could not be written keeps the program open, whether the user gave up
      // after a write error or the file could not be created; a cancelled dialog does not.
      if (result == SaveResult::Aborted || result == SaveResult::NotSaved) {
        keepOpen = true;
      }
    }
  }
  // The "Quit ?" question only comes when no plan was modified; with one modified plan that was
  // saved, the program closes without it.
  if (!anyModified && preferences_.promptOnShutdown) {
    return prompter_.Ask("Quit ?", "Quit Plandera?", Buttons::YesNo) == Answer::Yes;
  }
  return !keepOpen;
}

}  // namespace plandera
