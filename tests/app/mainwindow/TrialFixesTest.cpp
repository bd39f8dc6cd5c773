// What a new user met in the window and what it does now: the redo list kept across drawing, a
// plan saved in a read-only folder, the sample plan's zoom-out view, the caption following the
// active layer, File > Export needing a plan, the tool hints, the read-outs turning white and
// Preferences opening at once.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <fstream>
#include <iterator>

#include "MainWindowFixture.h"
#include "app/dialogs/LayerForm.h"
#include "app/dialogs/PrefForm.h"
#include "core/files/PlanHeader.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlnRec.h"
#include "core/tools/ToolButtons.h"
#include "support/Unprivileged.h"

namespace plandera::test {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, so the
// size checks below report 0 instead of throwing.
std::vector<uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Joins gtest with MainWindowFixture, which supplies the window helpers used here: MakeForm,
// NewPlan, Trigger, Click, Move, the queued prompter, the temporary dir and the data folders.
class TrialFixes : public ::testing::Test, public MainWindowFixture {
 protected:
  // A horizontal line at height y, from x 100 to 300.
  void DrawLine(int y) {
    // Picks the line tool and clicks both ends, with a move between the clicks so the tool sees
    // the pointer travel before the end click. Each call is expected to add exactly one element.
    Trigger("LineCMD");
    Click({100, y});
    Move({200, y});
    Click({300, y});
  }
  // Fetched on every call, so after an undo, redo or close it always reflects the plan that is
  // current at that moment.
  TRecs& Plan() { return form().state().plans.Current(); }
  // Turns the stored plan coordinate back into pixels by dividing by the zoom. At zoom 32, a line
  // drawn at pixel 300 is stored at 9600 and yields 300 again.
  int LineHeight(int index) { return Plan().ElementCopy(index).BegPt.Y / form().state().view.Zoom; }
};

TEST_F(TrialFixes, UndoDrawRedoKeepsTheUndoneLinesAndSavesThemAll) {
  MakeForm();
  NewPlan();
  for (int y : {100, 120, 140, 160, 180}) {
    DrawLine(y);
  }
  ASSERT_EQ(Plan().Count(), 5);
  // The two undos remove the lines at 180 and then at 160, leaving the three at 100, 120 and 140.
  Trigger("Undo1");
  Trigger("Undo1");
  ASSERT_EQ(Plan().Count(), 3);
  // Drawing after an undo must not clear the redo list, which is what the enabled check below
  // proves.
  DrawLine(300);
  ASSERT_EQ(Plan().Count(), 4);
  EXPECT_TRUE(form().action(QStringLiteral("Redo1"))->isEnabled()) << "drawing keeps the redo list";
  // The two redos restore the undone lines behind the new one, so the count goes from 4 to 6.
  Trigger("Redo1");
  Trigger("Redo1");
  ASSERT_EQ(Plan().Count(), 6);
  // Redo puts them back after the new line, the most recently undone first.
  EXPECT_EQ(LineHeight(3), 300);
  EXPECT_EQ(LineHeight(4), 160);
  EXPECT_EQ(LineHeight(5), 180);

  const fs::path file = dir / "lines.pln";
  // The prompter answers the Save As file dialog with this path, so no real dialog opens.
  prompter.QueueFile(file.string());
  Trigger("SaveAs1");
  // Six lines fill seven records. The file always holds one record more than the plan has
  // elements, as the one-line and two-line saves below also show.
  EXPECT_EQ(FileBytes(file).size(), 7u * kRecordSize);
}

TEST_F(TrialFixes, PlanInReadOnlyFolderIsSavedFromTheWindow) {
  MakeForm();
  NewPlan();
  DrawLine(100);
  const fs::path folder = dir / "readonly";
  fs::create_directories(folder);
  const fs::path file = folder / "cabin.pln";
  prompter.QueueFile(file.string());
  // The first save happens while the folder is still writable, so the file already exists before
  // the folder is locked.
  Trigger("SaveAs1");
  ASSERT_EQ(FileBytes(file).size(), 2u * kRecordSize);
  // This second line leaves the plan modified, so the later Save has something new to write: 3
  // records instead of 2.
  DrawLine(200);

  const auto all = fs::perms::all;
  // Keeps every permission bit except the three write bits.
  const auto noWrite = all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
  // The folders lose write permission while the file itself stays writable. A save that had to
  // create or rename an entry in the folder would fail; only writing into the existing file can
  // succeed.
  fs::permissions(dir.path(), noWrite);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read |
                            fs::perms::others_write);
  fs::permissions(folder, noWrite);
  // The data root and its Backups folder stay fully open so that the backup copy can still be
  // written.
  fs::permissions(folders.dataRoot, all);
  fs::permissions(folders.dataRoot / "Backups", all);
  fs::remove(folders.dataRoot / "Backups" / "cabin_sav.pln");  // Save As made it, as root
  // Root ignores permission bits, so the save must run as an unprivileged user to meet the
  // read-only folder. The Modified flag and the last message are folded into one string because
  // that string is the lambda's only result.
  const std::optional<std::string> saved = RunUnprivileged([this] {
    form().SaveClick();
    return std::string(Plan().Modified ? "modified" : "saved") + "|" + prompter.last().text;
  });
  // Write access is restored before the assertions, because a failing ASSERT returns at once and
  // would otherwise leave the temporary folder unremovable.
  fs::permissions(dir.path(), all);
  fs::permissions(folder, all);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(*saved, "saved|Saved: " + file.string());
  EXPECT_EQ(FileBytes(file).size(), 3u * kRecordSize);
  // The backup holds the plan as it was before this save: the earlier one-line, 2-record version.
  EXPECT_EQ(FileBytes(folders.dataRoot / "Backups" / "cabin_sav.pln").size(), 2u * kRecordSize);
}

