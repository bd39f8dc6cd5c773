// Pre-drawn figures in the main window: the figure dialog and the size dialog, and the figure
// tool started by "F", placing, resizing by keys and adding to the recently used figures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <cstring>
#include <fstream>

#include "MainWindowFixture.h"
#include "app/dialogs/ExpFigsDlgForm.h"
#include "app/dialogs/FigMenuForm.h"
#include "app/dialogs/FigSizeForm.h"
#include "app/mainwindow/ToolEngineLink.h"
#include "app/view/PlanImageWidget.h"
#include "core/figures/FigureGrid.h"
#include "core/figures/LoadFigures.h"
#include "core/figures/MasterFigList.h"
#include "core/figures/RecentFigs.h"
#include "core/model/ElementTypes.h"
#include "core/view/ViewState.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera::test {
namespace {

namespace fs = std::filesystem;

// The engine's tool number while the figure tool runs; the tests compare EngineTool against it
// after "F" and again after placing a single copy.
constexpr int kFigureTool = 14;

// Two libraries of figures 36 inches square named after their cells.
TMasterFigList TwoLibraries() {
  // Builds libraries keyed 1 and 9 with three figures each, named "Figure <key>-<cell>", so a pick
  // can be checked by key and index. Each side is 36 * 32 units, which the size dialog test reads
  // as 36 inches at 32 units per inch.
  TMasterFigList list;
  for (int32_t key : {1, 9}) {
    auto library = std::make_unique<TFigLibrary>();
    library->Key = key;
    for (int i = 0; i < 3; ++i) {
      // Only cells 0 to 2 are filled; every other cell of each library keeps its default TFig.
      TFig& fig = library->Figs[static_cast<size_t>(i)];
      fig.Name = "Figure " + std::to_string(key) + "-" + std::to_string(i);
      fig.Width = 36 * 32;
      fig.Height = 36 * 32;
    }
    list.Append(std::move(library));
  }
  return list;
}

// Holds everything TFigMenuForm reads and writes. Setup hands out pointers to these members, so
// the scene must outlive every form built from it.
struct DialogScene {
  TempDir dir;
  ScriptedPrompter prompter;
  TMasterFigList figures = TwoLibraries();
  TCurrentFigure current;
  // The recent list is saved in the temporary folder, so the tests can read the file back after a
  // removal.
  TRecentFigs recent{dir / "RecentFigs.lst"};
  TFigMenuMemory memory;
  // Records each value the form passes to SaveLockMenu, in call order.
  std::vector<bool> lockSaves;
  // Returned by AskSize as the size dialog's answer. std::nullopt stands for a cancelled size
  // dialog, which leaves the figure unpicked.
  std::optional<std::pair<double, double>> sizeAnswer;

