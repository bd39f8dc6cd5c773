#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plandera {

// Where the program finds what it ships (help pages, figure libraries…) and whether a package put
// its desktop entry in place. Run from its build folder, the program keeps its shared data beside
// itself; installed, the data is "<prefix>/share/plandera" and the program "<prefix>/bin/plandera".
// Only the path from the program's folder to the data is fixed when building, never the prefix, so
// an installed tree can be moved as a whole.

// The path from the installed program's folder to the installed "share" folder ("../share").
std::filesystem::path InstalledShareOffset();

// The installed "share" folder of a program in programFolder, when the program is installed
// (its "share/plandera" exists); empty when it runs from a build folder.
std::filesystem::path InstalledShareFolder(const std::filesystem::path& programFolder);

// The folder of the shipped data: "<share>/plandera" when installed, else the program folder.
std::filesystem::path SharedDataFolder(const std::filesystem::path& programFolder);

// The folders a desktop reads entries and MIME types from: XDG_DATA_HOME (default
// "<home>/.local/share"), then XDG_DATA_DIRS (default "/usr/local/share:/usr/share").
std::vector<std::filesystem::path> DesktopDataFolders(const std::string& home, const std::string& dataHome,
                                                      const std::string& dataDirs);
// The same, from the environment.
std::vector<std::filesystem::path> DesktopDataFoldersFromEnvironment();

// Whether the installation of this program gave the desktop its entry ("applications/plandera.desktop")
// and the plan-file type ("mime/packages/plandera.xml") in a folder the desktop reads: then the
// first run has nothing to associate.
bool DesktopFilesInstalled(const std::filesystem::path& programFolder,
                           const std::vector<std::filesystem::path>& desktopDataFolders);

}  // namespace plandera
