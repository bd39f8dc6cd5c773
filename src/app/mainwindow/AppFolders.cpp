/*
 * Works out once at start where user data, figure libraries and pictures live, and creates those
 * folders. It also provides two start-up helpers: one checks whether the program runs from a
 * previous version's folder, the other removes files an update leaves in the data root.
 * ResolveAppFolders must run first, because CreateAppFolders and DeleteUpdateLeftovers use the
 * paths it fills in.
 */
#include "app/mainwindow/AppFolders.h"

#include <QStandardPaths>
#include <algorithm>
#include <cctype>
#include <system_error>

#include <unistd.h>

#include "app/mainwindow/InstallLayout.h"

namespace plandera {

namespace fs = std::filesystem;

const std::vector<std::string>& PictureCategoryFolders() {
  // Built once on first call and shared; CreateAppFolders makes one BitmapImages sub-folder per
  // entry.
  static const std::vector<std::string> kFolders = {"bath",    "beds",   "cars-boats", "chairs",     "doors",
                                                    "kitchen", "misc",   "people",     "recreation", "sofas",
                                                    "tables",  "tools-equip", "utility", "windows",  "yard"};
  return kFolders;
}

namespace {

bool FolderWritable(const fs::path& folder) {
  // POSIX access with W_OK checks the real user's write permission; a missing folder also answers
  // false.
  return ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace

AppFolders ResolveAppFolders(const fs::path& programFolder, const std::optional<std::string>& explicitRoot) {
  AppFolders folders;
  folders.programFolder = programFolder;
  // An empty explicit root counts as none and falls through to the environment variable.
  if (explicitRoot && !explicitRoot->empty()) {
    folders.dataRoot = fs::path(*explicitRoot);
  } else if (const QByteArray env = qgetenv("PLANDERA_DATA_ROOT"); !env.isEmpty()) {
    folders.dataRoot = fs::path(env.toStdString());
  } else {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    folders.dataRoot = fs::path(documents.toStdString()) / "QRX";
  }
  folders.sharedDataFolder = SharedDataFolder(programFolder);
  // An installed program's folder is shared by every program of the system ("/usr/bin"): the
  // user's libraries never go there, even when the user may write to it.
  const bool installed = !InstalledShareFolder(programFolder).empty();
  folders.libraryUnderDataRoot = installed || !FolderWritable(programFolder);
  const fs::path libraryBase = folders.libraryUnderDataRoot ? folders.dataRoot : programFolder;
  folders.figuresFolder = libraryBase / "Figures";
  folders.bitmapImagesFolder = libraryBase / "BitmapImages";
  return folders;
}

bool CreateAppFolders(const AppFolders& folders) {
  std::error_code error;
  // Creation errors are not reported; the result rests only on whether the data root is a
  // directory afterwards.
  fs::create_directories(folders.dataRoot, error);
  if (!fs::is_directory(folders.dataRoot)) {
    return false;
  }
  for (const char* sub : {"Data", "Backups", "Htmlpgs", "GetStart", "LastVer"}) {
    fs::create_directories(folders.dataRoot / sub, error);
  }
  fs::create_directories(folders.figuresFolder, error);
  for (const std::string& category : PictureCategoryFolders()) {
    fs::create_directories(folders.bitmapImagesFolder / category, error);
  }
  return true;
}

bool RunsFromLastVersionFolder(const fs::path& programFolder) {
  std::error_code error;
  // If the path cannot be made canonical, the given path is searched as it is.
  fs::path canonical = fs::weakly_canonical(programFolder, error);
  if (error) {
    canonical = programFolder;
  }
  const bool inLastVer = std::any_of(canonical.begin(), canonical.end(), [](const fs::path& part) {
    std::string name = part.string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    // Each path component is upper-cased before comparing, so "LastVer" and "lastver" both match.
    return name == "LASTVER";
  });
  // The Data check reuses the error_code, and an error there counts as no Data folder.
  return inLastVer && !fs::is_directory(canonical / "Data", error);
}

void DeleteUpdateLeftovers(const AppFolders& folders) {
  std::error_code error;
  for (const char* name : {"qrxupdt.exe", "qrxupdt.info", "qrxhelp.exe", "qrxhelp.info"}) {
    fs::remove(folders.dataRoot / name, error);
  }
}

}  // namespace plandera
