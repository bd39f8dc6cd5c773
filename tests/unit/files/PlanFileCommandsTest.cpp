/*
 * Tests PlanFileCommands, which runs saving, saving under a new name, opening, deleting and
 * leaving against a ScriptedPrompter and folders rooted in a temporary directory. Before each call
 * the test queues the file choices, answers and menu choices the command will ask for. Afterwards
 * it checks the returned result, the files on disk and the recorded messages. Saves keep a copy of
 * the old file under Backups with a _sav suffix, and a failed save leaves the plan's name and
 * modified flag as they were.
 */
#include <gtest/gtest.h>

#include "core/files/PlanFileCommands.h"
#include "core/files/PlanHeader.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

using test::LineRecord;
using test::ScriptedPrompter;
using test::TempDir;

namespace fs = std::filesystem;

class PlanFileCommandsTest : public ::testing::Test {
 protected:
  TempDir dir;
  ScriptedPrompter prompter;
  // The commands get the prompter and folders rooted at the temporary directory; SetUp creates
  // Data and Backups under that root.
  PlanFileCommands commands{prompter, PlanFolders{dir.path()}};
  TRecs plan;

  void SetUp() override {
    fs::create_directories(dir / "Data");
    fs::create_directories(dir / "Backups");
    // The probe returns no drive for any path, so the media question stays off unless a test sets
    // its own probe.
    commands.SetMediaProbe([](const fs::path&) { return std::optional<std::string>(); });
    plan.DrawArea = 32;
    plan.ZoomOut = 64;
    // One line element and a set Modified flag mean every plan here needs saving; with its header,
    // the saved file is two records long.
    test::AddRecords(plan, {LineRecord(0, 0, 100, 100)});
    plan.Modified = true;
  }
};

TEST_F(PlanFileCommandsTest, SaveBacksUpTheOldFileAndShowsTheNotice) {
  auto path = dir / "Data" / "house.pln";
  test::WriteFileBytes(path, {9, 9, 9});
  plan.FileName = path.string();
  EXPECT_EQ(commands.Save(plan), SaveResult::Saved);
  EXPECT_FALSE(plan.Modified);
  // The backup holds the file's bytes from before the save, and the file itself becomes the header
  // plus one element.
  EXPECT_EQ(test::ReadFileBytes(dir / "Backups" / "house_sav.pln"), (std::vector<uint8_t>{9, 9, 9}));
  EXPECT_EQ(test::ReadFileBytes(path).size(), 2u * kRecordSize);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().kind, "flash");
  EXPECT_EQ(prompter.last().text, "Saved: " + path.string());

  // Without the preference no backup is made; a failing backup does not stop the save.
  commands.preferences().backUpPriorToSave = false;
  fs::remove(dir / "Backups" / "house_sav.pln");
  EXPECT_EQ(commands.Save(plan), SaveResult::Saved);
  EXPECT_FALSE(fs::exists(dir / "Backups" / "house_sav.pln"));

  commands.preferences().backUpPriorToSave = true;
  fs::remove_all(dir / "Backups");
  // A plain file named Backups makes the copy impossible, yet the save goes on. Two messages
  // appear: first the Can't save error naming the backup path, then one more.
  test::WriteFileBytes(dir / "Backups", {1});  // a file where the folder should be
  prompter.Clear();
  EXPECT_EQ(commands.Save(plan), SaveResult::Saved);
  ASSERT_EQ(prompter.shown().size(), 2u);
  EXPECT_EQ(prompter.shown()[0].heading, "Can't save");
  EXPECT_EQ(prompter.shown()[0].text, "unable to save: " + (dir / "Backups" / "house_sav.pln").string());
}

