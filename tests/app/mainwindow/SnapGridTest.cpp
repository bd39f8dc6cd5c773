// The snap grid in the main window: the View menu's "Snap &Grid" items, the status bar's snap
// panel, snapped drawing, the grid on the bitmap, the "." key, "Mark Element Points" and the
// "Snap Grid Settings" dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "MainWindowFixture.h"
#include "app/dialogs/SnapSettingsForm.h"
#include "app/panels/SnapPanel.h"
#include "app/view/PlanImageWidget.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlnRec.h"
#include "core/units/FormatLength.h"

namespace plandera::test {
namespace {

// Pixel value, with the alpha byte masked off as Pixel() does, that the tests expect wherever a
// grid line is drawn; 0xFFFFFF is expected where no grid lies.
constexpr QRgb kGridGrey = 0xC0C0C0;

// Builds a main window with a fresh plan for every test, so each starts with snap off, a 12"
// spacing and zoom 32; the pixel coordinates and the ×32 conversions below all depend on that
// zoom.
class SnapGrid : public ::testing::Test, public MainWindowFixture {
 protected:
  // The ASSERTs stop the test at once if no plan loaded or the zoom differs, because every
  // expected point below would then be wrong.
  void SetUp() override {
    MakeForm();
    NewPlan();
    ASSERT_TRUE(form().state().planLoaded());
    ASSERT_EQ(s().view.Zoom, 32);
  }
  AppState& s() { return form().state(); }
  TRecs& plan() { return s().plans.Current(); }
  SnapPanel* panel() { return form().findChild<SnapPanel*>(QStringLiteral("pnlSnap")); }
  // Drops the alpha byte so comparisons with kGridGrey and white ignore transparency.
  QRgb Pixel(int x, int y) { return s().bitmap.pixel(x, y) & 0xFFFFFF; }
  // Proves a change reached the settings file. It copies the settings in memory, resets only the
  // snap grid part to its defaults and then reads the file over that copy. Any field that was
  // never written comes back as its default instead of the value held in memory.
  SnapGridSettings Reread() {
    TSettings reread = s().settings;
    reread.SnapGrid = SnapGridSettings{};
    s().settingsFile.ReadAll(reread);
    return reread.SnapGrid;
  }
  // Takes pixel coordinates and stores plan units at the fixture's zoom of 32; for example,
  // (100,100)-(200,180) becomes (3200,3200)-(6400,5760). The record goes on the Base Layer and is
  // appended straight to the current plan.
  void AddRectangle(int x1, int y1, int x2, int y2) {
    TPlnRec rec = BlankRecord();
    rec.Task = dtRectangle;
    rec.BegPt = {x1 * 32, y1 * 32};
    rec.EndPt = {x2 * 32, y2 * 32};
    rec.ln.Mode = 4;
    rec.Layer.Lname.SetBytes("Base Layer");
    plan().Append(std::make_unique<TRecObj>(rec));
  }
};

// Each Snap Grid item must sit in that menu with its caption, shortcut and checkability, and must
// not appear among the pending (unbuilt) commands.
TEST_F(SnapGrid, MenuItemsCarryTheirNamesCaptionsAndShortcuts) {
  auto* menu = form().findChild<QMenu*>(QStringLiteral("SnapGrid1"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("Snap &Grid"));
  struct Item {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool checkable;
  };
  // An empty QKeySequence means that item has no shortcut.
  const Item items[] = {
      {"SnapOn1", "Snap &On", QKeySequence(Qt::Key_F8), true},
      {"GridVisibleIndependentofSnapOnOff1", "Grid &Visible  (Independent of Snap On/Off)",
       QKeySequence(Qt::CTRL | Qt::Key_F8), true},
      {"SnapSettingsAdjustment1", "Snap Settings &Adjustment", QKeySequence(), false},
      {"MarkElementPoints1", "Mark Element Points", QKeySequence(), true},
  };
  for (const Item& item : items) {
    QAction* action = form().action(QString::fromLatin1(item.name));
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_TRUE(menu->actions().contains(action)) << item.name;
    EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
    EXPECT_EQ(action->shortcut(), item.shortcut) << item.name;
    EXPECT_EQ(action->isCheckable(), item.checkable) << item.name;
    EXPECT_FALSE(form().pendingItems().contains(QString::fromLatin1(item.name)));
  }
}

// Starting state: the label is black and reads "Snap Off", the distance is 12" and the bitmap has
// no grid at (0,0).
TEST_F(SnapGrid, SnapOnShowsTheGridLabelsAndChecksAndIsSavedAtOnce) {
  EXPECT_EQ(panel()->snapText(), QStringLiteral("Snap Off"));
  EXPECT_EQ(panel()->snapColour(), QColor(Qt::black));
  EXPECT_EQ(panel()->distanceText(), QStringLiteral("12\""));
  EXPECT_EQ(Pixel(0, 0), 0xFFFFFFu);

  // Turning snap on also makes the grid visible, checks both menu items, turns the label red and
  // draws the grid. (0,0) and (24,0) are expected on a grid line and (6,6) between lines.
  Trigger("SnapOn1");
  EXPECT_TRUE(s().settings.SnapGrid.GridOn);
  EXPECT_TRUE(s().settings.SnapGrid.Visible);
  EXPECT_EQ(panel()->snapText(), QStringLiteral("Snap On"));
  EXPECT_EQ(panel()->snapColour(), QColor(Qt::red));
  EXPECT_TRUE(form().action(QStringLiteral("SnapOn1"))->isChecked());
  EXPECT_TRUE(form().action(QStringLiteral("GridVisibleIndependentofSnapOnOff1"))->isChecked());
  EXPECT_EQ(Pixel(0, 0), kGridGrey);
  EXPECT_EQ(Pixel(24, 0), kGridGrey);
  EXPECT_EQ(Pixel(6, 6), 0xFFFFFFu);
  // Reread shows the toggle was written to the settings file at once, with no separate save.
  SnapGridSettings saved = Reread();
  EXPECT_TRUE(saved.GridOn);
  EXPECT_TRUE(saved.Visible);

  // The grid alone goes; snapping stays.
  Trigger("GridVisibleIndependentofSnapOnOff1");
  EXPECT_TRUE(s().settings.SnapGrid.GridOn);
  EXPECT_FALSE(s().settings.SnapGrid.Visible);
  EXPECT_EQ(Pixel(0, 0), 0xFFFFFFu);
  EXPECT_FALSE(Reread().Visible);

  // A click on lblSnapOn toggles like the menu: off, and the grid with it.
  Trigger("GridVisibleIndependentofSnapOnOff1");
  // toggleRequested is the panel's signal for a click on its snap label. Snap was on with the grid
  // shown again, so the click turns both off and saves that.
  emit panel()->toggleRequested();
  EXPECT_FALSE(s().settings.SnapGrid.GridOn);
  EXPECT_FALSE(s().settings.SnapGrid.Visible);
  EXPECT_EQ(panel()->snapText(), QStringLiteral("Snap Off"));
  EXPECT_FALSE(form().action(QStringLiteral("SnapOn1"))->isChecked());
  EXPECT_FALSE(Reread().GridOn);
}

// Clicks snap to the nearest grid point. The expected values fit a 12-pixel step with exact halves
// going up: (17,18) becomes (12,24) and (41,30) becomes (36,36). Each is then stored ×32 in plan
// units.
TEST_F(SnapGrid, DrawingToolsGetSnappedPoints) {
  Trigger("SnapOn1");
  Trigger("LineCMD");
  Click({17, 18});
  Move({41, 30});
  Click({41, 30});
  ASSERT_EQ(plan().Count(), 1);
  const TPlnRec line = plan().ElementCopy(0);
  EXPECT_EQ(line.BegPt, (TPoint32{12 * 32, 24 * 32}));
  EXPECT_EQ(line.EndPt, (TPoint32{36 * 32, 36 * 32}));
}

// In metric mode the panel converts the snap spacing from pixels to plan units (pixels × zoom) and
// formats it with FormatLength, so each expectation is rebuilt the same way.
TEST_F(SnapGrid, DistanceLabelFollowsTheModeAndShowsAutomaticSpacingInForce) {
  // Switching to metric asks a question first; the queued Yes lets the switch go ahead.
  prompter.QueueAnswer(Answer::Yes);
  Trigger("MetricDrawingMode1");
  ASSERT_TRUE(s().units.metric());
  const int zoom = s().view.Zoom;
  auto shows = [&](int pixels) {
    EXPECT_EQ(panel()->distanceText().toStdString(),
              FormatLength(s().units, static_cast<std::int64_t>(pixels) * zoom, 1, 2));
  };
  shows(10);
  // runSnapSettings stands in for the dialog: the lambda edits the record it is given, and
  // returning true acts like Accept.
  form().runSnapSettings = [](SnapGridSettings& grid) {
    grid.MetricDistance = 26;
    return true;
  };
  Trigger("SnapSettingsAdjustment1");
  shows(26);
  form().runSnapSettings = [](SnapGridSettings& grid) {
    grid.AutoSpacing = true;
    return true;
  };
  Trigger("SnapSettingsAdjustment1");
  EXPECT_TRUE(Reread().AutoSpacing);
  // Automatic spacing picks its own pixel step. The test only bounds it at 20 and checks that the
  // label shows that step, not the manual setting.
  ASSERT_LE(s().snap.Spacing(), 20);  // automatic, not the manual 26
  shows(s().snap.Spacing());
}

// A hide area blanks what lies under it and the grid is then drawn again on top. (24,24), a grid
// point inside the area, stays grey, while (30,30), inside the area but off the grid, is white.
TEST_F(SnapGrid, HideAreaDrawsTheGridAgainOverItself) {
  Trigger("SnapOn1");
  ASSERT_EQ(Pixel(24, 24), kGridGrey);
  Trigger("HideCMD");
  Click({10, 10});
  Move({60, 60});
  Click({60, 60});
  ASSERT_EQ(plan().Count(), 1);
  ASSERT_EQ(plan().ElementType(0), dtHide);
  EXPECT_EQ(Pixel(24, 24), kGridGrey);
  EXPECT_EQ(Pixel(30, 30), 0xFFFFFFu);
}

// First the cancel path: the lambda changes Distance but returns false, and the file must still
// hold the default 12. Then the accept path saves 24, and setting GridOn makes the label read Snap
// On.
TEST_F(SnapGrid, CancelledSettingsAreNotSavedAndTheLabelsShowTheRecord) {
  form().runSnapSettings = [](SnapGridSettings& grid) {
    grid.Distance = 24;
    return false;  // a dialog puts its copy back itself; nothing is saved either way
  };
  // settingsRequested is the panel's route to the same settings handling as the menu item.
  emit panel()->settingsRequested();
  EXPECT_EQ(Reread().Distance, 12);
  form().runSnapSettings = [](SnapGridSettings& grid) {
    grid.Distance = 24;
    grid.GridOn = true;
    return true;
  };
  Trigger("SnapSettingsAdjustment1");
  EXPECT_EQ(Reread().Distance, 24);
  EXPECT_EQ(panel()->distanceText(), QStringLiteral("24\""));
  EXPECT_EQ(panel()->snapText(), QStringLiteral("Snap On"));
}

// Turning snap on with a 2" US spacing raises it to 4 while the grid is drawn and writes 4 to the
// file; pixel (4,0) is then on the grid.
TEST_F(SnapGrid, GridDrawingRaisesASmallUsaSpacingAndSavesIt) {
  s().settings.SnapGrid.Distance = 2;
  Trigger("SnapOn1");
  EXPECT_EQ(s().settings.SnapGrid.Distance, 4);
  EXPECT_EQ(Reread().Distance, 4);
  EXPECT_EQ(Pixel(4, 0), kGridGrey);
}

// SnapToElementPointClick returns the element point near the pointer, if any. (205,95) is 5 pixels
// from the rectangle's corner (200,100) on each axis, so it snaps there. (150,150) is 50 pixels
// from the nearest corner, so it yields nullopt.
TEST_F(SnapGrid, PeriodMovesToTheElementPointNearThePointer) {
  AddRectangle(100, 100, 200, 180);
  EXPECT_EQ(form().SnapToElementPointClick({205, 95}), (PixelPoint{200, 100}));
  EXPECT_EQ(form().SnapToElementPointClick({150, 150}), std::nullopt);
}

// Each trigger flips the switch and writes it to the file straight away.
TEST_F(SnapGrid, MarkElementPointsIsASavedSwitch) {
  Trigger("MarkElementPoints1");
  EXPECT_TRUE(s().settings.SnapGrid.MarkElementPoints);
  EXPECT_TRUE(form().action(QStringLiteral("MarkElementPoints1"))->isChecked());
  EXPECT_TRUE(Reread().MarkElementPoints);
  Trigger("MarkElementPoints1");
  EXPECT_FALSE(Reread().MarkElementPoints);
}

// The dialog on its own, over a record of its own.
class SnapSettingsDialog : public ::testing::Test {
 protected:
  // The dialog edits this record in place, so the tests read it after each control change instead
  // of waiting for Accept.
  SnapGridSettings grid;
  DrawingUnits units;
};

// Cancel must restore the copy the dialog took when it opened, even after the slider and the
// toggle have changed the live record.
TEST_F(SnapSettingsDialog, StartsFromTheRecordAndCancelPutsItBack) {
  grid.GridOn = true;
  grid.Distance = 12;
  grid.MetricDistance = 10;
  const SnapGridSettings before = grid;
  TSnapSettingsForm form(grid, units, 32);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Snap Grid Settings"));
  EXPECT_TRUE(form.manualSpacing()->isChecked());
  EXPECT_EQ(form.manualSpacing()->text(), QStringLiteral("Manual Spacing"));
  EXPECT_EQ(form.automaticSpacing()->text(), QStringLiteral("Automatic Spacing"));
  // In US mode the slider runs from 0 to 36 in steps of 2 and starts at the record's Distance of
  // 12.
  EXPECT_EQ(form.gridSlider()->maximum(), 36);
  EXPECT_EQ(form.gridSlider()->singleStep(), 2);
  EXPECT_EQ(form.gridSlider()->value(), 12);
  EXPECT_TRUE(form.gridSlider()->isEnabled());
  EXPECT_EQ(form.gridCaption()->text(), QStringLiteral(" Snap Grid: 12\""));
  EXPECT_EQ(form.acceptCMD()->text(), QStringLiteral(" &Accept "));
  EXPECT_EQ(form.cancelCMD()->text(), QStringLiteral(" &Cancel "));
  EXPECT_EQ(grid, before);  // opening changes nothing

  // One slider move writes both Distance and MetricDistance and rewrites the caption.
  form.gridSlider()->setValue(24);
  EXPECT_EQ(grid.Distance, 24);
  EXPECT_EQ(grid.MetricDistance, 24);
  EXPECT_EQ(form.gridCaption()->text(), QStringLiteral(" Snap Grid: 24\""));
  // Switching the grid off disables the slider and replaces the spacing caption with "Snap Grid
  // OFF".
  form.gridToggle()->click();
  EXPECT_FALSE(grid.GridOn);
  EXPECT_EQ(form.gridCaption()->text(), QStringLiteral("Snap Grid OFF"));
  EXPECT_FALSE(form.gridSlider()->isEnabled());
  form.cancelCMD()->click();
  EXPECT_EQ(grid, before);
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

// A slider value of 0 acts the same as switching snap off. Accept keeps that state instead of
// restoring the opening copy.
TEST_F(SnapSettingsDialog, SliderAtZeroTurnsSnapOffAndAcceptKeepsIt) {
  grid.GridOn = true;
  TSnapSettingsForm form(grid, units, 32);
  form.gridSlider()->setValue(0);
  EXPECT_FALSE(grid.GridOn);
  EXPECT_EQ(grid.Distance, 0);
  EXPECT_FALSE(form.gridToggle()->isChecked());
  EXPECT_EQ(form.gridCaption()->text(), QStringLiteral("Snap Grid OFF"));
  form.acceptCMD()->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_FALSE(grid.GridOn);
  EXPECT_EQ(grid.Distance, 0);
}

// In metric mode at zoom 5 the slider reaches 100. Choosing automatic spacing disables it, so
// setValue(40) leaves MetricDistance at its default of 10.
TEST_F(SnapSettingsDialog, AutomaticSpacingDisablesTheSliderAndIgnoresIt) {
  grid.GridOn = true;
  ApplyDrawingMode(units, DrawingMode::Metric);
  TSnapSettingsForm form(grid, units, 5);
  EXPECT_EQ(form.gridSlider()->maximum(), 100);
  form.automaticSpacing()->click();
  EXPECT_TRUE(grid.AutoSpacing);
  EXPECT_FALSE(form.gridSlider()->isEnabled());
  form.gridSlider()->setValue(40);
  EXPECT_EQ(grid.MetricDistance, 10);
  EXPECT_TRUE(grid.GridOn);
  // The caption names the automatic spacing in force: 20 pixels at zoom 5.
  EXPECT_EQ(form.gridCaption()->text().toStdString(), " Snap Grid: " + FormatLength(units, 100, 1, 2));
  form.manualSpacing()->click();
  EXPECT_FALSE(grid.AutoSpacing);
  EXPECT_TRUE(form.gridSlider()->isEnabled());
}

}  // namespace
}  // namespace plandera::test