  TFigMenuSetup Setup() {
    TFigMenuSetup setup;
    setup.Figures = &figures;
    setup.Current = &current;
    setup.Recent = &recent;
    setup.Memory = &memory;
    setup.Prompts = &prompter;
    // Capturing `this` ties the callbacks to the scene, which is another reason the scene must
    // outlive the form.
    setup.SaveLockMenu = [this](bool on) { lockSaves.push_back(on); };
    setup.AskSize = [this](const QString&, int32_t, int32_t) { return sizeAnswer; };
    return setup;
  }
};

TEST(FigMenuForm, OpensOnTheRememberedLibraryAndPicksOnRelease) {
  DialogScene scene;
  // Turn and ScaleX start away from their defaults so the pick's reset to 0 and 1.0 can be seen.
  scene.current.Turn = 90;
  scene.current.ScaleX = 3.0f;
  {
    // The form lives only in this block; scene.current is checked after it is destroyed, and a
    // fresh form is then opened on the same memory.
    TFigMenuForm form(scene.Setup());
    EXPECT_EQ(form.windowTitle(), "Select Predrawn Figure");
    EXPECT_EQ(form.TabbedNotebook1()->count(), 4);
    EXPECT_EQ(form.TabbedNotebook1()->tabText(3), "Recently Used");
    EXPECT_EQ(form.shownLibrary(), 1);
    EXPECT_TRUE(form.LibraryButton(1)->styleSheet().contains("red"));
    EXPECT_TRUE(form.LibraryButton(2)->styleSheet().contains("navy"));
    EXPECT_EQ(form.LibraryButton(5)->text(), " &Euro Bath ");
    EXPECT_EQ(form.LibraryButton(9)->property("Tag").toInt(), 9);
    EXPECT_FALSE(form.cbMultiFigs()->isChecked());
    // Symbols: the second tab, and a release on the border between cells 1 and 2 picks cell 1.
    form.ShowTab(1);
    EXPECT_EQ(form.shownLibrary(), 9);
    // Checking the box before the release is what sets MultipleCopies on the picked figure.
    form.cbMultiFigs()->setChecked(true);
    form.CellReleased(180, 40);
    EXPECT_EQ(form.result(), QDialog::Accepted);
  }
  EXPECT_EQ(scene.current.Key, 9);
  EXPECT_EQ(scene.current.Index, 1);
  EXPECT_EQ(scene.current.Turn, 0) << "a pick starts unturned";
  EXPECT_EQ(scene.current.ScaleX, 1.0f);
  EXPECT_TRUE(scene.current.MultipleCopies);
  // The next opening shows the symbols again, "Multiple Copies" unchecked.
  TFigMenuForm again(scene.Setup());
  EXPECT_EQ(again.TabbedNotebook1()->currentIndex(), 1);
  EXPECT_EQ(again.shownLibrary(), 9);
  EXPECT_FALSE(again.cbMultiFigs()->isChecked());
  // A release outside every cell does nothing.
  again.CellReleased(600, 10);
  // The dialog stays open, so its result is not Accepted.
  EXPECT_NE(again.result(), QDialog::Accepted);
}

TEST(FigMenuForm, ARightPressSizesTheFigureBeforePicking) {
  struct Case {
    std::optional<std::pair<double, double>> answer;
    bool picked;
    float scaleX;
    float scaleY;
  };
  // First case: a size answer of 2.0 by 0.5 picks the cell and stores both factors. Second case: a
  // cancelled size leaves the dialog open and the scales at 1.0.
  const Case cases[] = {{std::pair{2.0, 0.5}, true, 2.0f, 0.5f}, {std::nullopt, false, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    DialogScene scene;
    scene.sizeAnswer = c.answer;
    TFigMenuForm form(scene.Setup());
    // The QPoint is the press's screen position, which these checks do not use.
    form.CellRightPressed(100, 150, QPoint());  // cell 7
    EXPECT_EQ(form.result() == QDialog::Accepted, c.picked);
    EXPECT_EQ(scene.current.ScaleX, c.scaleX);
    EXPECT_EQ(scene.current.ScaleY, c.scaleY);
    if (c.picked) {
      // With no ShowLibrary call the key is that of the opening library, so only the index is
      // checked.
      EXPECT_EQ(scene.current.Index, 7);
    }
  }
}

TEST(FigMenuForm, TheRecentlyUsedTabPicksRemovesAndLocks) {
  DialogScene scene;
  // A form on an empty recent list: the label explains the tab, and checking the update box
  // reports true to SaveLockMenu once.
  TFigMenuForm empty(scene.Setup());
  empty.ShowTab(3);
  EXPECT_TRUE(empty.lblRecent()->text().startsWith("There are no figures in Recent Figures.\n\r"));
  EXPECT_EQ(empty.lblRecent2()->text(),
            "Right click on a figure to remove it from this menu or to resize it.");
  empty.cbUpdateRecentFigures()->setChecked(true);
  EXPECT_EQ(scene.lockSaves, (std::vector<bool>{true}));

  scene.recent.Add(1, 2, "Figure 1-2", false);
  scene.recent.Add(9, 0, "Figure 9-0", false);
  {
    TFigMenuForm form(scene.Setup());
    form.ShowTab(3);
    EXPECT_TRUE(form.lblRecent()->text().startsWith("\n\rAdding figures"));
    // Removing the newest line asks with the figure's current name.
    scene.prompter.QueueAnswer(Answer::Yes);
    form.SetFavoriteLine(0);
    form.RemoveFavorite();
    ASSERT_EQ(scene.prompter.shown().size(), 1u);
    EXPECT_EQ(scene.prompter.last().heading, "Remove Figure 9-0");
    EXPECT_EQ(scene.prompter.last().text, "Remove Figure 9-0 from the Favorite Figure Menu?");
    // The list shrinks and is written at once. Each saved line is "key~index~name", here
    // "1~2~Figure 1-2".
    EXPECT_EQ(scene.recent.Count(), 1);
    std::ifstream saved(scene.dir / "RecentFigs.lst");
    std::string line;
    std::getline(saved, line);
    EXPECT_EQ(line, "1~2~Figure 1-2");
    // With one figure left, a release in the first cell picks it. LastWasRecent then makes the
    // next opening show tab 3.
    form.CellReleased(45, 50);
    EXPECT_EQ(form.result(), QDialog::Accepted);
  }
  EXPECT_EQ(scene.current.Key, 1);
  EXPECT_EQ(scene.current.Index, 2);
  EXPECT_TRUE(scene.memory.LastWasRecent);
  TFigMenuForm again(scene.Setup());
  EXPECT_EQ(again.TabbedNotebook1()->currentIndex(), 3);
}

TEST(FigMenuForm, CloseReturnsToTheLibraryOfTheOpening) {
  DialogScene scene;
  TFigMenuForm form(scene.Setup());
  // The library shown is changed to 4 before closing. Close rejects and restores LastLibrary to 1,
  // the library shown at opening.
  form.ShowLibrary(4);
  form.CloseCMD()->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(scene.memory.LastLibrary, 1);
}

TEST(FigSizeForm, StartValuesLayoutAndTheRefusalOfZero) {
  struct Case {
    bool metric;
    int widthFeet;  // typed (USA)
    int widthInches;
    int heightInches;  // typed: inches, or millimetres in metric mode
    std::optional<double> factorX;
  };
  // USA rows: the 36-inch figure starts at 3' 0". Typing 4' 0" gives a width factor of 48 / 36 =
  // 4/3, and 0' 0" is refused. Metric rows: 1800 typed against a start of 900 gives 2.0, and a
  // zero width is refused even with a height.
  const Case cases[] = {
      {false, 3, 0, 0, 1.0},           // 3' 0" of a 36" figure
      {false, 4, 0, 0, 4.0 / 3.0},     // 4'
      {false, 0, 0, 0, std::nullopt},  // refused
      {true, 0, 1800, 450, 2.0},      {true, 0, 0, 450, std::nullopt},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    TFigSizeSetup setup;
    setup.Name = QStringLiteral("Sofa (84 x 36)");
    // In metric mode the width box shows 900 as it stands. It has no feet box, since spWidFt is
    // hidden.
    setup.Width = c.metric ? 900 : 36 * 32;
    setup.Height = c.metric ? 900 : 36 * 32;
    setup.Metric = c.metric;
    setup.UnitsPerInch = c.metric ? 25 : 32;
    setup.Prompts = &prompter;
    TFigSizeForm form(setup);
    EXPECT_EQ(form.windowTitle(), "Set Furniture and Appliance Sizes");
    EXPECT_EQ(form.lblFigname()->text(), "Sofa (84 x 36)");
    EXPECT_EQ(form.spWidFt()->isVisibleTo(&form), !c.metric);
    if (c.metric) {
      EXPECT_EQ(form.spWidIn()->value(), 900);
    } else {
      EXPECT_EQ(form.spWidFt()->value(), 3);
      EXPECT_EQ(form.spWidIn()->value(), 0);
      // The inch box stops at 11 because whole feet go in the other box.
      EXPECT_EQ(form.spWidIn()->maximum(), 11);
      EXPECT_EQ(form.spWidFt()->maximum(), 1600);
    }
    form.spWidFt()->setValue(c.widthFeet);
    form.spWidIn()->setValue(c.widthInches);
    // The height is 3' 0" (factor 1) in USA rows; in metric rows it is the typed value in the inch
    // box.
    form.spHtFt()->setValue(c.metric ? 0 : 3);
    form.spHtIn()->setValue(c.metric ? c.heightInches : 0);
    form.OKCMD()->click();
    // Acceptance depends on the width only: a refused case shows one "Size" prompt and stays open,
    // and an accepted one shows none.
    EXPECT_EQ(form.result() == QDialog::Accepted, c.factorX.has_value());
    if (c.factorX) {
      ASSERT_TRUE(form.factors());
      EXPECT_DOUBLE_EQ(form.factors()->first, *c.factorX);
      EXPECT_TRUE(prompter.shown().empty());
    } else {
      ASSERT_EQ(prompter.shown().size(), 1u);
      EXPECT_EQ(prompter.last().heading, "Size");
      EXPECT_EQ(prompter.last().text, "Specify the width and height first");
    }
  }
}

// Runs the real main window on real figure files. SetUp copies the two shipped libraries into the
// user's figures folder before the form exists, then starts a new plan.
class FigureWindow : public ::testing::Test, public MainWindowFixture {
 protected:
  void SetUp() override {
    for (const char* file : {"Furniture.fg", "Bath.fg"}) {
      fs::copy_file(fs::path(PLANDERA_FIGURES_DIR) / file, folders.figuresFolder / file,
                    fs::copy_options::overwrite_existing);
    }
    MakeForm();
    NewPlan();
  }
  // Sends only a key press, with no release, straight to the target widget.
  void Key(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
  }
  // The figure dialog picks the cell of the first figure whose name begins so.
  void PickWith(int32_t key, const std::string& name) {
    // Replaces the figure dialog with a script. It shows library `key`, scans every grid cell for
    // the first name with `name` as its prefix (rfind(name, 0) == 0), and releases at that cell's
    // centre. If no name matches, nothing is released and the hook reports false.
    form().runFigureDialog = [this, key, name](TFigMenuForm& dialog) {
      const TMasterFigList& figures = form().state().figures;
      dialog.ShowLibrary(key);
      for (int i = 0; i < kFigureGridCells; ++i) {
        if (figures.FigureName(key, i).rfind(name, 0) == 0) {
          const TFigureCell cell = FigureCellRect(i);
          dialog.CellReleased(cell.CentreX(), cell.CentreY());
          break;
        }
      }
      return dialog.result() == QDialog::Accepted;
    };
  }
};

TEST_F(FigureWindow, FPlacesTheFigurePickedAndKeysResizeIt) {
  PickWith(1, "Queen Bed");
  ASSERT_NE(form().action("FigsCMD"), nullptr);
  // If the action is disabled, the failure message lists the form's pendingItems.
  ASSERT_TRUE(form().action("FigsCMD")->isEnabled()) << form().pendingItems().join(",").toStdString();
  Key(&form(), Qt::Key_F, QStringLiteral("f"));
  ASSERT_TRUE(form().state().figures.Loaded);
  EXPECT_EQ(EngineTool(*form().state().engine), kFigureTool);
  EXPECT_EQ(form().promptText(), "Left click to place figure.  Right click rotates.  + or - to resize.");
  // The pointer is moved over the plan before resizing, so the keys act on the figure that follows
  // it.
  Move(QPoint(300, 200));
  // "+" and "=" are both sent to the plan image; the placed size below is checked after both keys.
  Key(form().planImage(), Qt::Key_Plus, QStringLiteral("+"));
  Key(form().planImage(), Qt::Key_Equal, QStringLiteral("="));
  Click(QPoint(300, 200));
  const TRecs& plan = form().state().plans.Current();
  ASSERT_EQ(plan.Count(), 1);
  const TPlnRec& bed = plan.At(0).Rec;
  // A figure placed whole is one dtUndefined record. Pt(0) holds its library key in X and its cell
  // index in Y, and Pt(1) holds the size checked here.
  EXPECT_EQ(bed.Task, dtUndefined);
  EXPECT_EQ(bed.Pt(0).X, 1);
  EXPECT_EQ(form().state().figures.FigureName(1, bed.Pt(0).Y).rfind("Queen Bed", 0), 0u);
  EXPECT_EQ(bed.Pt(1), (TPoint32{121, 121}));
  // "Multiple Copies" was not checked, so placing one copy ends the tool.
  EXPECT_NE(EngineTool(*form().state().engine), kFigureTool) << "one copy ends the tool";
  // The bed is now the first recently used figure, on disk at once.
  ASSERT_EQ(form().state().recentFigs.Count(), 1);
  // The recent list is read from the data root, which shows it was written at the moment of
  // placing.
  std::ifstream list(folders.dataRoot / "RecentFigs.lst");
  std::string line;
  std::getline(list, line);
  EXPECT_EQ(line.rfind("1~" + std::to_string(bed.Pt(0).Y) + "~Queen Bed", 0), 0u) << line;
  // The figure has a box, so the plan's extent holds it.
  ExtentContext context = form().state().WithFigureBoxes(ExtentContext{});
  ASSERT_TRUE(context.figureBox);
  EXPECT_TRUE(context.figureBox(bed).has_value());
}

TEST_F(FigureWindow, ExpansionOnInsertionLeavesTheSeparateElements) {
  // Setting 0 expands the figure as it is placed: record 0 is a dtHeader, and no later record is a
  // whole figure (dtUndefined).
  form().state().settings.General.AutomaticFigureExpansion = 0;
  PickWith(4, "Toilet");
  Key(&form(), Qt::Key_F, QStringLiteral("f"));
  Click(QPoint(200, 200));
  const TRecs& plan = form().state().plans.Current();
  ASSERT_GT(plan.Count(), 2);
  EXPECT_EQ(plan.At(0).Rec.Task, dtHeader) << "the figure record is dropped later";
  for (int i = 1; i < plan.Count(); ++i) {
    EXPECT_NE(plan.At(i).Rec.Task, dtUndefined) << i;
  }
}

// A plan that holds figures, opened before the figure tool was ever used, loads the libraries and
// shows its figures.
TEST_F(FigureWindow, OpeningAPlanWithFiguresLoadsTheLibraries) {
  // The fixture only copies the libraries, so nothing has loaded them before the plan opens.
  ASSERT_FALSE(form().state().figures.Loaded);
  TempDir plans;
  const fs::path plan = plans.path() / "bed.pln";
  // One figure record, library 1 cell 0, at (200 * 32, 200 * 32) plan units.
  WriteFileBytes(plan, PlanFileBytes(32, 64, {FigureRecord(1, 0, 200 * 32, 200 * 32)}));
  form().OpenPath(plan.string());
  ASSERT_EQ(form().state().plans.Current().FileName, plan.string());
  ASSERT_TRUE(PlanHoldsFigures(form().state().plans.Current()));
  EXPECT_TRUE(form().state().figures.Loaded);
  const QImage& bitmap = *form().state().surface.image();
  const PixelPoint centre = ToPixels(form().state().view, PlanPoint{200 * 32, 200 * 32});
  // Counts non-white pixels in the 81 by 81 pixel square centred on the figure's position; any ink
  // there counts as the bed being drawn.
  int ink = 0;
  for (int y = centre.y - 40; y <= centre.y + 40; ++y) {
    for (int x = centre.x - 40; x <= centre.x + 40; ++x) {
      ink += bitmap.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    }
  }
  EXPECT_GT(ink, 0) << "the bed is drawn";
}

// A library figure flipped with "Expand Figs" gives what expanding it first (the special change,
// Ctrl+I) and then flipping gives: the figure's own elements, mirrored.
TEST_F(FigureWindow, FlipExpandsALibraryFigureFirst) {
  // Copies every record of the current plan, so the states before and after each step can be
  // compared byte for byte.
  const auto records = [this] {
    std::vector<TPlnRec> out;
    const TRecs& plan = form().state().plans.Current();
    for (int i = 0; i < plan.Count(); ++i) {
      out.push_back(plan.At(i).Rec);
    }
    return out;
  };
  const auto placeAndSelectToilet = [this] {
    // Setting 2 places the toilet as one dtUndefined figure record, which is then selected for the
    // key commands.
    form().state().settings.General.AutomaticFigureExpansion = 2;  // placed as a figure
    PickWith(4, "Toilet");
    Key(&form(), Qt::Key_F, QStringLiteral("f"));
    Click(QPoint(200, 200));
    ASSERT_EQ(form().state().plans.Current().Count(), 1);
    ASSERT_EQ(form().state().plans.Current().At(0).Rec.Task, dtUndefined);
    Trigger("SelectAll1");
  };

  placeAndSelectToilet();
  prompter.QueueAnswer(Answer::Yes);  // "Expand Figure"
  QTest::keyClick(form().planImage(), Qt::Key_I, Qt::ControlModifier);
  const std::vector<TPlnRec> expanded = records();
  ASSERT_GT(expanded.size(), 2u);
  QTest::keyClick(form().planImage(), Qt::Key_H, Qt::ControlModifier);
  const std::vector<TPlnRec> expandedThenFlipped = records();

  // A fresh form and plan repeat the placing, so the second path starts from the same single
  // record.
  MakeForm();
  NewPlan();
  placeAndSelectToilet();
  // Setting 3 makes the flip ask through TExpFigsDlgForm. The hook answers with ExpandCMD while
  // the key runs.
  form().state().settings.General.AutomaticFigureExpansion = 3;
  WithDialogs(
      [](QDialog& dialog) {
        if (auto* ask = qobject_cast<TExpFigsDlgForm*>(&dialog)) {
          ask->button(QStringLiteral("ExpandCMD"))->click();
        }
      },
      [this] { QTest::keyClick(form().planImage(), Qt::Key_H, Qt::ControlModifier); });
  const std::vector<TPlnRec> flipped = records();

  ASSERT_EQ(flipped.size(), expanded.size());
  ASSERT_EQ(flipped.size(), expandedThenFlipped.size());
  // Expand-on-flip must equal expand-then-flip exactly, and must differ from the unflipped
  // expansion, which shows the flip changed the elements.
  EXPECT_EQ(std::memcmp(flipped.data(), expandedThenFlipped.data(), flipped.size() * sizeof(TPlnRec)), 0);
  EXPECT_NE(std::memcmp(flipped.data(), expanded.data(), flipped.size() * sizeof(TPlnRec)), 0);
  // Index 0 is skipped; every other record must be a separate element, not a figure.
  for (std::size_t i = 1; i < flipped.size(); ++i) {
    EXPECT_NE(flipped[i].Task, dtUndefined) << i;
  }
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

}  // namespace
}  // namespace plandera::test