// A writable plan in a folder that refuses new files (no temporary file beside it): the old
// file goes to the backups first and the plan is written in place; without a place for that
// copy the save is refused with a message that names the folder.
TEST_F(PlanFileCommandsTest, WritablePlanInReadOnlyFolderIsSavedInPlaceAfterABackup) {
  const fs::path folder = dir / "shared";
  const fs::path path = folder / "house.pln";
  fs::create_directories(folder);
  test::WriteFileBytes(path, {7, 7, 7});
  plan.FileName = path.string();
  commands.preferences().backUpPriorToSave = false;  // the copy is made all the same
  const auto all = fs::perms::all;
  // Others may search the temporary root, so the unprivileged process can reach the folder. The
  // plan file is writable by all, its folder refuses new files, and Backups is open.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  fs::permissions(folder, all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
  fs::permissions(dir / "Backups", all);

  // Runs in the unprivileged process, which hands back only a string. The SaveResult number goes
  // on the first line, and each message follows as heading|text.
  auto save = [this] {
    const SaveResult result = commands.Save(plan);
    std::string said;
    for (const auto& shown : prompter.shown()) {
      said += shown.heading + "|" + shown.text + "\n";
    }
    return std::to_string(static_cast<int>(result)) + "\n" + said;
  };
  const std::optional<std::string> saved = test::RunUnprivileged(save);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->substr(0, saved->find('\n')), std::to_string(static_cast<int>(SaveResult::Saved))) << *saved;
  EXPECT_EQ(test::ReadFileBytes(dir / "Backups" / "house_sav.pln"), (std::vector<uint8_t>{7, 7, 7}));
  const std::vector<uint8_t> written = test::ReadFileBytes(path);
  ASSERT_EQ(written.size(), 2u * kRecordSize);
  EXPECT_TRUE(IsPlanHeader(FromBytes(std::span<const uint8_t>(written).first(kRecordSize))));
  // Only house.pln remains in the folder, so no temporary file was left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no file left beside it";

  // No place for the copy: nothing is written and the message names the read-only folder.
  fs::remove(dir / "Backups" / "house_sav.pln");
  test::WriteFileBytes(path, {7, 7, 7});
  // Backups now refuses new files as well, so the backup copy cannot be made either.
  fs::permissions(dir / "Backups", all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
  const std::optional<std::string> refused = test::RunUnprivileged(save);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->substr(0, refused->find('\n')), std::to_string(static_cast<int>(SaveResult::NotSaved)));
  EXPECT_NE(refused->find("Folder is read-only|The folder " + folder.string() + " is read-only, so house.pln cannot "
                          "be saved there safely."),
            std::string::npos)
      << *refused;
  EXPECT_EQ(test::ReadFileBytes(path), (std::vector<uint8_t>{7, 7, 7}));
  EXPECT_FALSE(fs::exists(dir / "Backups" / "house_sav.pln"));
  // Write permission is given back so the temporary directory's contents can be deleted.
  fs::permissions(folder, all);
  fs::permissions(dir / "Backups", all);
}

TEST_F(PlanFileCommandsTest, UnnamedPlanRunsSaveAsAndTakesItsNameOnlyAfterSaving) {
  // Unnamed Plan 3 has no file, so Save asks for one. The chosen name cabin gains .pln. The plan's
  // name, its cleared flag and lastSaveFolder change only once the file is written, and the dialog
  // starts in the data root.
  plan.FileName = "Unnamed Plan 3";
  prompter.QueueFile((dir / "Data" / "cabin").string());
  EXPECT_EQ(commands.Save(plan), SaveResult::Saved);
  EXPECT_EQ(plan.FileName, (dir / "Data" / "cabin.pln").string());
  EXPECT_FALSE(plan.Modified);
  EXPECT_EQ(commands.lastSaveFolder(), (dir / "Data").string());
  EXPECT_EQ(prompter.shown()[0].kind, "save");
  EXPECT_EQ(prompter.shown()[0].heading, "Save Plan File");
  EXPECT_EQ(prompter.shown()[0].text, dir.path().string());  // start folder: the data root
  // Save As also copies the file just written to the backups.
  EXPECT_TRUE(fs::exists(dir / "Backups" / "cabin_sav.pln"));

  // A save that fails keeps the old name, the modified flag and the save folder.
  plan.Modified = true;
  // A path in a folder that does not exist cannot be created, so Save As reports NotSaved.
  prompter.QueueFile((dir / "nowhere" / "x.pln").string());
  EXPECT_EQ(commands.SaveAs(plan), SaveResult::NotSaved);
  EXPECT_EQ(plan.FileName, (dir / "Data" / "cabin.pln").string());
  EXPECT_TRUE(plan.Modified);
  EXPECT_EQ(commands.lastSaveFolder(), (dir / "Data").string());
  EXPECT_EQ(prompter.last().heading, "Can't create file");
}

