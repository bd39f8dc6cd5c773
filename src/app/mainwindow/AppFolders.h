#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/figures/LoadFigures.h"

namespace plandera {

// The folders the program works in, worked out once at start before the main window exists:
// the program folder, the data root (the documents folder + "QRX/", or the folder
// PLANDERA_DATA_ROOT / --data-root names) with its sub-folders, and the folders of figures and
// pictures, which live beside the program unless it is installed or its folder is read-only (then
// under the data root), and the folder of what the program ships (see InstallLayout.h).
struct AppFolders {
  std::filesystem::path programFolder;
  std::filesystem::path sharedDataFolder;
  std::filesystem::path dataRoot;
  std::filesystem::path figuresFolder;
  std::filesystem::path bitmapImagesFolder;
  bool libraryUnderDataRoot = false;  // the program is installed or its folder is read-only

  std::filesystem::path DataFolder() const { return dataRoot / "Data"; }
  std::filesystem::path HelpPagesFolder() const { return dataRoot / "Htmlpgs"; }
  // Where help pages are looked for: the user's pages first, then the shipped ones.
  std::vector<std::filesystem::path> HelpPagesFolders() const {
    return {HelpPagesFolder(), sharedDataFolder / "Htmlpgs"};
  }
  // Where figure libraries are loaded from: the user's folder, then the shipped "Figures".
  TFigureFolders FigureLibraryFolders() const { return {figuresFolder, sharedDataFolder / "Figures"}; }
  // Where files beside the program go when its folder is read-only ("~~RecInfo~.txt").
  std::filesystem::path WritableProgramFolder() const { return libraryUnderDataRoot ? dataRoot : programFolder; }
};

// The picture category folders made inside "BitmapImages/".
const std::vector<std::string>& PictureCategoryFolders();

// Works the folders out: an explicit root (argument) wins over PLANDERA_DATA_ROOT, which wins over
// the documents folder + "QRX/".
AppFolders ResolveAppFolders(const std::filesystem::path& programFolder, const std::optional<std::string>& explicitRoot);

// Creates every folder that is missing; answers false when the data root cannot be made.
bool CreateAppFolders(const AppFolders& folders);

// Whether the program runs from a folder holding an earlier version: its canonical folder path
// contains a "LASTVER" component (any case) and there is no "Data" folder beside it.
bool RunsFromLastVersionFolder(const std::filesystem::path& programFolder);

// Deletes the files an update leaves behind in the data root.
void DeleteUpdateLeftovers(const AppFolders& folders);

}  // namespace plandera
