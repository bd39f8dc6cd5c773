/*
 * Tests how an export file is chosen. The proposed name keeps only the plan's file name and swaps
 * its extension for the export's, and the dialog's filter and title come from that extension. An
 * existing target is written over only when the scripted prompter answers Yes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/exchange/ExportFileChoice.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

TEST(ExportFileChoice, NamesFiltersAndTitles) {
  EXPECT_EQ(ProposedExportName("/plans/House.PLN", "dxf"), "House.dxf");
  // An empty plan path still gives a name made of just the extension.
  EXPECT_EQ(ProposedExportName("", "dxf"), ".dxf");
  EXPECT_EQ(ProposedExportName("Shed", "emf"), "Shed.emf");
  EXPECT_EQ(ExportFileFilter("dxf"), "DXF Files (*.dxf *.DXF);;All files (*)");

  test::ScriptedPrompter prompter;
  // With no file queued the save dialog counts as cancelled, so nothing is chosen after the one
  // save prompt.
  prompter.QueueFile(std::nullopt);
  EXPECT_FALSE(ChooseExportFile(prompter, "dxf", "/plans/House.pln", "/plans"));
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().kind, "save");
  EXPECT_EQ(prompter.last().heading, "Save As DXF File");
}

// An existing file is written over only after "Yes" to the program's own question.
TEST(ExportFileChoice, ExistingFileAsksBeforeOverwriting) {
  test::TempDir dir;
  const std::string path = (dir.path() / "House.dxf").string();
  const std::string fresh = (dir.path() / "New.dxf").string();
  std::ofstream(path) << "old";
  // Each answer gets a fresh prompter, so last() is always the overwrite question from that pass.
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    test::ScriptedPrompter prompter;
    prompter.QueueFile(path);
    prompter.QueueAnswer(answer);
    const auto chosen = ChooseExportFile(prompter, "dxf", "House.pln", dir.path().string());
    EXPECT_EQ(chosen.has_value(), answer == Answer::Yes);
    EXPECT_EQ(prompter.last().heading, path + " already exists.");
    EXPECT_EQ(prompter.last().text, "Overwrite " + path + "?\r\n");
    EXPECT_EQ(prompter.last().buttons, Buttons::YesNo);
  }
  test::ScriptedPrompter prompter;
  prompter.QueueFile(fresh);
  EXPECT_EQ(ChooseExportFile(prompter, "dxf", "House.pln", dir.path().string()), fresh);
  EXPECT_EQ(prompter.shown().size(), 1u);  // no question for a new file
}

}  // namespace
}  // namespace plandera
