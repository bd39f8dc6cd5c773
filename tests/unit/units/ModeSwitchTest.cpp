/*
 * Checks SwitchDrawingMode, which asks through a prompter before changing between USA and metric
 * mode, together with the per-mode constants and the reading of the stored mode byte.
 * ScriptedPrompter hands back queued answers and records each prompt it shows, so the tests can
 * check both what was asked and what the units hold afterward.
 */
#include <gtest/gtest.h>

#include "core/units/ModeSwitch.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

// Asking for the mode already in force returns AlreadyCurrent with no prompt, and
// ConvertDimensions keeps its value.
TEST(ModeSwitch, TheModeInForceAsksNothingAndChangesNothing) {
  for (DrawingMode mode : {DrawingMode::Usa, DrawingMode::Metric}) {
    DrawingUnits units;
    ApplyDrawingMode(units, mode);
    units.ConvertDimensions = true;
    test::ScriptedPrompter prompter;
    EXPECT_EQ(SwitchDrawingMode(units, mode, prompter), ModeSwitchResult::AlreadyCurrent);
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_TRUE(units.ConvertDimensions);
    EXPECT_EQ(units.mode(), mode);
  }
}

// No and Cancel both leave MetricMode, UnitsPerInch and ConvertDimensions as they were. Only Yes
// moves UnitsPerInch from 32 to 25 and clears ConvertDimensions.
TEST(ModeSwitch, OnlyYesSwitches) {
  for (Answer answer : {Answer::No, Answer::Cancel}) {
    DrawingUnits units;
    ApplyDrawingMode(units, DrawingMode::Usa);
    units.ConvertDimensions = true;
    test::ScriptedPrompter prompter;
    prompter.QueueAnswer(answer);
    EXPECT_EQ(SwitchDrawingMode(units, DrawingMode::Metric, prompter), ModeSwitchResult::Declined);
    EXPECT_EQ(units.MetricMode, 0);
    EXPECT_EQ(units.UnitsPerInch, 32);
    EXPECT_TRUE(units.ConvertDimensions);
  }

  DrawingUnits units;
  ApplyDrawingMode(units, DrawingMode::Usa);
  units.ConvertDimensions = true;
  test::ScriptedPrompter prompter;
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_EQ(SwitchDrawingMode(units, DrawingMode::Metric, prompter), ModeSwitchResult::Switched);
  EXPECT_EQ(units.MetricMode, 1);
  EXPECT_EQ(units.UnitsPerInch, 25);
  EXPECT_FALSE(units.ConvertDimensions);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Switching Measurement Modes");
  EXPECT_EQ(prompter.last().buttons, Buttons::YesNo);
  EXPECT_EQ(
      prompter.last().text,
      "Switching between Metric drawing mode and USA drawing mode changes the screen resolution and the "
      "apparent sizes of drawing elements. This is necessary to provide conventional cursor movement in "
      "inches or mm.\r\nYour plan will not be the same size if you change the drawing mode.\r\n\r\nYou "
      "can press the F9 key if you simply want US dimensions to be shown in metric or the "
      "reverse.\r\n\r\n\r\n\r\nDo you want to switch modes?");

  // The switch back is asked again and restores 32 units per inch. AllAnswersUsed confirms that
  // each queued answer was taken.
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_EQ(SwitchDrawingMode(units, DrawingMode::Usa, prompter), ModeSwitchResult::Switched);
  EXPECT_EQ(units.UnitsPerInch, 32);
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

TEST(ModeSwitch, ConstantsOfBothModesAndStoredBytes) {
  const ModeConstants& usa = ModeConstantsFor(DrawingMode::Usa);
  const ModeConstants& metric = ModeConstantsFor(DrawingMode::Metric);
  EXPECT_EQ(std::string(usa.ModeLabel), "USA Mode");
  EXPECT_EQ(std::string(metric.ModeLabel), "Metric Mode");
  EXPECT_EQ(usa.PreferredSpeed, 12);
  EXPECT_EQ(metric.PreferredSpeed, 10);
  // Only the byte 1 reads as metric; every other stored value, including out-of-range ones, falls
  // back to USA.
  EXPECT_EQ(DrawingModeFromByte(1), DrawingMode::Metric);
  for (int stored : {0, 2, 255, -1}) {
    EXPECT_EQ(DrawingModeFromByte(stored), DrawingMode::Usa) << stored;
  }
  DrawingUnits units;
  units.MetricMode = 7;  // a damaged setting reads as the default mode
  EXPECT_FALSE(units.metric());
  // ToggleConvertDimensions returns the new setting, starting from false in default units.
  EXPECT_EQ(ToggleConvertDimensions(units), true);
  EXPECT_EQ(ToggleConvertDimensions(units), false);
}

}  // namespace
}  // namespace plandera
