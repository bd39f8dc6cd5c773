#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/elements/ExtentContext.h"
#include "core/files/LoadPlan.h"
#include "core/files/PlanFolders.h"
#include "core/files/SavePlan.h"
#include "core/model/Recs.h"
#include "core/services/Prompter.h"
#include "core/units/DrawingUnits.h"

namespace plandera {

// The preferences the plan-file commands follow.
struct PlanFilePreferences {
  bool backUpPriorToSave = true;       // "Back Up Prior to Save"
  bool checkReadonlyAttribute = true;  // "Check Readonly Attribute"
  bool promptOnShutdown = false;       // "Prompt on Shutdown"
  bool keepImagesInMemory = false;     // "Keep Bitmap Images in Memory"
};

// How a save command ended.
enum class SaveResult {
  Saved,      // written completely; the plan is no longer modified
  NotSaved,   // the file could not be written whole (the user was told); the plan stays modified
  Aborted,    // the user gave up after a record write error; the plan stays modified
  Cancelled,  // the user cancelled the file dialog or declined to overwrite
};

// The file filter of the plan dialogs.
inline constexpr const char* kPlanFileFilter = "Plandera Files (*.pln *.PLN);;All files (*)";

// The plan-file side of the main window's commands: Open (file choice, the read-only media
// question, loading and the drawing-area check), Save with its backup copy, Save As, deleting
// a plan file and the questions when leaving the program. Everything the user sees goes
// through the prompter; the main window wires these to its menus and does the window work
// (Window menu, recent files, prompt line, title, redraw) from the results.
class PlanFileCommands {
 public:
  PlanFileCommands(Prompter& prompter, PlanFolders folders, PlanFilePreferences preferences = {});

  PlanFilePreferences& preferences() { return preferences_; }
  const PlanFolders& folders() const { return folders_; }
  // The save-aborted flag and the count of elements the last save left out.
  const PlanSaveState& saveState() const { return saveState_; }

  // The start folder of the next Open / Save As (the main window keeps them between runs).
  const std::string& lastPlanFolder() const { return lastPlanFolder_; }
  const std::string& lastSaveFolder() const { return lastSaveFolder_; }
  void SetLastPlanFolder(std::string folder) { lastPlanFolder_ = std::move(folder); }
  void SetLastSaveFolder(std::string folder) { lastSaveFolder_ = std::move(folder); }

  // The drawing mode record 0 of saved plans names (0 USA, 1 metric).
  void SetMetricMode(uint8_t metricMode) { metricMode_ = metricMode; }
  // What loading needs beyond the preferences (picture cache, single-plan converter, browse).
  PlanLoadOptions& loadExtras() { return loadExtras_; }
  // How read-only or optical media are found; by default ReadOnlyMediaMountPoint.
  void SetMediaProbe(std::function<std::optional<std::string>(const std::filesystem::path&)> probe) {
    mediaProbe_ = std::move(probe);
  }

  // Tells whether a path is already the file of another open plan; Save As refuses such a path,
  // since two open plans writing one file would overwrite each other's work.
  void SetPathInUse(std::function<bool(const std::filesystem::path&)> inUse) { pathInUse_ = std::move(inUse); }

  // LoadCMDClick, steps 1 and 2: the plan file to load, or nothing when the user cancelled.
  std::optional<std::filesystem::path> ChoosePlanToOpen();
  // The read-only media question for a chosen path (also for a plan from the recent files):
  // copy the plan to the Data folder and load the copy, cancel, or try the path as it is.
  std::optional<std::filesystem::path> ConfirmMedia(const std::filesystem::path& path);
  // Loads the plan into the plan list; on success the plan takes the path as its file name,
  // the path's folder becomes the last plan folder and the drawing-area values are checked.
  // File errors are shown to the user; answers whether the plan was loaded.
  bool OpenPlan(TRecs& plan, const std::filesystem::path& path, const DrawingUnits& units,
                const ExtentContext& extentContext);

  // SaveClick: Save As for a plan without a name; otherwise the backup copy (when on), the
  // save and the "Saved: " notice.
  SaveResult Save(TRecs& plan);
  // SaveAsClick: the file dialog and the overwrite question; the plan takes the new name and
  // the save folder changes only when the save succeeded.
  SaveResult SaveAs(TRecs& plan);
  // Writes the snapshot file "TEMP.KUP", invalid and dropped elements included.
  bool SaveSnapshot(const TRecs& plan);
  // Delete1Click: choose a file and delete it after the question. Answers whether it was deleted.
  bool DeletePlanFile();
  // FormCloseQuery: asks about every modified plan in order (makeCurrent switches to the plan
  // before it is saved) and, with nothing modified, "Quit ?" when "Prompt on Shutdown" is on.
  // Answers whether the program may close. A program closing to replace itself asks nothing.
  bool ConfirmLeaving(std::span<TRecs* const> plans, const std::function<void(TRecs&)>& makeCurrent,
                      bool closingForUpdate = false);

 private:
  std::string StartFolder(const std::string& last) const;
  void BackUp(const std::filesystem::path& planFile);
  std::filesystem::path BackupPathOf(const std::filesystem::path& planFile) const;
  SaveResult WritePlan(TRecs& plan, const std::filesystem::path& path);
  std::optional<std::filesystem::path> CopyToDataFolder(const std::filesystem::path& path);

  Prompter& prompter_;
  PlanFolders folders_;
  PlanFilePreferences preferences_;
  PlanSaveState saveState_;
  PlanLoadOptions loadExtras_;
  std::function<std::optional<std::string>(const std::filesystem::path&)> mediaProbe_;
  std::function<bool(const std::filesystem::path&)> pathInUse_;
  std::string lastPlanFolder_;
  std::string lastSaveFolder_;
  uint8_t metricMode_ = 0;
};

}  // namespace plandera
