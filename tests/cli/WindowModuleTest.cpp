// Where the program looks for its window module: beside itself, or where the install puts it.
#include <gtest/gtest.h>

#include <fstream>

#include "app/start/WindowModule.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "module";
}

TEST(WindowModule, FoundBesideTheProgramFirstThenInTheInstalledFolder) {
  struct Case {
    const char* name;
    bool beside;
    bool installed;
    bool folderInstead;    // a folder named like the module beside the program
    const char* expected;  // "beside", "installed" or "" for none
  };
  const Case cases[] = {
      {"build folder", true, false, false, "beside"},
      {"installed", false, true, false, "installed"},
      {"both: the program's own build wins", true, true, false, "beside"},
      {"neither", false, false, false, ""},
      {"a folder is no module", false, false, true, ""},
      {"a folder beside, the module installed", false, true, true, "installed"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const fs::path bin = dir / "prefix" / "bin";
    fs::create_directories(bin);
    const fs::path beside = bin / PLANDERA_WINDOW_MODULE;
    const fs::path installed =
        (bin / PLANDERA_INSTALLED_MODULE_OFFSET / PLANDERA_WINDOW_MODULE).lexically_normal();
    if (c.beside) {
      Touch(beside);
    }
    if (c.installed) {
      Touch(installed);
    }
    if (c.folderInstead) {
      fs::create_directories(beside);
    }
    const std::string expected = c.expected;
    const fs::path want = expected == "beside" ? beside : expected == "installed" ? installed : fs::path();
    EXPECT_EQ(FindWindowModule(bin), want) << c.name;
  }
  // The installed folder lies under the prefix, not anywhere outside it.
  EXPECT_EQ(fs::path(PLANDERA_INSTALLED_MODULE_OFFSET).begin()->string(), "..");
  EXPECT_EQ(FindWindowModule(fs::path()), fs::path());
}

TEST(WindowModule, TheRunningProgramIsFoundThroughTheSystem) {
  const fs::path folder = RunningProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
}  // namespace plandera
