/*
 * Tests the command that resets every preference to its built-in value. After a Yes it deletes the
 * settings file, resets the live settings groups while keeping the drawing mode, and runs the
 * given callback. It then warns that some settings wait for a restart. After Cancel, nothing
 * changes.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "core/settings/OriginalSettings.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

// Moves several groups away from their built-in values so that the reset has something to undo.
TSettings Changed(const TSettings& builtIn) {
  TSettings settings = builtIn;
  settings.Walls.Thickness = 9;
  settings.Dimensions.FontSize = 12;
  settings.Dimensions.MetricMode = true;
  settings.SnapGrid.Distance = 24;
  settings.DrawingCursor = kCursorArrow;
  settings.General.UseCrossHairs = false;
  settings.View.Rulers = false;
  return settings;
}

TEST(SetAllPreferencesToOriginal, YesDeletesTheFileAndResetsTheLiveGroups) {
  test::TempDir dir;
  SettingsFile file(dir / "plandera.ini");
  TSettings builtIn = MakeBuiltInSettings({dir.path(), dir.path(), "Pat"});
  TSettings settings = Changed(builtIn);
  // Writing one group makes sure there is a file for the reset to delete.
  ASSERT_TRUE(file.WriteGroup(settings, SettingsGroup::Walls));
  test::ScriptedPrompter prompter;
  prompter.QueueAnswer(Answer::Yes);
  bool undone = false;
  // The callback passed last runs during the reset, as the flag it sets shows.
  EXPECT_TRUE(SetAllPreferencesToOriginal(file, settings, builtIn, prompter, [&] { undone = true; }));
  EXPECT_TRUE(undone);
  EXPECT_FALSE(std::filesystem::exists(file.path()));
  EXPECT_EQ(settings.Walls, builtIn.Walls);
  EXPECT_EQ(settings.SnapGrid, builtIn.SnapGrid);
  // The dimension font size goes back to the built-in 8, while metric mode is kept as changed.
  EXPECT_EQ(settings.Dimensions.FontSize, 8);
  EXPECT_TRUE(settings.Dimensions.MetricMode);  // the drawing mode stays
  EXPECT_EQ(settings.DrawingCursor, kCursorCrossPointer);
  EXPECT_TRUE(settings.General.UseCrossHairs);
  EXPECT_FALSE(settings.View.Rulers);  // takes its default at the next start

  // The confirmation and the restart notice are the only two prompts.
  ASSERT_EQ(prompter.shown().size(), 2u);
  EXPECT_EQ(prompter.shown()[0].heading, "Default Preferences");
  EXPECT_EQ(prompter.shown()[0].text,
            "This will set all preferences ond options to the original defaults.\r\n"
            "The settings will be the same as when the program was first installed.\r\n\r\n\r\n"
            "Is this what you want to do?");
  EXPECT_EQ(prompter.shown()[0].buttons, Buttons::YesCancel);
  EXPECT_EQ(prompter.shown()[1].heading, "Re-start");
  EXPECT_EQ(prompter.shown()[1].text, "Some settings will not take effect until you re-start Plandera.");
}

TEST(SetAllPreferencesToOriginal, CancelChangesNothing) {
  test::TempDir dir;
  SettingsFile file(dir / "plandera.ini");
  TSettings builtIn = MakeBuiltInSettings({dir.path(), dir.path(), "Pat"});
  TSettings settings = Changed(builtIn);
  ASSERT_TRUE(file.WriteGroup(settings, SettingsGroup::Walls));
  test::ScriptedPrompter prompter;
  prompter.QueueAnswer(Answer::Cancel);
  // With Cancel the call returns false, the settings still equal the changed copy, the file stays,
  // and only the question is shown.
  EXPECT_FALSE(SetAllPreferencesToOriginal(file, settings, builtIn, prompter));
  EXPECT_EQ(settings, Changed(builtIn));
  EXPECT_TRUE(std::filesystem::exists(file.path()));
  EXPECT_EQ(prompter.shown().size(), 1u);
}

}  // namespace
}  // namespace plandera
