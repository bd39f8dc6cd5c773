/*
 * Checks three parts of the Window menu: how long plan names are cut down to captions, how the
 * open plans become menu items, and the text and answers of the already-loaded prompt. Each
 * caption is compared with the expected string and also measured with CodePoints against the
 * caption limit. The menu items come from the plans fixture, and the prompt is answered by a
 * prompter that replays a queued button.
 */
#include <gtest/gtest.h>

#include "PlansTestSupport.h"
#include "core/plans/SwitchPln.h"
#include "core/plans/WindowMenu.h"

namespace plandera {
namespace {

// Counts UTF-8 characters by counting every byte except continuation bytes, whose top two bits are
// 10, so a multi-byte character counts once.
int CodePoints(const std::string& text) {
  int count = 0;
  for (char c : text) {
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  }
  return count;
}

TEST(WindowMenuTest, LongNamesLoseMiddleFoldersToAnEllipsis) {
  struct Case {
    std::string name;
    std::string caption;
  };
  const std::string longFile(60, 'f');
  // A worked example from the fourth case: the full name is 56 characters long. Keeping /home/,
  // then ..., then archive/old/plans/2026/house.pln gives 42 characters, and adding documents/ as
  // well would give 52, which is past the limit of 50.
  const Case cases[] = {
      // Exactly 50 characters stays as it is.
      {"/home/someone/plans/2026/" + std::string(21, 'h') + ".pln",
       "/home/someone/plans/2026/" + std::string(21, 'h') + ".pln"},
      // One character too many: the first folder after the head goes.
      {"/home/someone/plans/2026/" + std::string(22, 'h') + ".pln",
       "/home/.../plans/2026/" + std::string(22, 'h') + ".pln"},
      // As many of the last folders as fit stay.
      {"/home/someone/documents/archive/old/plans/house.pln",
       "/home/.../documents/archive/old/plans/house.pln"},
      {"/home/someone/documents/archive/old/plans/2026/house.pln",
       "/home/.../archive/old/plans/2026/house.pln"},
      // No folder fits beside the head: only the file name stays.
      {"/home/" + std::string(30, 'd') + "/" + std::string(42, 'g') + ".pln",
       ".../" + std::string(42, 'g') + ".pln"},
      // A relative name keeps its first folder.
      {"Plans/" + std::string(30, 'd') + "/" + std::string(10, 'e') + "/house.pln",
       "Plans/.../" + std::string(10, 'e') + "/house.pln"},
      // A file name too long for any folder keeps its end.
      {"/home/" + longFile + ".pln", "..." + std::string(43, 'f') + ".pln"},
      {"Unnamed Plan 12", "Unnamed Plan 12"},
  };
  for (const Case& c : cases) {
    const std::string caption = ShortenPlanCaption(c.name);
    EXPECT_EQ(caption, c.caption) << c.name;
    // Every caption, whether it was shortened or not, must fit the limit counted in characters
    // rather than bytes.
    EXPECT_LE(CodePoints(caption), kWindowCaptionLength) << c.name;
  }
}

TEST(WindowMenuTest, ShorteningCountsCharactersAndNeverSplitsOne) {
  // 30 two-byte letters in one folder: 60 bytes but 30 characters.
  std::string folder;
  for (int i = 0; i < 30; ++i) {
    folder += "\xC3\xA9";
  }
  const std::string fits = "/" + folder + "/house.pln";
  // This name is 41 characters but 71 bytes, so it is left as it is only if the length is counted
  // in characters.
  EXPECT_EQ(ShortenPlanCaption(fits), fits);
  std::string longName;
  for (int i = 0; i < 60; ++i) {
    longName += "\xC3\xA9";
  }
  // The name is 61 characters, so the caption keeps ... and then the last 47 characters, which
  // makes 50 characters and 97 bytes and ends on a whole byte pair.
  const std::string caption = ShortenPlanCaption("/" + longName);
  EXPECT_EQ(CodePoints(caption), kWindowCaptionLength);
  EXPECT_EQ(caption.substr(caption.size() - 2), "\xC3\xA9");
  EXPECT_EQ(caption.size(), 3u + 2u * 47u);
}

TEST(WindowMenuTest, OneCheckedItemPerNamedPlanAndNoneInTheEmptyState) {
  test::PlansFixture f;
  EXPECT_TRUE(WindowMenuItems(f.plans).empty());

  f.NewPlan();
  f.NewPlan();
  const std::string longName = "/home/someone/documents/archive/old/plans/house.pln";
  f.plans.SetPlanName(0, longName);
  const int unnamed = f.plans.AddPlan();
  // Only two items come back, at indices 0 and 1, so the plan whose name was set empty is not
  // listed.
  f.plans.SetPlanName(unnamed, "");

  const std::vector<WindowMenuItem> items = WindowMenuItems(f.plans);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].index, 0);
  // hint keeps the full name, while caption holds the shortened form.
  EXPECT_EQ(items[0].hint, longName);
  EXPECT_EQ(items[0].caption, "/home/.../documents/archive/old/plans/house.pln");
  EXPECT_FALSE(items[0].checked);
  EXPECT_EQ(items[1].index, 1);
  EXPECT_EQ(items[1].caption, "Unnamed Plan 2");
  EXPECT_TRUE(items[1].checked);
}

TEST(WindowMenuTest, AlreadyLoadedDialogTextAndChoices) {
  EXPECT_EQ(SwitchPlnText("/home/Ann/House.pln"),
            "The plan: \"/home/Ann/House.pln\" is already loaded.\r\n\r\n"
            "Do you want to replace it with the version on disk?\r\n\r\n"
            "Or do you want to switch to the currently loaded version?");
  // Button 0 switches to the loaded copy, 1 loads the copy from disk, and both 2 and -1 cancel.
  const std::pair<int, SwitchPlnChoice> answers[] = {{0, SwitchPlnChoice::Switch},
                                                     {1, SwitchPlnChoice::LoadFromDisk},
                                                     {2, SwitchPlnChoice::Cancel},
                                                     {-1, SwitchPlnChoice::Cancel}};
  for (const auto& [button, choice] : answers) {
    // Each answer gets a new prompter, so each case sees only its own queued button.
    test::ScriptedPrompter prompter;
    prompter.QueueChoice(button);
    EXPECT_EQ(AskSwitchPln(prompter, "/a.pln"), choice) << button;
    EXPECT_EQ(prompter.last().heading, "Plan is already loaded");
  }
}

}  // namespace
}  // namespace plandera