TEST_F(TrialFixes, LoadLastPlanShowsTheSamplePlanInItsZoomOutView) {
  MakeForm();  // the first run: the last plan is the data folder's sample plan
  form().state().settings.General.LoadOnStartup = 0;
  // An empty file argument is passed, so whatever plan loads comes from the startup setting and
  // the last-plan record.
  ASSERT_TRUE(form().RunStartupLoading(QString()));
  ASSERT_TRUE(form().state().planLoaded());
  EXPECT_TRUE(form().state().view.atZoomOut());
}

TEST_F(TrialFixes, CaptionIsTheProductNameUntilAPlanAndFollowsTheActiveLayer) {
  MakeForm();
  EXPECT_EQ(form().windowTitle(), QStringLiteral("Plandera"));
  NewPlan();
  EXPECT_TRUE(form().windowTitle().endsWith(QStringLiteral("Active Layer: Base Layer")));
  // The layer is registered straight in the plan. Layers are then switched on so that the
  // ShowLayerMenu2 action opens the layer dialog.
  Plan().Layers().RegisterName("Walls");
  form().state().settings.Layers.UseLayers = true;
  Trigger("ShowLayerMenu2");
  TLayerForm* layers = form().layerForm();
  // Two rows: the new plan's Base Layer and the registered Walls.
  ASSERT_EQ(layers->rowCount(), 2);
  ASSERT_EQ(layers->nameLabel(1)->text(), QStringLiteral("Walls"));

  QTest::mouseClick(layers->nameLabel(1), Qt::LeftButton, Qt::ControlModifier);  // Walls alone
  EXPECT_TRUE(form().windowTitle().endsWith(QStringLiteral("Active Layer: Walls"))) << form().windowTitle().toStdString();
  // A right-click on a layer name asks for a new name, which the queued "Hall" answers. The
  // caption must follow the rename.
  prompter.QueueInput("Hall");
  QTest::mouseClick(layers->nameLabel(1), Qt::RightButton);
  EXPECT_TRUE(form().windowTitle().endsWith(QStringLiteral("Active Layer: Hall"))) << form().windowTitle().toStdString();
  // Lets pending events from the rename run before the plan is closed.
  QCoreApplication::processEvents();

  // Once no plan is open, the caption goes back to the bare product name.
  Trigger("Close1");
  EXPECT_EQ(form().windowTitle(), QStringLiteral("Plandera"));
}

TEST_F(TrialFixes, LayerDialogFirstOpensBesideThePlanTallEnoughForItsList) {
  MakeForm();
  NewPlan();
  form().state().settings.Layers.UseLayers = true;
  Trigger("ShowLayerMenu2");
  // Uses the frame geometry, so the window border counts toward the size and the position checked.
  const QRect placed = form().layerForm()->frameGeometry();
  EXPECT_NE(placed.topLeft(), QPoint(0, 0));
  EXPECT_GE(placed.height(), 200);
  EXPECT_GE(placed.width(), 200);
}

