/*
 * Checks the scripted prompter that command tests rely on. Queued answers are handed out in order
 * to Ask calls, while Tell uses none and is logged with the Ok button. Every prompt's heading,
 * text and buttons are kept for later checks.
 */
#include <gtest/gtest.h>

#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

TEST(ScriptedPrompter, AnswersInOrderAndLogsTexts) {
  test::ScriptedPrompter prompter;
  prompter.QueueAnswer(Answer::No);
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_EQ(prompter.Ask("First", "one", Buttons::YesNo), Answer::No);
  prompter.Tell("Notice", "plain");
  EXPECT_EQ(prompter.Ask("Second", "two", Buttons::YesNoCancel), Answer::Yes);
  ASSERT_EQ(prompter.shown().size(), 3u);
  EXPECT_EQ(prompter.shown()[1].heading, "Notice");
  EXPECT_EQ(prompter.shown()[1].buttons, Buttons::Ok);
  EXPECT_EQ(prompter.last().text, "two");
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

}  // namespace
}  // namespace plandera
