// The copy buffer, clip files and Undo all Alterations in the window: a clip loaded in one
// plan, copied, pasted into another through the Window menu's switch, taken back with the
// alteration bar's Undo, saved again and loaded into a new plan.
#include <gtest/gtest.h>

#include <QMenu>
#include <QToolButton>
#include <algorithm>

#include "MainWindowFixture.h"
#include "app/mainwindow/SampleClip.h"
#include "app/panels/AlterationBar.h"
#include "core/model/ElementTypes.h"

namespace plandera::test {
namespace {

class BufferCommands : public ::testing::Test, public MainWindowFixture {
 protected:
  TRecs& Plan() { return form().state().plans.Current(); }
  QString Text(const char* name) { return form().action(QString::fromLatin1(name))->text(); }
  bool Enabled(const char* name) { return form().action(QString::fromLatin1(name))->isEnabled(); }
  // ASSERT_NE fails the test and returns from this void helper if the bar is missing.
  void ClickUndoChanges() {
    auto* bar = form().findChild<AlterationBar*>();
    ASSERT_NE(bar, nullptr);
    bar->button(QStringLiteral("UndoChanges"))->click();
  }
  // The selecting tools come later: tests select by hand, then the menus refresh as on opening.
  void Select(std::initializer_list<int> indices) {
    for (int index : indices) {
      form().state().selection.Add(index);
    }
    // Emitting aboutToShow on the Edit menu runs its caption and enable refresh without opening
    // the menu.
    emit form().findChild<QMenu*>(QStringLiteral("Edit1"))->aboutToShow();
  }
  int Questions() {
    return static_cast<int>(std::count_if(prompter.shown().begin(), prompter.shown().end(),
                                          [](const auto& shown) { return shown.kind == "ask"; }));
  }
  // The pointer moves to 200 but the second click is at 300, so the line ends at x 300.
  void DrawLine(int y) {
    Trigger("LineCMD");
    Click({100, y});
    Move({200, y});
    Click({300, y});
  }
  // The records from index `first` on, with the position and layer taken out.
  std::vector<std::vector<int32_t>> Shapes(int first) {
    std::vector<std::vector<int32_t>> shapes;
    for (int i = first; i < Plan().Count(); ++i) {
      const TPlnRec& rec = Plan().At(i).Rec;
      // Only the type and the end-minus-start offsets are kept, so a pasted or reloaded group
      // compares equal wherever it lands.
      shapes.push_back(
          {rec.Task, rec.EndPt.X.value() - rec.BegPt.X.value(), rec.EndPt.Y.value() - rec.BegPt.Y.value()});
    }
    return shapes;
  }
  std::filesystem::path SampleClip() { return folders.dataRoot / "Data" / "Sample.clp"; }
};

TEST_F(BufferCommands, LoadCopySwitchPasteUndoSaveAndLoadAgain) {
  MakeForm();
  ASSERT_TRUE(EnsureSampleClip(SampleClip()));
  const int sampleCount = static_cast<int>(SampleClipRecords().size());
  NewPlan();
  DrawLine(100);
  NewPlan();
  ASSERT_EQ(form().state().plans.Count(), 2);
  // With an empty buffer Paste is disabled, and with no selection so is saving a clip; loading a
  // clip stays available.
  EXPECT_FALSE(Enabled("PasteFromBuffer1"));
  EXPECT_FALSE(Enabled("SaveSelectedtoClipFile1"));
  EXPECT_TRUE(Enabled("LoadClipFile1"));

  prompter.QueueFile(SampleClip().string());
  Trigger("LoadClipFile1");
  // Loading adds the clip's records to the empty second plan and selects all of them.
  ASSERT_EQ(Plan().Count(), sampleCount);
  const std::vector<std::vector<int32_t>> sample = Shapes(0);
  EXPECT_EQ(form().state().selection.Count(), sampleCount);
  EXPECT_TRUE(form().findChild<AlterationBar*>()->hasSelection());
  EXPECT_EQ(Text("CuttoBuffer1"), QStringLiteral("Cu&t   selected group  to Buffer"));
  EXPECT_TRUE(Enabled("SaveSelectedtoClipFile1"));

  Trigger("CopytoBuffer1");
  EXPECT_EQ(Text("PasteFromBuffer1"), QStringLiteral(" Paste Group from Buffer"));
  EXPECT_TRUE(Enabled("PasteCMD"));

  // Plan 0 holds the single line drawn at the start.
  form().planCommands().SwitchTo(0);  // the Window menu's first plan
  ASSERT_EQ(Plan().Count(), 1);
  Trigger("PasteFromBuffer1");
  ASSERT_EQ(Plan().Count(), 1 + sampleCount);
  // The pasted records follow that existing line, so their shapes are compared from index 1.
  EXPECT_EQ(Shapes(1), sample);
  EXPECT_EQ(form().state().selection.Count(), sampleCount);

  ClickUndoChanges();
  ASSERT_EQ(Plan().Count(), 1) << "the bar's Undo removes the pasted group and nothing else";
  EXPECT_EQ(Plan().ElementType(0), dtLine);
  EXPECT_EQ(form().state().selection.Count(), 0);
  EXPECT_EQ(Questions(), 0) << "nothing was drawn since the paste";

  Trigger("PasteFromBuffer1");
  const auto saved = dir / "group";
  // The file name is given without an extension. The clip is written as group.clp, and the clip
  // folder setting becomes its folder with a trailing slash.
  prompter.QueueFile(saved.string());
  Trigger("SaveSelectedtoClipFile1");
  ASSERT_TRUE(std::filesystem::exists(dir / "group.clp"));
  EXPECT_EQ(form().state().settings.Directories.ClipFile, dir.path().string() + "/");

  NewPlan();
  ASSERT_EQ(Plan().Count(), 0);
  prompter.QueueFile((dir / "group.clp").string());
  Trigger("LoadClipFile1");
  // The reloaded group has the same shapes as the original sample.
  EXPECT_EQ(Shapes(0), sample);
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

// The cut leaves one line. A new plan has no snapshot to undo, and back in plan 0 the snapshot
// from before the switch is gone too, so the cut line stays cut.
TEST_F(BufferCommands, UndoChangesNeverReachesIntoAnotherPlan) {
  MakeForm();
  NewPlan();
  DrawLine(100);
  DrawLine(150);
  Select({1});
  Trigger("CuttoBuffer1");
  ASSERT_EQ(Plan().Count(), 1);
  // With one element in the buffer, the Paste caption names that element's type.
  EXPECT_EQ(Text("PasteFromBuffer1"), QStringLiteral("&Paste Line from Buffer"));
  NewPlan();
  ClickUndoChanges();
  EXPECT_EQ(Plan().Count(), 0) << "the snapshot was dropped with the switch";
  form().planCommands().SwitchTo(0);
  ClickUndoChanges();
  EXPECT_EQ(Plan().Count(), 1) << "a snapshot from before the switch is gone too";
}

TEST_F(BufferCommands, UndoChangesAsksWhenElementsWereDrawnSince) {
  MakeForm();
  NewPlan();
  DrawLine(100);
  Select({0});
  // Make a copy duplicates the selected line, giving two elements.
  Trigger("MakeaCopyoftheSelection1");
  ASSERT_EQ(Plan().Count(), 2);
  EXPECT_TRUE(Plan().Modified);
  DrawLine(200);
  // Because a line was drawn after the copy, Undo changes asks first; No keeps all three elements.
  prompter.QueueAnswer(Answer::No);
  ClickUndoChanges();
  EXPECT_EQ(prompter.last().heading, "Undo all Alterations");
  EXPECT_EQ(Plan().Count(), 3);
  prompter.QueueAnswer(Answer::Yes);
  ClickUndoChanges();
  // Yes undoes both the copy and the line drawn after it, leaving the single original line.
  EXPECT_EQ(Plan().Count(), 1);
}

TEST_F(BufferCommands, CaptionsFollowTheSelection) {
  MakeForm();
  NewPlan();
  DrawLine(100);
  DrawLine(150);
  Select({1, 99});  // 99 names no element
  Trigger("CopytoBuffer1");
  // Captions name the type of the one real element selected, with index 99 passed over.
  EXPECT_EQ(Text("CopytoBuffer1"), QStringLiteral("&Copy   Line  to Buffer"));
  EXPECT_EQ(Text("MakeaCopyoftheSelection1"), QStringLiteral("&Make a Copy of the  Line"));
  EXPECT_TRUE(Enabled("CutCMD"));
  // Clearing the selection and then calling Select with nothing refreshes the menus for an empty
  // selection. Paste stays enabled because the buffer still holds the copied line.
  form().state().selection.Clear();
  Select({});
  EXPECT_FALSE(Enabled("CopyToBufferCMD"));
  EXPECT_FALSE(Enabled("CuttoBuffer1"));
  EXPECT_TRUE(Enabled("PasteFromBuffer1"));
}

}  // namespace
}  // namespace plandera::test
