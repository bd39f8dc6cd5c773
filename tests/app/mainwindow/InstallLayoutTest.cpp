// Where the program finds what it ships, run from a build folder and installed, and whether its
// first run associates plan files with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "app/MainForm.h"
#include "app/mainwindow/AppFolders.h"
#include "app/mainwindow/InstallLayout.h"
#include "app/panels/HelpPages.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace plandera::test {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// An installed tree under `prefix`, laid out as the install rules lay it out.
fs::path MakeInstalledTree(const fs::path& prefix, bool withDesktopFiles) {
  const fs::path bin = prefix / "bin";
  const fs::path share = (bin / InstalledShareOffset()).lexically_normal();
  fs::create_directories(bin);
  WriteFile(share / "plandera" / "Htmlpgs" / "index.html", "<p>shipped</p>");
  if (withDesktopFiles) {
    WriteFile(share / "applications" / "plandera.desktop", "[Desktop Entry]\n");
    WriteFile(share / "mime" / "packages" / "plandera.xml", "<mime-info/>\n");
  }
  return bin;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(InstallLayoutTest, SharedDataIsBesideABuiltProgramAndUnderTheShareFolderOfAnInstalledOne) {
  TempDir dir;
  // From a build folder: the program's own folder, and the user's figures beside it.
  const fs::path build = dir / "build";
  fs::create_directories(build);
  EXPECT_EQ(InstalledShareFolder(build), fs::path());
  EXPECT_EQ(SharedDataFolder(build), build);
  const AppFolders built = ResolveAppFolders(build, (dir / "root").string());
  EXPECT_EQ(built.sharedDataFolder, build);
  EXPECT_FALSE(built.libraryUnderDataRoot);

  // Installed: "<prefix>/share/plandera", and the user's libraries under the data root even though
  // the program's folder is writable here.
  const fs::path bin = MakeInstalledTree(dir / "usr", false);
  EXPECT_EQ(SharedDataFolder(bin), dir / "usr" / "share" / "plandera");
  const AppFolders installed = ResolveAppFolders(bin, (dir / "root").string());
  EXPECT_EQ(installed.sharedDataFolder, dir / "usr" / "share" / "plandera");
  EXPECT_TRUE(installed.libraryUnderDataRoot);
  EXPECT_EQ(installed.figuresFolder, dir / "root" / "Figures");
  EXPECT_EQ(installed.WritableProgramFolder(), dir / "root");

  // The relative path is all that is built in: the tree moved elsewhere still finds its data.
  fs::rename(dir / "usr", dir / "moved");
  EXPECT_EQ(SharedDataFolder(dir / "moved" / "bin"), dir / "moved" / "share" / "plandera");
}

TEST(InstallLayoutTest, TheUsersHelpPageComesBeforeTheShippedOne) {
  TempDir dir;
  const fs::path bin = MakeInstalledTree(dir / "usr", false);
  const AppFolders folders = ResolveAppFolders(bin, (dir / "root").string());
  ASSERT_TRUE(CreateAppFolders(folders));
  const fs::path shipped = folders.sharedDataFolder / "Htmlpgs" / "index.html";
  EXPECT_EQ(HelpPagePath(folders.HelpPagesFolders(), QStringLiteral("index")), shipped);
  WriteFile(folders.HelpPagesFolder() / "index.html", "<p>mine</p>");
  EXPECT_EQ(HelpPagePath(folders.HelpPagesFolders(), QStringLiteral("index")),
            folders.HelpPagesFolder() / "index.html");
  // Topics that leave the folders stay refused in the shipped folder too.
  EXPECT_EQ(HelpPagePath(folders.HelpPagesFolders(), QStringLiteral("../Htmlpgs/index")), std::nullopt);
  EXPECT_EQ(HelpPagePath(folders.HelpPagesFolders(), QStringLiteral("missing")), std::nullopt);
}

TEST(InstallLayoutTest, DesktopDataFoldersFollowTheBaseDirectoryRules) {
  struct Case {
    const char* home;
    const char* dataHome;
    const char* dataDirs;
    std::vector<fs::path> expected;
  };
  const Case cases[] = {
      {"/home/u", "", "", {"/home/u/.local/share", "/usr/local/share", "/usr/share"}},
      {"/home/u", "/data", "/a:/b/", {"/data", "/a", "/b/"}},
      // Relative and empty entries are ignored.
      {"/home/u", "rel", "x::/c:", {"/home/u/.local/share", "/c"}},
      {"", "", "/only", {"/only"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopDataFolders(c.home, c.dataHome, c.dataDirs), c.expected)
        << c.home << " | " << c.dataHome << " | " << c.dataDirs;
  }
}

TEST(InstallLayoutTest, DesktopFilesCountOnlyWhenInstalledWhereTheDesktopLooks) {
  TempDir dir;
  const fs::path bin = MakeInstalledTree(dir / "usr", true);
  const fs::path share = dir / "usr" / "share";
  fs::create_directory_symlink(share, dir / "link");
  const fs::path bare = MakeInstalledTree(dir / "bare", false);
  fs::create_directories(dir / "build");
  struct Case {
    fs::path programFolder;
    std::vector<fs::path> dataFolders;
    bool expected;
  };
  const Case cases[] = {
      {bin, {dir / "home", share}, true},
      {bin, {dir / "home", fs::path(share.string() + "/")}, true},
      {bin, {dir / "link"}, true},
      {bin, {"/usr/local/share", "/usr/share"}, false},  // a prefix the desktop does not read
      {bin, {}, false},
      {bare, {dir / "bare" / "share"}, false},       // no entry or type installed
      {dir / "build", {dir / "build", dir.path()}, false},  // not installed at all
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopFilesInstalled(c.programFolder, c.dataFolders), c.expected) << c.programFolder;
  }
  // One of the two files alone is not enough.
  fs::remove(share / "mime" / "packages" / "plandera.xml");
  EXPECT_FALSE(DesktopFilesInstalled(bin, {share}));
}

TEST(InstallLayoutTest, FirstRunAssociatesPlanFilesOnlyWhenNoInstalledEntryDoes) {
  TempDir dir;
  const fs::path share = dir / "usr" / "share";
  ScopedEnv home("HOME", (dir / "home").string());
  ScopedEnv dataHome("XDG_DATA_HOME", (dir / "home" / "data").string());
  ScopedEnv configHome("XDG_CONFIG_HOME", (dir / "home" / "config").string());
  ScopedEnv dataDirs("XDG_DATA_DIRS", share.string());
  const fs::path userEntry = dir / "home" / "data" / "applications" / "plandera-plans.desktop";
  ScriptedPrompter prompter;
  {
    const AppFolders folders =
        ResolveAppFolders(MakeInstalledTree(dir / "usr", true), (dir / "root").string());
    ASSERT_TRUE(CreateAppFolders(folders));
    TMainForm form(prompter, folders);
    form.AssociatePlanFilesQuietly();
    EXPECT_FALSE(fs::exists(userEntry));
    EXPECT_FALSE(fs::exists(dir / "home" / "config" / "mimeapps.list"));
  }
  {
    fs::create_directories(dir / "build");
    const AppFolders folders = ResolveAppFolders(dir / "build", (dir / "root").string());
    TMainForm form(prompter, folders);
    form.AssociatePlanFilesQuietly();
    EXPECT_TRUE(fs::exists(userEntry));
    EXPECT_TRUE(fs::exists(dir / "home" / "config" / "mimeapps.list"));
  }
  EXPECT_TRUE(prompter.shown().empty());
}

}  // namespace
}  // namespace plandera::test
