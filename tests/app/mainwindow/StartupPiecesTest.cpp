// The pieces of the program's start and end that work without the window: folders, the
// backup-folder test, one instance, the recent-files list, the leaving questions and the error log.
#include <gtest/gtest.h>

#include <QAction>
#include <cstdlib>
#include <QFile>
#include <fstream>

#include "MainWindowFixture.h"
#include "app/errors/ErrorLog.h"
#include "app/mainwindow/AppFolders.h"
#include "app/mainwindow/LeavingQuestions.h"
#include "app/mainwindow/RecentFiles.h"
#include "app/mainwindow/SingleInstance.h"
#include "core/model/ElementTypes.h"
#include "core/model/RecObj.h"

namespace plandera::test {
namespace {

// ReportLine joins its fields with " | " and turns the CR LF inside the message into two spaces,
// so "Access violation\r\nat 0" becomes "Access violation  at 0". Append adds one CR LF-ended line
// per call and keeps the earlier lines.
TEST(ErrorLogTest, LinesCarryVersionAndSystemButNoUserNameAndAppend) {
  EXPECT_EQ(ErrorLog::ReportLine("2026-12-13 10:00:00", "2026-12-01", "1.0.0.0", "Debian GNU/Linux 12",
                                 "Access violation\r\nat 0"),
            "2026-12-13 10:00:00 | installed 2026-12-01 | Plandera 1.0.0.0 | Debian GNU/Linux 12 | "
            "Access violation  at 0");
  TempDir dir;
  const ErrorLog log(dir / ErrorLog::kFileName);
  ASSERT_TRUE(log.Append("first"));
  ASSERT_TRUE(log.Append("second"));
  QFile file(QString::fromStdString(log.file().string()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string text = file.readAll().toStdString();
  EXPECT_NE(text.find("| first\r\n"), std::string::npos);
  EXPECT_NE(text.find("| second\r\n"), std::string::npos);
  // The check runs only when USER is set and longer than three characters, so a short name that
  // happens to appear in other text cannot fail it.
  if (const char* user = std::getenv("USER"); user != nullptr && std::string(user).size() > 3) {
    EXPECT_EQ(text.find(user), std::string::npos);
  }
  // A default-constructed log has no file, and a path whose folder does not exist is not created;
  // Append returns false for both.
  EXPECT_FALSE(ErrorLog().Append("nowhere"));
  EXPECT_FALSE(ErrorLog(dir / "missing" / "errorlog.log").Append("x"));
}

// With no explicit root, the environment variable decides the data root; an explicit root then
// overrides it. The variable is removed right after so it cannot leak into other tests.
TEST(AppFoldersTest, ExplicitRootWinsOverTheEnvironmentAndSubFoldersAreMade) {
  TempDir dir;
  setenv("PLANDERA_DATA_ROOT", (dir / "fromenv").c_str(), 1);
  EXPECT_EQ(ResolveAppFolders(dir.path(), std::nullopt).dataRoot, dir / "fromenv");
  const AppFolders folders = ResolveAppFolders(dir.path(), (dir / "explicit").string());
  unsetenv("PLANDERA_DATA_ROOT");
  EXPECT_EQ(folders.dataRoot, dir / "explicit");
  // The bitmap images folder sits under the program folder passed in, not under the data root.
  EXPECT_FALSE(folders.libraryUnderDataRoot);  // the program folder is writable
  EXPECT_EQ(folders.bitmapImagesFolder, dir / "BitmapImages");
  // CreateAppFolders makes the five data subfolders and one folder for each picture category, 15
  // in all.
  ASSERT_TRUE(CreateAppFolders(folders));
  for (const char* sub : {"Data", "Backups", "Htmlpgs", "GetStart", "LastVer"}) {
    EXPECT_TRUE(std::filesystem::is_directory(folders.dataRoot / sub)) << sub;
  }
  for (const std::string& category : PictureCategoryFolders()) {
    EXPECT_TRUE(std::filesystem::is_directory(folders.bitmapImagesFolder / category)) << category;
  }
  EXPECT_EQ(PictureCategoryFolders().size(), 15u);
}

// A path ending in a LastVer folder, even with a trailing ".", counts as running from the
// last-version backup; its parent does not. Once that folder holds a Data subfolder, it no longer
// counts.
TEST(AppFoldersTest, LastVersionFolderWithoutDataIsRefused) {
  TempDir dir;
  const std::filesystem::path backup = dir / "old" / "LastVer";
  std::filesystem::create_directories(backup);
  EXPECT_TRUE(RunsFromLastVersionFolder(backup));
  EXPECT_TRUE(RunsFromLastVersionFolder(dir / "old" / "LastVer" / "." ));
  EXPECT_FALSE(RunsFromLastVersionFolder(dir / "old"));
  std::filesystem::create_directories(backup / "Data");
  EXPECT_FALSE(RunsFromLastVersionFolder(backup)) << "a Data folder beside it makes it a real install";
}

// Both instances share one folder and name, so the second finds the first's claim. Acquire is
// silent for the first; for the second it asks, refuses on No and goes ahead on Yes.
TEST(SingleInstanceTest, SecondCopyAsksAndNoEndsIt) {
  TempDir dir;
  ScriptedPrompter prompter;
  SingleInstance first(QString::fromStdString(dir.path().string()), QStringLiteral("plandera"));
  ASSERT_TRUE(first.Acquire(prompter));
  EXPECT_TRUE(prompter.shown().empty());

  SingleInstance second(QString::fromStdString(dir.path().string()), QStringLiteral("plandera"));
  prompter.QueueAnswer(Answer::No);
  EXPECT_FALSE(second.Acquire(prompter));
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "plandera is already running.\r\rDo you want to start a second instance?");
  EXPECT_EQ(prompter.last().buttons, Buttons::YesNo);
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_TRUE(second.Acquire(prompter));
}

// After twelve adds the ten newest are kept, newest first: 11 at the front and 2 at the back, with
// 0 and 1 dropped. Adding 5 again moves it to the top without a duplicate, so the size stays 10.
TEST(RecentFilesTest, AddMovesToTopAndKeepsTen) {
  RecentFiles recent;
  for (int i = 0; i < 12; ++i) {
    recent.Add("/p/" + std::to_string(i) + ".pln");
  }
  ASSERT_EQ(recent.entries().size(), 10u);
  EXPECT_EQ(recent.entries().front(), "/p/11.pln");
  EXPECT_EQ(recent.entries().back(), "/p/2.pln");
  recent.Add("/p/5.pln");
  EXPECT_EQ(recent.entries().size(), 10u);
  EXPECT_EQ(recent.entries()[0], "/p/5.pln");
  EXPECT_EQ(std::count(recent.entries().begin(), recent.entries().end(), "/p/5.pln"), 1);
}

// The entries include a path with a space and an upper-case extension, and both must come back
// unchanged.
TEST(RecentFilesTest, SaveAndLoadRoundTripAndBadFiles) {
  TempDir dir;
  RecentFiles recent;
  recent.Add("/a b/one.pln");
  recent.Add("/two.PLN");
  ASSERT_TRUE(recent.Save(dir / "MRUFILES.MRU"));
  RecentFiles loaded;
  loaded.Load(dir / "MRUFILES.MRU");
  EXPECT_EQ(loaded.entries(), recent.entries());
  // Missing file: empty. Blank lines skipped, at most ten taken.
  loaded.Load(dir / "missing.MRU");
  EXPECT_TRUE(loaded.empty());
  {
    // The file opens with a blank CR LF line, then has fourteen paths, each followed by a blank
    // line. Load skips the blanks, keeps file order and stops at ten.
    std::ofstream out(dir / "long.MRU");
    out << "\r\n";
    for (int i = 0; i < 14; ++i) {
      out << "/f" << i << ".pln\n\n";
    }
  }
  loaded.Load(dir / "long.MRU");
  ASSERT_EQ(loaded.entries().size(), 10u);
  EXPECT_EQ(loaded.entries().front(), "/f0.pln");
}

// The leaving questions for one modified plan: the answer, what the save dialog answers (for an
// unnamed plan), whether the program may close and whether the plan is still modified.
struct LeaveCase {
  const char* name;
  Answer answer;
  bool named;
  // Whether the save dialog returns a file or is cancelled; it only matters when the answer is Yes
  // and the plan is unnamed.
  bool chooseFile;
  // Preference copied into the file commands before the question is asked.
  bool promptOnShutdown;
  bool mayClose;
  bool stillModified;
};

class LeavingTest : public ::testing::TestWithParam<LeaveCase> {};

// Builds one modified plan holding a single line, with backups off. A named plan has a path in the
// temp folder, while "Unnamed Plan 1" has none and so needs the save dialog.
TEST_P(LeavingTest, SavePlanQuestion) {
  const LeaveCase& c = GetParam();
  TempDir dir;
  ScriptedPrompter prompter;
  PlanFileCommands files(prompter, PlanFolders{dir.path()});
  files.preferences().promptOnShutdown = c.promptOnShutdown;
  files.preferences().backUpPriorToSave = false;
  TRecs plan;
  TPlnRec rec = BlankRecord();
  rec.Task = dtLine;
  rec.Kind = 1;
  rec.EndPt = {100, 100};
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.Layer.Lname.SetBytes("Base Layer");
  plan.Append(std::make_unique<TRecObj>(rec));
  plan.RebuildLayerTable();
  plan.DrawArea = 32;
  plan.Modified = true;
  plan.FileName = c.named ? (dir / "named.pln").string() : "Unnamed Plan 1";
  prompter.QueueAnswer(c.answer);
  // A file answer is queued only when the save dialog will open (Yes on an unnamed plan); nullopt
  // plays a cancelled dialog.
  if (c.answer == Answer::Yes && !c.named) {
    prompter.QueueFile(c.chooseFile ? std::optional<std::string>((dir / "chosen.pln").string()) : std::nullopt);
  }
  std::vector<TRecs*> plans = {&plan};
  int madeCurrent = 0;
  // The callback counts how often a plan is made current. A Yes makes it current once even when
  // the save dialog is then cancelled.
  EXPECT_EQ(ConfirmLeavingProgram(files, prompter, plans, [&](TRecs&) { ++madeCurrent; }), c.mayClose);
  EXPECT_EQ(plan.Modified, c.stillModified);
  EXPECT_EQ(prompter.shown().front().heading, "Save Plan?");
  EXPECT_EQ(madeCurrent, c.answer == Answer::Yes ? 1 : 0);
  // "Quit ?" is never asked once a plan was asked about.
  for (const auto& shown : prompter.shown()) {
    EXPECT_NE(shown.heading, "Quit ?");
  }
  // Every queued answer and file must have been used, so no expected question was skipped.
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

// For example, CancelStays refuses to close and leaves the named plan modified.
// YesUnnamedDialogCancelledStays answers Yes, cancels the file dialog and is refused in the same
// way. NoLeavesUnsaved has promptOnShutdown on, yet the loop above still finds no "Quit ?".
INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingTest,
    ::testing::Values(LeaveCase{"NoLeavesUnsaved", Answer::No, false, false, true, true, true},
                      LeaveCase{"CancelStays", Answer::Cancel, true, false, false, false, true},
                      LeaveCase{"YesSavesNamed", Answer::Yes, true, false, false, true, false},
                      LeaveCase{"YesUnnamedSaved", Answer::Yes, false, true, false, true, false},
                      LeaveCase{"YesUnnamedDialogCancelledStays", Answer::Yes, false, false, false, false, true}),
    [](const ::testing::TestParamInfo<LeaveCase>& param) { return std::string(param.param.name); });

// With nothing modified, no question is asked unless promptOnShutdown is set. Then "Quit ?" is
// asked and No refuses, while the final true argument skips every question.
TEST(LeavingTest2, QuitQuestionOnlyWithNothingModified) {
  TempDir dir;
  ScriptedPrompter prompter;
  PlanFileCommands files(prompter, PlanFolders{dir.path()});
  TRecs plan;
  std::vector<TRecs*> plans = {&plan};
  // An empty callback is passed because no plan needs saving.
  EXPECT_TRUE(ConfirmLeavingProgram(files, prompter, plans, {}));
  EXPECT_TRUE(prompter.shown().empty());
  files.preferences().promptOnShutdown = true;
  prompter.QueueAnswer(Answer::No);
  EXPECT_FALSE(ConfirmLeavingProgram(files, prompter, plans, {}));
  EXPECT_EQ(prompter.last().heading, "Quit ?");
  EXPECT_EQ(prompter.last().text, "Quit Plandera?");
  EXPECT_TRUE(ConfirmLeavingProgram(files, prompter, plans, {}, true)) << "closing for an update asks nothing";
}

// Pending commands stay disabled whether or not a plan is loaded. Save and Line need a loaded
// plan.
TEST(MainWindowMenus, PendingItemsStayDisabledAndNeedAPlan) {
  MainWindowFixture fixture;
  fixture.MakeForm();
  TMainForm& form = fixture.form();
  const QStringList pending = form.pendingItems();
  EXPECT_GT(pending.size(), 15);  // fewer as commands are built (Move Plan is now)
  for (const QString& name : pending) {
    EXPECT_FALSE(form.action(name)->isEnabled()) << name.toStdString();
  }
  EXPECT_FALSE(form.action(QStringLiteral("SaveCMD"))->isEnabled());
  EXPECT_FALSE(form.action(QStringLiteral("LineCMD"))->isEnabled()) << "no plan loaded";
  fixture.NewPlan();
  EXPECT_TRUE(form.action(QStringLiteral("SaveCMD"))->isEnabled());
  EXPECT_TRUE(form.action(QStringLiteral("LineCMD"))->isEnabled());
  for (const QString& name : form.pendingItems()) {
    EXPECT_FALSE(form.action(name)->isEnabled()) << name.toStdString();
  }
  // Black and white: the two items toggle; "Full Color" while in full colour switches to black
  // and white.
  QAction* full = form.action(QStringLiteral("FullColor1"));
  full->trigger();
  EXPECT_TRUE(form.state().settings.View.BlackAndWhite);
  EXPECT_TRUE(form.action(QStringLiteral("BlackandWhite1"))->isChecked());
  // Triggering the black-and-white item again turns the setting back off.
  form.action(QStringLiteral("BlackandWhite1"))->trigger();
  EXPECT_FALSE(form.state().settings.View.BlackAndWhite);
  form.close();
}

}  // namespace
}  // namespace plandera::test
