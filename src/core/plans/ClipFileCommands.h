#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"
#include "core/plans/CopyPaste.h"
#include "core/plans/PlanSnapshot.h"
#include "core/services/Prompter.h"

namespace plandera {

// The file filters of the clip-file dialogs.
inline constexpr const char* kClipFileFilter = "Plandera Clip Files (*.clp *.CLP)";
inline constexpr const char* kClipDeleteFilter = "Plandera Clip Files (*.clp *.CLP);;All files (*)";

// How Load Clip File ended.
enum class ClipLoadResult {
  Cancelled,  // no file was chosen
  Failed,     // the user was told; the plan is as it was
  Loaded,     // the elements were appended, selected and centred
};

// The clip-file commands of the File menu: Save Selected to Clip File, Load Clip File and
// Delete Clip File. The dialogs start in the clip folder ([DIRECTORIES] "Clip File") when it
// exists, else in the data root; saving or loading makes the file's folder the clip folder and
// hands it to the settings.
class ClipFileCommands {
 public:
  ClipFileCommands(Prompter& prompter, std::filesystem::path dataRoot);

  // The clip folder, ending with a separator once a clip was saved or loaded.
  const std::string& clipFolder() const { return clipFolder_; }
  void SetClipFolder(std::string folder) { clipFolder_ = std::move(folder); }
  // Called with the new clip folder so that the folder settings are written.
  std::function<void(const std::string&)> clipFolderChanged;

  // Writes the header and then, in selection order, every selection entry that names an
  // element of the plan. Answers whether the file was written.
  bool SaveSelected(const TRecs& plan, const TSelectedNumList& selection, uint8_t metricMode);

  // Reads a whole clip and appends its elements on the active layer ("Base Layer" when none is
  // active), selected and centred on the visible part of the drawing; then the snapshot is taken
  // (keeping AlteredSinceSnapshot), as setting up the alteration bar does. Nothing is appended
  // unless the whole clip was read.
  ClipLoadResult Load(TRecs& plan, TSelectedNumList& selection, TPlanSnapshot& snapshot,
                      const PasteOptions& placement);

  // Chooses a file and deletes it after the question. Answers whether it was deleted.
  bool Delete();

  // The folder the dialogs start in.
  std::string StartFolder() const;

 private:
  void TakeFolderOf(const std::filesystem::path& file);

  Prompter& prompter_;
  std::filesystem::path dataRoot_;
  std::string clipFolder_;
};

// A chosen clip-file name with "clp" added when it has no extension.
std::filesystem::path WithClipExtension(const std::string& chosen);

}  // namespace plandera
