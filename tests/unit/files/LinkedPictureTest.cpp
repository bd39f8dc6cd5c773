/*
 * Tests how a plan's linked picture path is checked when the plan loads. Two helpers take the file
 * name after the last slash or backslash and strip control characters from a path.
 * CheckLinkedPicture returns true only when it changes the record: a file that exists leaves the
 * record as stored, and a file of the same name in the plan's folder is offered with Yes or
 * Ignore. Otherwise a choice dialog lets the user delete the element, skip, or browse through the
 * callback. The last two tests run the check through SavePlan and LoadPlan and their options.
 */
#include <gtest/gtest.h>

#include "core/files/LinkedPicture.h"
#include "core/files/LoadPlan.h"
#include "core/files/SavePlan.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

using test::PictureRecord;
using test::ScriptedPrompter;
using test::TempDir;

TEST(PicturePathTest, FileNameSplitsOnBothSeparators) {
  struct Case {
    std::string path, name;
  } cases[] = {
      {"C:\\Plans\\Pictures\\deck.bmp", "deck.bmp"},
      {"/home/ann/pictures/deck.jpg", "deck.jpg"},
      {"D:/mixed\\way/deck.gif", "deck.gif"},
      {"C:deck.bmp", "deck.bmp"},
      {"deck.bmp", "deck.bmp"},
      {"C:\\Plans\\", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureFileName(c.path), c.name) << c.path;
  }
}

TEST(PicturePathTest, CleaningRemovesOnlyControlCharacters) {
  // Only the control characters go: the \x01, the tab and the trailing CR LF. The tilde stays.
  EXPECT_EQ(CleanPicturePath("/home/ann/~pics/d\x01"
                             "eck\t.bmp\r\n"),
            "/home/ann/~pics/deck.bmp");
  // Letters outside ASCII and braces are kept.
  EXPECT_EQ(CleanPicturePath("/home/ann/Fotos/Küche {1}.png"), "/home/ann/Fotos/Küche {1}.png");
}

class LinkedPictureTest : public ::testing::Test {
 protected:
  TempDir dir;
  ScriptedPrompter prompter;
  std::filesystem::path plan = dir / "plans" / "house.pln";

  // The plan's folder must exist for the plan-folder lookup and for saving.
  void SetUp() override { std::filesystem::create_directories(plan.parent_path()); }
};

