// The program used end to end: a first start without a settings file, New, two connected lines
// drawn with the mouse, Save As, reopening, the recent files and leaving with the save questions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <fstream>
#include <iterator>

#include "MainWindowFixture.h"
#include "app/dialogs/DrawingSizeForm.h"
#include "app/mainwindow/SampleClip.h"
#include "app/mainwindow/SamplePlan.h"
#include "app/mainwindow/StartupForm.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlnRec.h"

namespace plandera::test {
namespace {

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TPlnRec RecordAt(const std::vector<uint8_t>& bytes, size_t index) {
  return FromBytes(std::span<const uint8_t>(bytes).subspan(index * kRecordSize, kRecordSize));
}

class EndToEnd : public ::testing::Test, public MainWindowFixture {
 protected:
  // Draws two connected lines with the Line tool: (100,100)-(200,100), then from near that end
  // to (200,180).
  void DrawTwoLines() {
    Trigger("LineCMD");
    Click({100, 100});
    Move({150, 100});
    Click({200, 100});
    Click({202, 101});
    Move({201, 150});
    Click({200, 180});
  }
};

TEST_F(EndToEnd, FirstStartNewDrawSaveAsReopenAndLeave) {
  MakeForm();
  EXPECT_EQ(form().windowTitle(), QStringLiteral("Plandera"));
  EXPECT_EQ(form().promptText(),
            QStringLiteral("No plan loaded.   Start a new plan or load an existing plan"));

  // No settings file: "Load on Startup" is 3, the start-up dialog. The first run's last plan is
  // the sample plan, written on the way, so the dialog offers it.
  QString recentCaption;
  bool recentShown = false;
  WithDialogs(
      [&](QDialog& dialog) {
        if (auto* startup = qobject_cast<TStartupForm*>(&dialog)) {
          recentCaption = startup->recentPlanButton()->text();
          recentShown = !startup->recentPlanButton()->isHidden();
          startup->newPlanButton()->click();
        } else if (auto* size = qobject_cast<TDrawingSizeForm*>(&dialog)) {
          size->okCMD()->click();
        }
      },
      [&] { ASSERT_TRUE(form().RunStartupLoading(QString())); });
  EXPECT_TRUE(std::filesystem::exists(folders.DataFolder() / "Startup.Pln"));
  EXPECT_EQ(std::filesystem::file_size(folders.DataFolder() / "Sample.clp"),
            (SampleClipRecords().size() + 1) * kRecordSize)
      << "the sample clip is written beside the sample plan";
  EXPECT_TRUE(recentShown);
  EXPECT_EQ(recentCaption, QStringLiteral("Open:  \"startup.pln\""));
  ASSERT_TRUE(form().state().planLoaded());
  EXPECT_EQ(form().countText(), QStringLiteral("0 elements"));

  DrawTwoLines();
  TRecs& plan = form().state().plans.Current();
  ASSERT_EQ(plan.Count(), 2);
  EXPECT_EQ(form().countText(), QStringLiteral("2 elements"));
  const TPlnRec first = plan.ElementCopy(0);
  const TPlnRec second = plan.ElementCopy(1);
  const int zoom = form().state().view.Zoom;
  EXPECT_EQ(first.Task, dtLine);
  EXPECT_EQ(first.BegPt, (TPoint32{100 * zoom, 100 * zoom}));
  EXPECT_EQ(first.EndPt, (TPoint32{200 * zoom, 100 * zoom}));
  EXPECT_EQ(second.BegPt, first.EndPt) << "the second line connects to the end of the first";
  EXPECT_EQ(second.EndPt, (TPoint32{200 * zoom, 180 * zoom}));
  EXPECT_TRUE(plan.Modified);
  // The bitmap shows the first line in the drawing colour (black).
  EXPECT_EQ(form().state().bitmap.pixel(150, 100) & 0xFFFFFF, 0u);

  // Save As through the scripted file chooser; the file is record 0 and the two lines.
  const std::filesystem::path file = dir / "house.pln";
  prompter.QueueFile(file.string());
  Trigger("SaveAs1");
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(plan.Modified);
  const std::vector<uint8_t> bytes = FileBytes(file);
  ASSERT_EQ(bytes.size(), 3u * kRecordSize);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(ToBytes(RecordAt(bytes, i + 1)), ToBytes(plan.ElementCopy(static_cast<int>(i))))
        << "element " << i;
  }
  EXPECT_TRUE(form().windowTitle().contains(QString::fromStdString(file.string())));
  ASSERT_NE(form().action(QStringLiteral("Hist0")), nullptr);
  EXPECT_EQ(form().action(QStringLiteral("Hist0"))->text(), QString::fromStdString(file.string()));

