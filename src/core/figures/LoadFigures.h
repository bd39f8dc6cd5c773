#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/figures/FigLibrary.h"
#include "core/figures/FigureFolders.h"
#include "core/figures/MasterFigList.h"
#include "core/services/Prompter.h"

namespace plandera {

class TRecs;


// One library file to load and, when it lies in the user's folder, the archive to delete once
// the library has loaded (the archive itself, or one left beside the ".fg" of its name).
struct TFigureLibraryFile {
  std::filesystem::path Path;
  std::optional<std::filesystem::path> ArchiveToDelete;
};

// What loading shows besides message boxes: the main window's warning panel ("" hides it) and
// reading the recently used figures once the libraries are in.
struct TFigureLoadSeams {
  std::function<void(const std::string&)> ShowWarning;
  std::function<void()> LoadRecentFigures;
};

// The library files in loading order: the user's folder, then the shipped one, each sorted by
// name. Every "*.fg" is taken, and a "*.fgz" only when no ".fg" of its base name lies in its
// own folder or in the user's (extensions and base names compared without regard to case).
std::vector<TFigureLibraryFile> FigureLibraryFiles(const TFigureFolders& folders);

// Loads one library file. An archive has only its entry "<base>.fg" unpacked (at most
// kMaxFigureLibraryBytes, never outside the folder) into the user's folder; a library in the
// older 196-byte layout is converted in place when it is the user's and in memory when it is
// shipped. A failure is shown and answers nothing.
std::unique_ptr<TFigLibrary> LoadFigureLibrary(const TFigureLibraryFile& file, const TFigureFolders& folders,
                                               Prompter& prompter);

// Whether the plan holds a pre-drawn figure element: the cheap test before loading libraries
// for a plan that is shown or exported.
bool PlanHoldsFigures(const TRecs& plan);

// Loads every library into the master list (emptied first; the first library of a key wins,
// one that fails is left out), then the recently used figures, and sets the loaded flag.
// Answers false, the flag left off, when no library file exists or none loaded.
bool LoadFigureLibraries(TMasterFigList& list, const TFigureFolders& folders, Prompter& prompter,
                         const TFigureLoadSeams& seams = {});

}  // namespace plandera
