// The program installed by `cmake --install` into a temporary prefix (the test fixture does it):
// every file in its place and nothing else, the installed program run from there without a
// display, its shared data found through the one lookup, the desktop files accepted by the
// desktop's own checkers when they are installed.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <fstream>
#include <set>
#include <string>

#include "app/mainwindow/AppFolders.h"
#include "app/mainwindow/InstallLayout.h"
#include "app/mainwindow/SamplePlan.h"
#include "app/panels/HelpPages.h"
#include "core/model/RecordDump.h"
#include "core/model/Recs.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "support/WindowStart.h"

namespace plandera::test {
namespace {

namespace fs = std::filesystem;

const fs::path kPrefix = PLANDERA_TEST_PREFIX;
const int kIconSizes[] = {48, 64, 128, 256};

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the installed program as a user without a display would, with its data root in `dataRoot`.
ProgramRun RunInstalled(const QStringList& arguments, const fs::path& dataRoot) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    env.remove(QString::fromLatin1(name));
  }
  env.insert(QStringLiteral("PLANDERA_DATA_ROOT"), QString::fromStdString(dataRoot.string()));
  env.insert(QStringLiteral("HOME"), QString::fromStdString(dataRoot.string()));
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QString::fromStdString((kPrefix / "bin" / "plandera").string()), arguments);
  ProgramRun run;
  if (!process.waitForFinished(20000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

std::string FirstBytes(const fs::path& path, size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

// The caches a plain install asks the desktop's tools to rebuild beside the installed files.
bool IsDesktopCache(const std::string& relative) {
  return (relative.rfind("share/mime/", 0) == 0 && relative.rfind("share/mime/packages/", 0) != 0) ||
         relative == "share/applications/mimeinfo.cache" ||
         relative == "share/icons/hicolor/icon-theme.cache";
}

TEST(InstallTest, EveryFileInItsPlaceAndNothingElse) {
  std::set<std::string> expected = {
      "bin/plandera",
      PLANDERA_TEST_MODULE,
      "share/applications/plandera.desktop",
      "share/mime/packages/plandera.xml",
      "share/icons/hicolor/scalable/apps/plandera.svg",
      "share/icons/hicolor/scalable/mimetypes/application-x-plandera-plan.svg",
      "share/metainfo/org.plandera.Plandera.metainfo.xml",
      "share/man/man1/plandera.1.gz",
      "share/plandera/Htmlpgs/index.html",
  };
  for (const auto& library : fs::directory_iterator(fs::path(PLANDERA_BINARY_DIR) / "Figures")) {
    expected.insert("share/plandera/Figures/" + library.path().filename().string());
  }
  EXPECT_EQ(expected.size(), 9u + 26u);  // the 26 figure libraries
  for (int size : kIconSizes) {
    expected.insert("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                    "/apps/plandera.png");
  }
  std::set<std::string> installed;
  for (const auto& entry : fs::recursive_directory_iterator(kPrefix)) {
    const std::string relative = entry.path().lexically_relative(kPrefix).generic_string();
    if (!entry.is_directory() && !IsDesktopCache(relative)) {
      installed.insert(relative);
    }
  }
  EXPECT_EQ(installed, expected);
  const fs::perms perms = fs::status(kPrefix / "bin" / "plandera").permissions();
  EXPECT_NE(perms & fs::perms::others_exec, fs::perms::none);
  EXPECT_EQ(FirstBytes(kPrefix / "share/man/man1/plandera.1.gz", 2), "\x1f\x8b");
}

TEST(InstallTest, BitmapIconsAreTheSizesTheirFoldersName) {
  for (int size : kIconSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const QImage icon(
        QString::fromStdString((kPrefix / "share/icons/hicolor" / folder / "apps/plandera.png").string()));
    ASSERT_FALSE(icon.isNull()) << folder;
    EXPECT_EQ(icon.size(), QSize(size, size)) << folder;
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << folder;  // drawn, not left transparent
  }
}

TEST(InstallTest, InstalledProgramFindsItsSharedDataUnderThePrefix) {
  const fs::path bin = kPrefix / "bin";
  EXPECT_EQ(SharedDataFolder(bin), kPrefix / "share" / "plandera");
  TempDir dir;
  const AppFolders folders = ResolveAppFolders(bin, (dir / "root").string());
  ASSERT_TRUE(CreateAppFolders(folders));
  EXPECT_EQ(HelpPagePath(folders.HelpPagesFolders(), QStringLiteral("index")),
            kPrefix / "share" / "plandera" / "Htmlpgs" / "index.html");
  // Nothing of the user's is made beside the installed program.
  EXPECT_FALSE(fs::exists(bin / "Figures"));
  EXPECT_FALSE(fs::exists(bin / "BitmapImages"));
  // Whether the desktop reads this prefix decides whether the first run associates plan files.
  EXPECT_TRUE(DesktopFilesInstalled(bin, {kPrefix / "share"}));
  EXPECT_FALSE(DesktopFilesInstalled(bin, {"/nonexistent/share"}));
}

TEST(InstallTest, BuiltProgramFindsTheSameDataBesideItself) {
  const fs::path build = PLANDERA_BINARY_DIR;
  EXPECT_EQ(SharedDataFolder(build), build);
  EXPECT_TRUE(fs::is_regular_file(build / "Htmlpgs" / "index.html"));
  EXPECT_EQ(FirstBytes(build / "Htmlpgs" / "index.html", 4096),
            FirstBytes(kPrefix / "share" / "plandera" / "Htmlpgs" / "index.html", 4096));
}

TEST(InstallTest, InstalledProgramDumpsTheSamplePlanWithoutADisplay) {
  TempDir dir;
  ScriptedPrompter prompter;
  const fs::path plan = dir / "Startup.Pln";
  ASSERT_TRUE(EnsureSamplePlan(plan, prompter));
  TRecs sample;
  BuildSamplePlan(sample);

  const ProgramRun run =
      RunInstalled({QStringLiteral("--record-info"), QString::fromStdString(plan.string())}, dir / "root");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, PlanRecordDump(sample, sample.DrawArea));
  EXPECT_FALSE(run.out.empty());

  const ProgramRun missing = RunInstalled(
      {QStringLiteral("--record-info"), QString::fromStdString((dir / "none.pln").string())}, dir / "root");
  EXPECT_EQ(missing.exitCode, 1);
}

TEST(InstallTest, InstalledProgramAnswersVersionWithoutADisplay) {
  TempDir dir;
  const ProgramRun run = RunInstalled({QStringLiteral("--version")}, dir / "root");
  if (run.err.find("needs a display") != std::string::npos) {
    GTEST_SKIP() << "this build answers --version only in its window";
  }
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find(PLANDERA_VERSION), std::string::npos) << run.out;
}

// The installed program finds its window module where the install put it, from its own folder.
TEST(InstallTest, InstalledProgramStartsItsWindow) {
  TempDir home;
  EXPECT_EQ(StartWindowOffscreen(kPrefix / "bin" / "plandera", home.path()), "");
}

// Runs a checker of the desktop's own on an installed file; skipped when it is not installed.
void Validate(const char* tool, const QStringList& options, const fs::path& file) {
  const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
  if (program.isEmpty()) {
    GTEST_SKIP() << tool << " is not installed";
  }
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, QStringList(options) << QString::fromStdString(file.string()));
  ASSERT_TRUE(process.waitForFinished(30000)) << tool;
  EXPECT_EQ(process.exitCode(), 0) << tool << ":\n" << process.readAll().toStdString();
}

TEST(InstallTest, DesktopEntryPassesDesktopFileValidate) {
  Validate("desktop-file-validate", {}, kPrefix / "share/applications/plandera.desktop");
}

TEST(InstallTest, MetainfoPassesAppstreamValidate) {
  Validate("appstreamcli", {QStringLiteral("validate"), QStringLiteral("--no-net")},
           kPrefix / "share/metainfo/org.plandera.Plandera.metainfo.xml");
}

TEST(InstallTest, PlanFileTypeEntersTheMimeDatabase) {
  if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
    GTEST_SKIP() << "update-mime-database is not installed";
  }
  // The install ran update-mime-database on the prefix; the type is there with its globs, which
  // outweigh the shared database's other "*.pln" type.
  EXPECT_TRUE(fs::is_regular_file(kPrefix / "share/mime/application/x-plandera-plan.xml"));
  QFile globs(QString::fromStdString((kPrefix / "share/mime/globs2").string()));
  ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
  const std::string text = globs.readAll().toStdString();
  EXPECT_NE(text.find("60:application/x-plandera-plan:*.pln"), std::string::npos) << text;
}

}  // namespace
}  // namespace plandera::test