TEST_F(PlanFileCommandsTest, SaveAsOverwriteQuestion) {
  auto path = dir / "Data" / "barn.pln";
  test::WriteFileBytes(path, {1, 2});
  plan.FileName = "Unnamed Plan 1";
  prompter.QueueFile(path.string());
  // Answering No to the overwrite question returns Cancelled and leaves the file and the plan's
  // name untouched. Yes writes over the file, and a cancelled dialog (nullopt) also gives
  // Cancelled.
  prompter.QueueAnswer(Answer::No);
  EXPECT_EQ(commands.SaveAs(plan), SaveResult::Cancelled);
  EXPECT_EQ(test::ReadFileBytes(path), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(plan.FileName, "Unnamed Plan 1");
  EXPECT_EQ(prompter.last().heading, "File Exists");
  // The text is the full path, two CR LF pairs, and then the file name alone in the question.
  EXPECT_EQ(prompter.last().text, path.string() + " already exists.\r\n\r\nOverwrite barn.pln?");

  prompter.QueueFile(path.string());
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_EQ(commands.SaveAs(plan), SaveResult::Saved);
  EXPECT_EQ(test::ReadFileBytes(path).size(), 2u * kRecordSize);

  prompter.QueueFile(std::nullopt);
  EXPECT_EQ(commands.SaveAs(plan), SaveResult::Cancelled);
}

TEST_F(PlanFileCommandsTest, OpenChecksTheDrawingAreaInThePlansOwnMode) {
  // A metric plan (header mode byte 1) with the metric drawing area 100 / zoom-out 125,
  // opened while the program is in USA mode, keeps its drawing area.
  auto path = dir / "Data" / "metric.pln";
  std::vector<uint8_t> bytes = test::PlanFileBytes(100, 125, {LineRecord(0, 0, 3000, 1500)});
  bytes[33] = 1;  // Layer.id of record 0: the drawing mode when saved
  test::WriteFileBytes(path, bytes);
  PlanHeaderValues header;
  // headerOut points at a local struct that OpenPlan fills with the header values it read, here
  // the mode byte.
  commands.loadExtras().headerOut = &header;
  TRecs opened;
  ASSERT_TRUE(commands.OpenPlan(opened, path, DrawingUnits{}, ExtentContext{}));
  EXPECT_EQ(header.metricMode, 1);
  EXPECT_EQ(opened.DrawArea, 100);
  EXPECT_EQ(opened.ZoomOut, 125);
}

TEST_F(PlanFileCommandsTest, SaveAsRefusesThePathOfAnotherOpenPlan) {
  auto other = dir / "Data" / "house.pln";
  test::WriteFileBytes(other, {7});
  // The predicate marks house.pln as open in another plan. Choosing it cancels Save As before
  // anything is written, and the plan keeps its name and flag.
  commands.SetPathInUse([&](const fs::path& path) { return path == other; });
  plan.FileName = "Unnamed Plan 2";
  prompter.QueueFile(other.string());
  EXPECT_EQ(commands.SaveAs(plan), SaveResult::Cancelled);
  EXPECT_EQ(test::ReadFileBytes(other), (std::vector<uint8_t>{7}));
  EXPECT_EQ(plan.FileName, "Unnamed Plan 2");
  EXPECT_TRUE(plan.Modified);
  EXPECT_EQ(prompter.last().heading, "Plan is open");

  auto free = dir / "Data" / "shed";
  // shed is not in use, so Save As goes ahead and adds .pln to it.
  prompter.QueueFile(free.string());
  EXPECT_EQ(commands.SaveAs(plan), SaveResult::Saved);
  EXPECT_EQ(plan.FileName, (dir / "Data" / "shed.pln").string());
}

TEST_F(PlanFileCommandsTest, DeleteAsksFirst) {
  auto path = dir / "Data" / "old.pln";
  // Each round rewrites the file and queues a file choice and an answer. No keeps the file and
  // returns false; Yes deletes it and returns true. The file chooser comes first, with its own
  // heading.
  for (Answer answer : {Answer::No, Answer::Yes}) {
    test::WriteFileBytes(path, {1});
    prompter.QueueFile(path.string());
    prompter.QueueAnswer(answer);
    EXPECT_EQ(commands.DeletePlanFile(), answer == Answer::Yes);
    EXPECT_EQ(fs::exists(path), answer != Answer::Yes);
    EXPECT_EQ(prompter.last().heading, "Permanently delete?");
    EXPECT_EQ(prompter.last().text, "Permanently delete " + path.string() + " from disk?");
  }
  EXPECT_EQ(prompter.shown()[0].heading, "Select a File to DELETE");
}

TEST_F(PlanFileCommandsTest, LeavingAsksAboutEveryModifiedPlan) {
  TRecs second;
  second.FileName = (dir / "Data" / "b.pln").string();
  second.Modified = true;
  TRecs untouched;
  plan.FileName = (dir / "Data" / "a.pln").string();
  // plan and second are modified; untouched is not, and it is never asked about. makeCurrent is
  // called on each plan about to be saved.
  std::vector<TRecs*> plans = {&plan, &untouched, &second};
  std::vector<TRecs*> madeCurrent;
  auto makeCurrent = [&](TRecs& p) { madeCurrent.push_back(&p); };

  // Cancel on the first keeps the program open, but the second is still asked about.
  prompter.QueueAnswer(Answer::Cancel);
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_FALSE(commands.ConfirmLeaving(plans, makeCurrent));
  EXPECT_EQ(madeCurrent, (std::vector<TRecs*>{&second}));
  EXPECT_FALSE(second.Modified);
  EXPECT_TRUE(plan.Modified);
  EXPECT_EQ(prompter.shown()[0].heading, "Save Plan?");
  EXPECT_EQ(prompter.shown()[0].text, "Save " + plan.FileName + " plan before leaving?");
  EXPECT_EQ(prompter.shown()[0].buttons, Buttons::YesNoCancel);

  // No leaves it unsaved and lets the program close.
  prompter.QueueAnswer(Answer::No);
  EXPECT_TRUE(commands.ConfirmLeaving(plans, makeCurrent));

  // A plan whose file cannot be written keeps the program open.
  plan.FileName = (dir / "nowhere" / "a.pln").string();
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_FALSE(commands.ConfirmLeaving(plans, makeCurrent));

  // An unnamed plan whose file dialog is cancelled does not keep it open.
  plan.FileName = "Unnamed Plan 2";
  prompter.QueueAnswer(Answer::Yes);
  prompter.QueueFile(std::nullopt);
  EXPECT_TRUE(commands.ConfirmLeaving(plans, makeCurrent));

  // Closing to replace the program asks nothing.
  prompter.Clear();
  // Passing true as the third argument skips every question, even for modified plans.
  EXPECT_TRUE(commands.ConfirmLeaving(plans, makeCurrent, true));
  EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(PlanFileCommandsTest, QuitQuestionOnlyWhenNothingIsModified) {
  // With nothing modified and promptOnShutdown off, leaving asks nothing and needs no makeCurrent.
  // With the preference on, one Quit question decides the result.
  plan.Modified = false;
  std::vector<TRecs*> plans = {&plan};
  EXPECT_TRUE(commands.ConfirmLeaving(plans, nullptr));
  EXPECT_TRUE(prompter.shown().empty());
  commands.preferences().promptOnShutdown = true;
  for (Answer answer : {Answer::No, Answer::Yes}) {
    prompter.QueueAnswer(answer);
    EXPECT_EQ(commands.ConfirmLeaving(plans, nullptr), answer == Answer::Yes);
    EXPECT_EQ(prompter.last().heading, "Quit ?");
    EXPECT_EQ(prompter.last().text, "Quit Plandera?");
  }
}

TEST_F(PlanFileCommandsTest, OpenStartsInTheLastPlanFolderAndLoads) {
  auto path = dir / "Data" / "house.pln";
  test::WriteFileBytes(path, test::PlanFileBytes(5000, 7000, {LineRecord(0, 0, 3000, 1500)}));
  prompter.QueueFile(path.string());
  // The first open dialog starts in the data root. After a plan in Data opens, lastPlanFolder and
  // the next dialog start there.
  std::optional<fs::path> chosen = commands.ChoosePlanToOpen();
  ASSERT_EQ(chosen, path);
  EXPECT_EQ(prompter.last().heading, "Select a plan to open");
  EXPECT_EQ(prompter.last().text, dir.path().string());

  TRecs opened;
  ASSERT_TRUE(commands.OpenPlan(opened, *chosen, DrawingUnits{}, ExtentContext{}));
  EXPECT_EQ(opened.FileName, path.string());
  EXPECT_EQ(commands.lastPlanFolder(), (dir / "Data").string());
  // 5000 is no drawing area: the smallest that holds 3000 × 1500 plan units is 4 (4800 units).
  EXPECT_EQ(opened.DrawArea, 4);
  EXPECT_EQ(opened.ZoomOut, 8);

  prompter.QueueFile(std::nullopt);
  EXPECT_FALSE(commands.ChoosePlanToOpen().has_value());
  EXPECT_EQ(prompter.last().text, (dir / "Data").string());

  // A file error is shown and the plan is not opened.
  auto shortFile = dir / "Data" / "short.pln";
  // The file holds only the signature, so it passes the kind check but its header record is
  // incomplete. OpenPlan shows the read error's text under Error, returns false and leaves the
  // file name empty.
  test::WriteFileBytes(shortFile, std::vector<uint8_t>(kPlanSignature.begin(), kPlanSignature.end()));
  TRecs failed;
  EXPECT_FALSE(commands.OpenPlan(failed, shortFile, DrawingUnits{}, ExtentContext{}));
  EXPECT_EQ(prompter.last().heading, "Error");
  EXPECT_EQ(prompter.last().text, "100:  error reading record# 0");
  EXPECT_EQ(failed.FileName, "");
}

TEST_F(PlanFileCommandsTest, PlanOnReadOnlyMediaCanBeCopiedFirst) {
  auto media = dir / "cdrom";
  fs::create_directories(media);
  auto path = media / "house.pln";
  test::WriteFileBytes(path, test::PlanFileBytes(32, 64, {}));
  fs::permissions(path, fs::perms(0444));
  // The probe names the media folder for any file inside it. Copying puts the file in Data with
  // owner write set, though the source is 0444; a second copy asks before overwriting, and No
  // gives no path.
  commands.SetMediaProbe([&](const fs::path& p) {
    return p.parent_path() == media ? std::optional<std::string>(media.string()) : std::nullopt;
  });
  auto copy = dir / "Data" / "house.pln";

  prompter.QueueChoice(1);  // cancel
  EXPECT_FALSE(commands.ConfirmMedia(path).has_value());
  EXPECT_EQ(prompter.last().kind, "choose");
  EXPECT_EQ(
      prompter.last().heading,
      "Drive " + media.string() +
          " appears to be a CD drive. Plandera Cannot load a plan directly from a CD crive.\\n\\n Plandera "
          "can copy the file to your Data folder and open it");

  prompter.QueueChoice(2);  // try as it is
  EXPECT_EQ(commands.ConfirmMedia(path), path);

  prompter.QueueChoice(0);  // copy
  EXPECT_EQ(commands.ConfirmMedia(path), copy);
  EXPECT_EQ(test::ReadFileBytes(copy), test::ReadFileBytes(path));
  EXPECT_TRUE((fs::status(copy).permissions() & fs::perms::owner_write) != fs::perms::none);

  prompter.QueueChoice(0);  // copy again: the existing copy is asked about
  prompter.QueueAnswer(Answer::No);
  EXPECT_FALSE(commands.ConfirmMedia(path).has_value());
  EXPECT_EQ(prompter.last().heading, "house.pln already exists.");
  EXPECT_EQ(prompter.last().text, "Overwrite " + copy.string() + "?");
}

}  // namespace
}  // namespace plandera
