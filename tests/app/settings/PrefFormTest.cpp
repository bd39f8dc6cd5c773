/*
 * Exercises the preferences dialog against a settings object it edits as controls change and an
 * ini file in a temporary data root. The fixture starts the built-in defaults and the live
 * settings from the same values, and it counts calls of the layer, redraw and live-change
 * callbacks. Tests click radio buttons by group and index and check how values map to controls
 * (some inverted, some scaled to millimetres). They also check what Save, Cancel and Set to
 * Defaults leave in the settings and on disk. The colour and desktop commands run against the real
 * colour dialog and desktop folders rooted in the temporary directory.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "app/dialogs/ColorSelForm.h"
#include "app/dialogs/PrefForm.h"
#include "core/settings/ColourChart.h"
#include "core/units/FormatLength.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

// Reads the whole file into a string for the substring checks below.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One preferences dialog over settings in a temporary data root.
struct PrefFixture {
  // settings starts as a copy of builtIn, so a test can change settings before Open and later
  // compare against the untouched defaults. Zoom gets the same 32 or 25 as units per inch.
  explicit PrefFixture(bool metric = false) {
    builtIn = MakeBuiltInSettings({dir.path(), dir.path(), "Pat Smith"});
    settings = builtIn;
    options.DataRoot = dir.path();
    options.BuiltIn = builtIn;
    options.Units.MetricMode = metric ? 1 : 0;
    options.Units.UnitsPerInch = metric ? 25 : 32;
    options.Zoom = metric ? 25 : 32;
    options.LayersChanged = [this] { ++layersChanged; };
    options.RedrawPlan = [this] { ++redraws; };
    options.LiveChange = [this] { ++liveChanges; };
  }
  // The form writes into f.settings as its controls change, so tests read f.settings for both live
  // and saved values.
  std::unique_ptr<TPrefForm> Open() {
    auto form = std::make_unique<TPrefForm>(settings, file, prompter, options);
    form->show();
    return form;
  }
  std::string Ini() const { return FileText(file.path()); }

  test::TempDir dir;
  SettingsFile file{dir / "plandera.ini"};
  test::ScriptedPrompter prompter;
  TSettings builtIn;
  TSettings settings;
  PrefFormOptions options;
  int layersChanged = 0;
  int redraws = 0;
  int liveChanges = 0;
};

// Returns the button at index among the group's radio buttons, in findChildren order, or null when
// the group has fewer. A missing group is recorded as a failure.
QRadioButton* Item(QWidget& form, const char* group, int index) {
  auto* box = form.findChild<QGroupBox*>(group);
  EXPECT_NE(box, nullptr) << group;
  if (box == nullptr) {
    return nullptr;
  }
  auto buttons = box->findChildren<QRadioButton*>();
  return index < buttons.size() ? buttons[index] : nullptr;
}

// The ASSERT inside this void helper ends only the helper, not the calling test.
void Click(QWidget& form, const char* name) {
  auto* button = form.findChild<QAbstractButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

TEST(PrefForm, OpensOnGeneralWithEveryPageAndTheCurrentValues) {
  PrefFixture f;
  f.settings.General.SelectionMode = 1;
  f.settings.General.ShowMMDesignations = false;
  f.settings.Drawing.DefaultDrawingTool = kToolSelectGroup;
  f.settings.DrawingCursor = kCursorIBeam;
  f.settings.Drawing.DoorsOpen90Degrees = false;
  f.settings.Windows.Thickness = 3;
  auto form = f.Open();
  EXPECT_EQ(form->windowTitle(), " Preferences ");
  QStringList titles;
  for (int i = 0; i < form->pages()->count(); ++i) {
    titles << form->pages()->tabText(i);
  }
  EXPECT_EQ(titles, QStringList({"General", "Dimensions", "Snap Grid", "Walls", "Directories", "Printing",
                                 "Start up", "Drawing", "Doors", "Zooming", "Navigation", "Windows", "Layers",
                                 "Images", "Configure", "Figures"}));
  EXPECT_EQ(form->pages()->currentIndex(), 0);
  // Each stored value selects the button or row at the same index, except where noted:
  // DoorsOpen90Degrees false shows as the second button, and ShowMMDesignations false shows its
  // box checked.
  EXPECT_TRUE(Item(*form, "rgSelectionMode", 1)->isChecked());
  EXPECT_TRUE(Item(*form, "rgDefaultTool", 3)->isChecked());
  EXPECT_TRUE(Item(*form, "rgRightAngleDoors", 1)->isChecked());  // shown inverted
  // A window thickness of 3 selects the third button, captioned "6 inches".
  EXPECT_TRUE(Item(*form, "rgWinThickness", 2)->isChecked());
  EXPECT_EQ(Item(*form, "rgWinThickness", 2)->text(), "6 inches");
  EXPECT_TRUE(form->findChild<QCheckBox*>("cbShowMMDesignations")->isChecked());  // "Numbers Only"
  EXPECT_EQ(form->findChild<QListWidget*>("lbCursors")->currentRow(), 3);
  EXPECT_EQ(form->findChild<QLineEdit*>("edUserName")->text(), "Pat Smith");
  EXPECT_EQ(form->findChild<QGroupBox*>("gbIcons")->title(), " Create Plandera Icons for Easier Access");
}

TEST(PrefForm, MetricWallThicknessIsShownInMillimetresAndAppliesAtOnce) {
  PrefFixture f(true);
  f.settings.Walls.Thickness = 8;
  auto form = f.Open();
  auto* thickness = form->findChild<QSpinBox*>("spWallThickness");
  ASSERT_NE(thickness, nullptr);
  // Metric mode shows wall thickness in millimetres at 25 per stored unit: 8 becomes 200, the step
  // is 25 and the maximum is 2500.
  EXPECT_EQ(thickness->value(), 200);
  EXPECT_EQ(thickness->singleStep(), 25);
  EXPECT_EQ(thickness->maximum(), 2500);
  // 160 / 25 = 6.4 is stored as 6 at once, and LiveChange is called before any Save.
  thickness->setValue(160);
  EXPECT_EQ(f.settings.Walls.Thickness, 6);  // live
  EXPECT_GT(f.liveChanges, 0);
  EXPECT_EQ(Item(*form, "rgWinThickness", 0)->text(), " 50 mm");

  // Cancel restores the value the form opened with and writes no ini file.
  Click(*form, "CancelCMD");
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_EQ(f.settings.Walls.Thickness, 8);
  EXPECT_FALSE(std::filesystem::exists(f.file.path()));

  f.settings.Walls.Thickness = 6;
  auto again = f.Open();
  // A new form shows the stored 6 as 6 × 25 = 150.
  EXPECT_EQ(again->findChild<QSpinBox*>("spWallThickness")->value(), 150);
}

TEST(PrefForm, SaveWritesChangedGroupsAndTheAlwaysWrittenOnes) {
  PrefFixture f;
  auto form = f.Open();
  Item(*form, "rgStartupStrategy", 1)->click();
  form->findChild<QCheckBox*>("cbCrossHairs")->click();
  Item(*form, "rgMoveViewMethod", 0)->click();
  // Save accepts, applies the three changes and asks for exactly one plan redraw.
  Click(*form, "SaveCMD");
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(f.settings.General.LoadOnStartup, 1);
  EXPECT_FALSE(f.settings.General.UseCrossHairs);
  EXPECT_EQ(f.settings.General.MoveView, 0);
  EXPECT_EQ(f.redraws, 1);

  // The ini holds the changed keys, the groups that Save writes every time, and the door dimension
  // font size.
  std::string ini = f.Ini();
  for (const char* expected :
       {"Load on Startup=1\n", "Use Cross Hairs=0\n", "Move View=0\n", "[WALL SETTINGS]", "[WINDOW SETTINGS]",
        "[SNAP GRID SETTINGS]", "[DIMENSIONS]", "[CURSORS]", "Door Dim Font Size=6\n"}) {
    EXPECT_NE(ini.find(expected), std::string::npos) << expected;
  }
  // Untouched single keys and groups are left out.
  for (const char* absent :
       {"Black and White", "Use Layers", "Compress Plans", "Preferred Speed", "Last Plan Name"}) {
    EXPECT_EQ(ini.find(absent), std::string::npos) << absent;
  }
  // Reading the file over the built-in defaults reproduces the edited settings, so every change
  // needed is in the file.
  TSettings read = f.builtIn;
  f.file.ReadAll(read);
  EXPECT_EQ(read, f.settings);
}

TEST(PrefForm, TurningLayersOffAsksFirst) {
  const char* heading = "You have turned off layers";
  const char* text =
      "You have turned off the Layers feature.\r\nYou should quit and re-start Plandera to assure that all "
      "layer "
      "settings are returned to the default.\r\n\r\nPress YES to continue\r\nPress CANCEL if you do NOT want "
      "to "
      "turn off the Layer feature.";
  {
    PrefFixture f;
    auto form = f.Open();
    // Clicking cbUseLayers turns layers off, and Save then asks with Yes/Cancel before applying
    // that.
    form->findChild<QCheckBox*>("cbUseLayers")->click();
    // Cancel keeps layers on and leaves LayersChanged uncalled, after a single prompt.
    f.prompter.QueueAnswer(Answer::Cancel);
    Click(*form, "SaveCMD");
    ASSERT_EQ(f.prompter.shown().size(), 1u);
    EXPECT_EQ(f.prompter.last().heading, heading);
    EXPECT_EQ(f.prompter.last().text, text);
    EXPECT_EQ(f.prompter.last().buttons, Buttons::YesCancel);
    EXPECT_TRUE(f.settings.Layers.UseLayers);
    EXPECT_EQ(f.layersChanged, 0);
  }
  {
    PrefFixture f;
    auto form = f.Open();
    form->findChild<QCheckBox*>("cbUseLayers")->click();
    // Yes applies the change, calls LayersChanged once and writes the key as 0.
    f.prompter.QueueAnswer(Answer::Yes);
    Click(*form, "SaveCMD");
    EXPECT_FALSE(f.settings.Layers.UseLayers);
    EXPECT_EQ(f.layersChanged, 1);
    EXPECT_NE(f.Ini().find("Use Layers=0\n"), std::string::npos);
  }
}

TEST(PrefForm, TheDimensionSampleFollowsTheChosenStyle) {
  PrefFixture f;
  auto form = f.Open();
  auto* sample = form->findChild<QLabel*>("lblDimFont");
  ASSERT_NE(sample, nullptr);
  DrawingUnits units;
  // The sample is the formatted 3200-unit length padded with a space on each side. It is redrawn
  // in the new style whenever the style changes.
  EXPECT_EQ(sample->text().toStdString(), " " + FormatLength(units, 3200, 0, 0) + " ");
  Item(*form, "rgUSA", 2)->click();
  EXPECT_EQ(sample->text().toStdString(), " " + FormatLength(units, 3200, 2, 0) + " ");
  EXPECT_EQ(f.settings.Dimensions.UsaDimType, 2);  // live
  form->findChild<QSpinBox*>("spSize")->setValue(14);
  form->findChild<QCheckBox*>("cbBold")->click();
  EXPECT_EQ(sample->font().pointSize(), 14);
  EXPECT_TRUE(sample->font().bold());
  // Option 2 clears both the in-line and the above-line flags; option 1 sets both.
  Item(*form, "rgVerticalInLine", 2)->click();
  EXPECT_FALSE(f.settings.Dimensions.InlineVerticalText);
  EXPECT_FALSE(f.settings.Dimensions.AboveLineText);
  Item(*form, "rgVerticalInLine", 1)->click();
  EXPECT_TRUE(f.settings.Dimensions.InlineVerticalText);
  EXPECT_TRUE(f.settings.Dimensions.AboveLineText);
  // Rejecting restores the whole dimensions group, although each change had been applied live.
  form->reject();
  EXPECT_EQ(f.settings.Dimensions, f.builtIn.Dimensions);
}

TEST(PrefForm, AColourButtonOpensTheColourDialogAndTakesTheChosenColour) {
  PrefFixture f;
  f.options.ChooseColour = {};  // the real colour selection dialog
  auto form = f.Open();
  ColourChart chart;
  const ChartCell& cell = chart.cells()[100];
  // grid->click() below blocks in the colour dialog's modal loop. A zero-delay timer fires inside
  // that loop, finds the dialog as the active modal widget and clicks inside cell 100.
  QTimer::singleShot(0, [&cell] {
    auto* dialog = qobject_cast<TColorSelForm*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->chart(), Qt::LeftButton, {}, QPoint(cell.Rect.Left + 5, cell.Rect.Top + 5));
  });
  auto* grid = form->findChild<ColorButton*>("GridColorCMD");
  ASSERT_NE(grid, nullptr);
  grid->click();
  EXPECT_EQ(grid->colour(), cell.Colour);
  // The chosen colour reaches both the button and the form's edited copy.
  EXPECT_EQ(form->edited().SnapGrid.Color, cell.Colour);
  Click(*form, "SaveCMD");
  // Saving writes the colour as a decimal Color key and records the cell's text in edLstCol.Dat
  // under the data root.
  EXPECT_NE(f.Ini().find("Color=" + std::to_string(cell.Colour) + "\n"), std::string::npos);
  EXPECT_NE(FileText(f.dir / "edLstCol.Dat").find(cell.Text), std::string::npos);
}

TEST(PrefForm, SetToDefaultsDeletesTheFileAndShowsTheOriginalValues) {
  PrefFixture f;
  f.settings.Walls.Thickness = 12;
  f.settings.DrawingCursor = kCursorArrow;
  // Writing a walls group of 12 makes the ini file exist before the defaults command removes it.
  ASSERT_TRUE(f.file.WriteGroup(f.settings, SettingsGroup::Walls));
  auto form = f.Open();
  f.prompter.QueueAnswer(Answer::Yes);
  // After Yes the file is deleted, and both settings and controls return to the built-in values:
  // walls 6, and the cross pointer in row 0.
  Click(*form, "SetToDefaultsCMD");
  EXPECT_FALSE(std::filesystem::exists(f.file.path()));
  EXPECT_EQ(f.settings.Walls.Thickness, 6);
  EXPECT_EQ(f.settings.DrawingCursor, kCursorCrossPointer);
  EXPECT_EQ(form->findChild<QSpinBox*>("spWallThickness")->value(), 6);
  EXPECT_EQ(form->findChild<QListWidget*>("lbCursors")->currentRow(), 0);
  EXPECT_EQ(f.prompter.last().heading, "Re-start");
}

TEST(PrefForm, StartUpPageCommandsUseTheDesktopFolders) {
  PrefFixture f;
  // Every command the desktop integration tries to run returns no result, so only files are
  // written and no outside helper runs.
  struct NoHelpers : CommandRunner {
    std::optional<CommandResult> Run(const std::string&, const std::vector<std::string>&) override {
      return std::nullopt;
    }
  } runner;
  DesktopIntegration desktop(DesktopPlacesFor(f.dir.path(), f.dir / "share", f.dir / "config", {}),
                             "/opt/plandera/plandera", runner);
  f.options.Desktop = &desktop;
  auto form = f.Open();
  auto* where = form->findChild<QGroupBox*>("rgCreateWhere");
  where->findChildren<QRadioButton*>()[1]->click();
  Click(*form, "CreateCMD");
  EXPECT_TRUE(std::filesystem::exists(f.dir / "share" / "applications" / "plandera.desktop"));
  EXPECT_EQ(f.prompter.last().text, "Icon created in the Start Menu");
  Click(*form, "AssociateCMD");
  EXPECT_EQ(f.prompter.last().heading, "Plans associated");
  EXPECT_TRUE(std::filesystem::exists(f.dir / "share" / "mime" / "packages" / "plandera.xml"));
}

}  // namespace
}  // namespace plandera