TEST_F(LinkedPictureTest, FoundFileLeavesTheElementAsStored) {
  // "~", accented letters and Windows-1252 bytes are all part of valid paths.
  auto picture = dir / "~pics" / "Küche.bmp";
  std::filesystem::create_directories(picture.parent_path());
  test::WriteFileBytes(picture, {1});
  // The second spelling writes the name with the single byte shown instead of the letter in the
  // filesystem string; both must count as found.
  for (const std::string& stored : {picture.string(), (dir / "~pics").string() + "/K\xFC"
                                                                                 "che.bmp"}) {
    TPlnRec rec = PictureRecord(stored);
    const TRecordBytes before = ToBytes(rec);
    EXPECT_FALSE(CheckLinkedPicture(rec, plan, prompter, nullptr)) << stored;
    // A found file changes nothing: false is returned, the record's bytes stay the same and no
    // prompt is shown.
    EXPECT_EQ(ToBytes(rec), before);
  }
  EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(LinkedPictureTest, PathWithControlCharactersIsFoundButNotRewritten) {
  auto picture = dir / "deck.bmp";
  test::WriteFileBytes(picture, {1});
  TPlnRec rec = PictureRecord(picture.string() + "\r\n");
  const TRecordBytes before = ToBytes(rec);
  EXPECT_FALSE(CheckLinkedPicture(rec, plan, prompter, nullptr));
  EXPECT_EQ(ToBytes(rec), before);
  // The stored text keeps its CR LF, but the resolved path drops it.
  EXPECT_EQ(ResolvePicturePath(rec), picture.string());
}

TEST_F(LinkedPictureTest, SameNameInThePlanFolderIsOffered) {
  test::WriteFileBytes(plan.parent_path() / "deck.bmp", {1});
  const std::string stored = "C:\\Old Plans\\deck.bmp";
  TPlnRec rec = PictureRecord(stored);
  prompter.QueueAnswer(Answer::Yes);
  // Yes rewrites only the path text, pointing it to the plan-folder file. The width stored at
  // kPictureWidthOffset keeps 3200.
  EXPECT_TRUE(CheckLinkedPicture(rec, plan, prompter, nullptr));
  EXPECT_EQ(rec.Text.txt.Text(), (plan.parent_path() / "deck.bmp").string());
  EXPECT_EQ(ReadInt32At(rec, kPictureWidthOffset), 3200);  // the picture size stays
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Linked plan");
  EXPECT_EQ(prompter.last().text,
            " This plan is linked to:\r\n" + stored +
                "\r\nThat file is not found.\r\nAn image file of the same name is in the plan folder. Do you "
                "want to use it instead?");
  EXPECT_EQ(prompter.last().buttons, Buttons::YesIgnore);
}

TEST_F(LinkedPictureTest, MissingFileDialogChoices) {
  const std::string stored = "/gone/deck.bmp";
  // Ignore on the plan-folder question leads to the dialog as well.
  test::WriteFileBytes(plan.parent_path() / "deck.bmp", {1});
  {
    TPlnRec rec = PictureRecord(stored);
    // Ignore on the first question moves on to the choice dialog, and choice 2 there leaves the
    // stored path.
    prompter.QueueAnswer(Answer::Ignore);
    prompter.QueueChoice(2);
    EXPECT_FALSE(CheckLinkedPicture(rec, plan, prompter, nullptr));
    EXPECT_EQ(rec.Text.txt.Bytes(), stored);
    EXPECT_EQ(prompter.last().kind, "choose");
    EXPECT_EQ(prompter.last().heading, "Linked File");
    EXPECT_EQ(prompter.last().text, "This plan is linked to /gone/deck.bmp That file is not found.");
  }
  // Removing the plan-folder copy sends each case below straight to the dialog.
  std::filesystem::remove(plan.parent_path() / "deck.bmp");
  // Choice 1 turns the element into task 16 and counts as a change. Choice 2 or a closed dialog
  // (-1) changes nothing. Choice 0 browses: a picked path replaces the text, and a cancelled
  // browse leaves it.
  struct Case {
    int choice;
    std::optional<std::string> browsed;
    bool changed;
    uint8_t task;
    std::string path;
  } cases[] = {
      {1, std::nullopt, true, 16, stored},                // delete the element
      {2, std::nullopt, false, 34, stored},               // skip this time
      {-1, std::nullopt, false, 34, stored},              // dialog closed
      {0, "/new/deck2.bmp", true, 34, "/new/deck2.bmp"},  // browse, picked
      {0, std::nullopt, false, 34, stored},               // browse, cancelled
  };
  for (const Case& c : cases) {
    TPlnRec rec = PictureRecord(stored);
    prompter.QueueChoice(c.choice);
    std::string askedFor;
    // The browser is asked with the bare file name only.
    BrowsePicture browse = [&](const std::string& name) {
      askedFor = name;
      return c.browsed;
    };
    EXPECT_EQ(CheckLinkedPicture(rec, plan, prompter, browse), c.changed) << c.choice;
    EXPECT_EQ(rec.Task, c.task) << c.choice;
    EXPECT_EQ(rec.Text.txt.Bytes(), c.path) << c.choice;
    EXPECT_EQ(askedFor, c.choice == 0 ? "deck.bmp" : "") << c.choice;
  }
}

TEST_F(LinkedPictureTest, DeletedPictureIsMarkedModifiedAndLeftOutOfTheNextSave) {
  TRecs source;
  test::AddRecords(source, {test::LineRecord(0, 0, 50, 50), PictureRecord("/gone/deck.bmp")});
  PlanSaveOptions saveOptions;
  PlanSaveState state;
  ASSERT_TRUE(SavePlan(source, plan, prompter, saveOptions, state));

  TRecs loaded;
  prompter.QueueChoice(1);
  // Choice 1 deletes the picture during the load, so the loaded plan is already marked modified
  // and record 1 is now task 16.
  ASSERT_TRUE(LoadPlan(loaded, plan, prompter));
  EXPECT_TRUE(loaded.Modified);
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded.At(1).Rec.Task, 16);
  ASSERT_TRUE(SavePlan(loaded, plan, prompter, saveOptions, state));
  // The next save leaves the task-16 record out, so the file is two records long.
  EXPECT_EQ(test::ReadFileBytes(plan).size(), 2u * kRecordSize);

  // Without picture checks (the command line) the element stays as stored, unasked.
  ASSERT_TRUE(SavePlan(source, plan, prompter, saveOptions, state));
  PlanLoadOptions quiet;
  // With checkPictures off no dialog is shown, the record stays task 34 and the plan stays
  // unmodified.
  quiet.checkPictures = false;
  prompter.Clear();
  TRecs unasked;
  ASSERT_TRUE(LoadPlan(unasked, plan, prompter, quiet));
  EXPECT_EQ(unasked.At(1).Rec.Task, 34);
  EXPECT_FALSE(unasked.Modified);
  EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(LinkedPictureTest, PicturesAreCachedOnlyWhenAskedAndPresent) {
  TRecs source;
  auto picture = dir / "deck.bmp";
  test::WriteFileBytes(picture, {1});
  test::AddRecords(source, {PictureRecord(picture.string())});
  PlanSaveOptions saveOptions;
  PlanSaveState state;
  ASSERT_TRUE(SavePlan(source, plan, prompter, saveOptions, state));
  int cached = 0;
  PlanLoadOptions options;
  // The callback only counts calls. With the file present, it runs on the second load, after
  // keepImagesInMemory is set, and not on the first.
  options.cachePictures = [&](TRecs&) { ++cached; };
  TRecs loaded;
  ASSERT_TRUE(LoadPlan(loaded, plan, prompter, options));
  EXPECT_EQ(cached, 0);
  options.keepImagesInMemory = true;
  ASSERT_TRUE(LoadPlan(loaded, plan, prompter, options));
  EXPECT_EQ(cached, 1);
}

}  // namespace
}  // namespace plandera