TEST_F(TrialFixes, ExportNeedsAPlan) {
  MakeForm();
  EXPECT_FALSE(form().action(QStringLiteral("Export1"))->isEnabled());
  NewPlan();
  EXPECT_TRUE(form().action(QStringLiteral("Export1"))->isEnabled());
  Trigger("Close1");
  EXPECT_FALSE(form().action(QStringLiteral("Export1"))->isEnabled());
}

// Checks every tool button by its index in the tool table. Each tooltip must equal the table's
// hint, must not be the control name with its last three letters cut off ("LineCMD" would show
// "Line"), and must not be the tool's prompt.
TEST_F(TrialFixes, EveryDrawingToolButtonHasAPlainHint) {
  MakeForm();
  for (int i = 0; i < kToolButtonCount; ++i) {
    const TToolButtonInfo& info = ToolButtonInfo(static_cast<TToolButton>(i));
    const QString hint = form().action(QString::fromLatin1(info.name))->toolTip();
    EXPECT_FALSE(hint.isEmpty()) << info.name;
    EXPECT_EQ(hint, QString::fromUtf8(info.hint)) << info.name;
    EXPECT_NE(hint, QString::fromLatin1(info.name).chopped(3)) << info.name << " shows its control name";
    if (info.prompt != nullptr) {
      EXPECT_NE(hint, QString::fromUtf8(info.prompt)) << info.name << " shows its prompt";
    }
  }
  EXPECT_EQ(form().action(QStringLiteral("DimCMD"))->toolTip(), QStringLiteral("Insert dimensions"));
  EXPECT_EQ(form().action(QStringLiteral("HideCMD"))->toolTip(), QStringLiteral("Erase an area"));
  EXPECT_EQ(form().action(QStringLiteral("BezierCMD"))->toolTip(), QStringLiteral("Draw bezier curves"));
}

TEST_F(TrialFixes, ReadoutPanelsTurnWhiteWhileAToolMeasures) {
  MakeForm();
  NewPlan();
  auto* odometer = form().statusBar()->findChild<QWidget*>(QStringLiteral("pnlOdometer"));
  auto* lineStuff = form().statusBar()->findChild<QWidget*>(QStringLiteral("pnlLineStuff"));
  ASSERT_NE(odometer, nullptr);
  ASSERT_NE(lineStuff, nullptr);
  Trigger("LineCMD");
  // No point has been clicked yet, so the read-outs must keep their normal background.
  Move({90, 90});
  EXPECT_NE(odometer->palette().color(QPalette::Window), QColor(Qt::white)) << "nothing measured yet";
  // After the first click, the move measures a segment, and both panels must switch to white.
  Click({100, 100});
  Move({150, 120});
  for (QWidget* panel : {odometer, lineStuff}) {
    // A child widget paints its palette's Window colour only when autoFillBackground is set, so
    // both the flag and the colour are checked.
    EXPECT_TRUE(panel->autoFillBackground()) << panel->objectName().toStdString();
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::white)) << panel->objectName().toStdString();
  }
}

TEST_F(TrialFixes, PreferencesInTheMenuBarOpensTheDialogAtOnce) {
  MakeForm();
  QAction* preferences = form().action(QStringLiteral("Preferences1"));
  ASSERT_NE(preferences, nullptr);
  // The action must carry no submenu. Triggering the menu-bar item itself opens the dialog.
  EXPECT_EQ(preferences->menu(), nullptr);
  EXPECT_TRUE(form().menuBar()->actions().contains(preferences));
  EXPECT_EQ(preferences->text(), QStringLiteral("&Preferences"));
  bool opened = false;
  // The first callback sees each dialog shown while the second runs. The preferences dialog is
  // noted and rejected at once, so it closes without changing anything.
  WithDialogs(
      [&](QDialog& dialog) {
        if (qobject_cast<TPrefForm*>(&dialog) != nullptr) {
          opened = true;
          dialog.reject();
        }
      },
      [&] { preferences->trigger(); });
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace plandera::test