  // Close (nothing to ask: it was saved), then Open the file again.
  Trigger("Close1");
  EXPECT_FALSE(form().state().planLoaded());
  prompter.QueueFile(file.string());
  Trigger("Open1");
  ASSERT_TRUE(form().state().planLoaded());
  TRecs& reopened = form().state().plans.Current();
  ASSERT_EQ(reopened.Count(), 2);
  EXPECT_EQ(ToBytes(reopened.ElementCopy(0)), ToBytes(first));
  EXPECT_EQ(ToBytes(reopened.ElementCopy(1)), ToBytes(second));
  EXPECT_EQ(form().state().bitmap.pixel(150, 100) & 0xFFFFFF, 0u) << "the reopened plan is drawn";

  // Keep working: a third line, then leave. Cancel keeps the program open and the plan modified.
  Trigger("LineCMD");
  Click({300, 300});
  Move({350, 300});
  Click({400, 300});
  ASSERT_EQ(reopened.Count(), 3);
  prompter.QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(form().close());
  EXPECT_EQ(prompter.last().heading, "Save Plan?");
  EXPECT_EQ(prompter.last().text, "Save " + file.string() + " plan before leaving?");
  EXPECT_TRUE(reopened.Modified);
  // Yes saves the named plan, and the program closes, writing the recent files and last plan.
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_TRUE(form().close());
  EXPECT_EQ(FileBytes(file).size(), 4u * kRecordSize);
  const std::vector<uint8_t> mru = FileBytes(folders.dataRoot / "MRUFILES.MRU");
  EXPECT_EQ(std::string(mru.begin(), mru.end()), file.string() + "\r\n");
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

TEST_F(EndToEnd, YesToSavePlanWithCancelledFileDialogKeepsTheProgramOpen) {
  MakeForm();
  NewPlan();
  DrawTwoLines();
  const std::string unnamed = form().state().plans.Current().FileName;
  prompter.QueueAnswer(Answer::Yes);
  prompter.QueueFile(std::nullopt);
  EXPECT_FALSE(form().close());
  EXPECT_EQ(prompter.shown().front().text, "Save " + unnamed + " plan before leaving?");
  EXPECT_TRUE(form().state().plans.Current().Modified);
  // No lets it go unsaved.
  prompter.QueueAnswer(Answer::No);
  EXPECT_TRUE(form().close());
}

TEST_F(EndToEnd, HiddenFileItemsAndRecordInfo) {
  MakeForm();
  NewPlan();
  DrawTwoLines();
  QAction* recInfo = form().action(QStringLiteral("PrintRecInfo1"));
  QAction* import = form().action(QStringLiteral("Import1"));
  EXPECT_FALSE(recInfo->isVisible());
  EXPECT_FALSE(import->isVisible());
  // A right press with Ctrl, Alt and Shift held shows both for the rest of the run.
  const int count = form().state().plans.Current().Count();
  Click({500, 500}, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_TRUE(recInfo->isVisible());
  EXPECT_TRUE(import->isVisible());
  EXPECT_EQ(form().state().plans.Current().Count(), count);

  QString opened;
  form().openDocument = [&opened](const QString& path) {
    opened = path;
    return true;
  };
  recInfo->trigger();
  // The test's program folder is writable, so the dump goes beside the program.
  const std::filesystem::path dump = folders.WritableProgramFolder() / "~~RecInfo~.txt";
  EXPECT_EQ(opened, QString::fromStdString(dump.string()));
  const std::vector<uint8_t> text = FileBytes(dump);
  EXPECT_FALSE(text.empty());
  // When no viewer starts, the user is told.
  form().openDocument = [](const QString&) { return false; };
  recInfo->trigger();
  EXPECT_EQ(prompter.last().heading, "Notepad");
  EXPECT_EQ(prompter.last().text, "Can't start Notepad");
  prompter.QueueAnswer(Answer::No);
  form().close();
}

TEST_F(EndToEnd, CtrlShiftF12AlsoShowsTheHiddenItems) {
  MakeForm();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::sendEvent(&form(), &key);
  EXPECT_TRUE(form().action(QStringLiteral("PrintRecInfo1"))->isVisible());
  EXPECT_TRUE(form().action(QStringLiteral("Import1"))->isVisible());
}

TEST_F(EndToEnd, RecentFilesMenuFollowsTheList) {
  // Without entries neither "Recent Files..." nor the item after it is shown.
  MakeForm();
  EXPECT_FALSE(form().action(QStringLiteral("RecentFiles1"))->isVisible());
  EXPECT_FALSE(form().action(QStringLiteral("SearchforPlanFiles1"))->isVisible());
  form().close();

  // A list written by an earlier run: entries become Hist0..; choosing one opens the plan.
  const std::filesystem::path plan = folders.DataFolder() / "Startup.Pln";
  ASSERT_TRUE(EnsureSamplePlan(plan, prompter));
  std::ofstream(folders.dataRoot / "MRUFILES.MRU") << "/nowhere/a.pln\r\n" << plan.string() << "\r\n";
  MakeForm();
  EXPECT_TRUE(form().action(QStringLiteral("RecentFiles1"))->isVisible());
  EXPECT_TRUE(form().action(QStringLiteral("SearchforPlanFiles1"))->isVisible());
  EXPECT_EQ(form().action(QStringLiteral("Hist1"))->text(), QString::fromStdString(plan.string()));
  EXPECT_EQ(form().action(QStringLiteral("Hist2")), nullptr);
  form().action(QStringLiteral("Hist1"))->trigger();
  ASSERT_TRUE(form().state().planLoaded());
  EXPECT_EQ(form().state().plans.Current().Count(), 5);
  // The opened plan moved to the top.
  EXPECT_EQ(form().action(QStringLiteral("Hist0"))->text(), QString::fromStdString(plan.string()));
  EXPECT_EQ(form().action(QStringLiteral("Hist1"))->text(), QStringLiteral("/nowhere/a.pln"));
}

TEST_F(EndToEnd, DontShowTheStartupDialogAgain) {
  MakeForm();
  prompter.QueueChoice(1);  // keep showing: the box is unchecked again
  prompter.QueueChoice(0);  // stop showing: "Load on Startup" becomes 2 and is saved
  bool firstUnchecked = false;
  int step = 0;
  WithDialogs(
      [&](QDialog& dialog) {
        auto* startup = qobject_cast<TStartupForm*>(&dialog);
        if (startup == nullptr || step > 1) {
          return;
        }
        startup->dontShowBox()->setChecked(true);
        if (step++ == 0) {
          firstUnchecked = !startup->dontShowBox()->isChecked();
        } else {
          startup->reject();
        }
      },
      [&] { EXPECT_FALSE(form().RunStartupLoading(QString())) << "closing the dialog ends"; });
  EXPECT_TRUE(firstUnchecked);
  EXPECT_EQ(prompter.last().heading, "Startup Dialog");
  EXPECT_EQ(form().state().settings.General.LoadOnStartup, 2);
  TSettings reread = form().state().settings;
  reread.General.LoadOnStartup = 3;
  form().state().settingsFile.ReadAll(reread);
  EXPECT_EQ(reread.General.LoadOnStartup, 2);
}

}  // namespace
}  // namespace plandera::test
