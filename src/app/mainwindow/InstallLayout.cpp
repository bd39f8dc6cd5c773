/*
 * Decides where the program's shipped data lives and whether a package already gave the desktop
 * its entry and plan-file type. InstalledShareFolder joins the program folder with the offset
 * fixed at build time, and accepts the result only if it holds the plandera data folder.
 * SharedDataFolder and DesktopFilesInstalled both start from that result and fall back to the
 * program folder or false. DesktopDataFolders turns the XDG values into an ordered list of
 * folders, which DesktopFilesInstalled compares with the share folder by file identity. Filesystem
 * checks pass an error_code, so a missing or unreadable path gives false instead of throwing.
 */
#include "app/mainwindow/InstallLayout.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#ifndef PLANDERA_INSTALLED_SHARE_OFFSET
#error "the build gives the path from the installed program to its share folder"
#endif

namespace plandera {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDataFolderName = "plandera";
constexpr const char* kDesktopEntry = "applications/plandera.desktop";
constexpr const char* kMimePackage = "mime/packages/plandera.xml";

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The same folder, however it is spelled ("/usr/bin/../share", "/usr/share/", a link to it).
bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // fs::equivalent sets the error when either path does not exist, so that case is false rather
  // than an exception.
  return fs::equivalent(a, b, error) && !error;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and one set to an empty value both give "", and callers treat both as unset.
  return value != nullptr ? value : "";
}

}  // namespace

fs::path InstalledShareOffset() {
  return fs::path(PLANDERA_INSTALLED_SHARE_OFFSET);
}

fs::path InstalledShareFolder(const fs::path& programFolder) {
  // lexically_normal folds the "..": for example "/opt/x/bin" plus "../share" gives
  // "/opt/x/share", without touching the disk.
  const fs::path share = (programFolder / InstalledShareOffset()).lexically_normal();
  return IsFolder(share / kDataFolderName) ? share : fs::path();
}

fs::path SharedDataFolder(const fs::path& programFolder) {
  const fs::path share = InstalledShareFolder(programFolder);
  return share.empty() ? programFolder : share / kDataFolderName;
}

std::vector<fs::path> DesktopDataFolders(const std::string& home, const std::string& dataHome,
                                         const std::string& dataDirs) {
  std::vector<fs::path> folders;
  // The base directory specification ignores relative paths.
  if (!dataHome.empty() && dataHome.front() == '/') {
    folders.emplace_back(dataHome);
  } else if (!home.empty()) {
    folders.push_back(fs::path(home) / ".local" / "share");
  }
  // An empty XDG_DATA_DIRS falls back to the standard pair. The user folder, from dataHome or
  // home, is already first in the list.
  const std::string dirs = dataDirs.empty() ? std::string("/usr/local/share:/usr/share") : dataDirs;
  size_t start = 0;
  // The `<=` lets the field after the last colon be read. For example, "/a::/b" yields "/a", skips
  // the empty field, then yields "/b"; start then becomes size+1 and the loop ends.
  while (start <= dirs.size()) {
    // find returns npos when no colon is left, and min clamps it to the string's end, so substr
    // takes the rest.
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = dirs.substr(start, end - start);
    if (!dir.empty() && dir.front() == '/') {
      folders.emplace_back(dir);
    }
    start = end + 1;
  }
  return folders;
}

std::vector<fs::path> DesktopDataFoldersFromEnvironment() {
  return DesktopDataFolders(Environment("HOME"), Environment("XDG_DATA_HOME"), Environment("XDG_DATA_DIRS"));
}

bool DesktopFilesInstalled(const fs::path& programFolder, const std::vector<fs::path>& desktopDataFolders) {
  const fs::path share = InstalledShareFolder(programFolder);
  // Both files must sit in the installed share folder itself. The share folder must also be one of
  // the desktop's folders, so a copy elsewhere does not count.
  if (share.empty() || !IsFile(share / kDesktopEntry) || !IsFile(share / kMimePackage)) {
    return false;
  }
  return std::any_of(desktopDataFolders.begin(), desktopDataFolders.end(),
                     [&share](const fs::path& folder) { return SameFolder(folder, share); });
}

}  // namespace plandera
