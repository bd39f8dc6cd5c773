// The view commands of the main window on a real plan: the drawing-area size, the fits, moving
// the plan to the upper left, magnification, Convert Dimensions, the navigation mode, the cross
// hairs and the Layers menu.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QAction>
#include <QTest>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <fstream>

#include "MainWindowFixture.h"
#include "app/dialogs/DrawingSizeForm.h"
#include "app/view/PlanImageWidget.h"
#include "app/panels/HelpPages.h"
#include "core/elements/Rectangle.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlnRec.h"
#include "core/settings/SettingsFile.h"

namespace plandera::test {
namespace {

// Every test starts with the window built and a new, empty plan loaded. The ASSERT in SetUp stops
// the test early if no plan loads.
class ViewCommands : public ::testing::Test, public MainWindowFixture {
 protected:
  void SetUp() override {
    MakeForm();
    NewPlan();
    ASSERT_TRUE(form().state().planLoaded());
  }
  AppState& s() { return form().state(); }
  TRecs& plan() { return s().plans.Current(); }
  // Builds a line record directly in plan units, not pixels, and appends it without going through
  // the line tool. The layer name matches the default layer of a new plan.
  void AddLine(int x1, int y1, int x2, int y2) {
    TPlnRec rec = BlankRecord();
    rec.Task = dtLine;
    rec.Kind = 1;
    rec.BegPt = {x1, y1};
    rec.EndPt = {x2, y2};
    rec.ln.width = 1;
    rec.ln.Mode = 4;
    rec.Layer.Lname.SetBytes("Base Layer");
    plan().Append(std::make_unique<TRecObj>(rec));
  }
  // A missing label gives an empty string, so a comparison fails instead of dereferencing null.
  QString LabelText(const char* name) {
    auto* label = form().findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QString();
  }
  // The current drawing area's position in the view table, or -1 when the area is not in the
  // table.
  int AreaIndex() { return s().view.Table.IndexOf(s().view.DrawingArea).value_or(-1); }
};

TEST_F(ViewCommands, PlusAndMinusStepThroughTheTableAndTheMinusStopsAtTheFirstEntry) {
  const int start = AreaIndex();
  // The start must be at least 1 so that a decrease step exists below it.
  ASSERT_GE(start, 1);
  EXPECT_EQ(LabelText("lblSize"), QStringLiteral("100' x 100'"));
  // Modified is cleared first, so the check below proves that changing the area sets it.
  plan().Modified = false;
  Trigger("IncreaseDrawingArea1");
  EXPECT_EQ(AreaIndex(), start + 1);
  EXPECT_EQ(plan().DrawArea, s().view.DrawingArea);
  // The zoom-out value is the entry one step above the new area. For example, starting at index 3
  // moves the area to 4 and takes the zoom-out value from entry 5.
  EXPECT_EQ(plan().ZoomOut, s().view.Table.Entry(start + 2).Value);
  EXPECT_TRUE(plan().Modified);
  EXPECT_EQ(LabelText("lblSize"), QString::fromStdString(s().view.Table.SizeText(start + 1)));
  // start + 3 presses are two more than the start + 1 needed to reach entry 0, so the extra
  // presses show that the minus button stops at the first entry.
  for (int i = 0; i < start + 3; ++i) {
    Trigger("DecreaseDrawingArea1");
  }
  EXPECT_EQ(AreaIndex(), 0);
  EXPECT_EQ(plan().DrawArea, s().view.Table.Entry(0).Value);
}

TEST_F(ViewCommands, FitToTheEntireAreaPicksTheSmallestAreaThatHoldsThePlan) {
  // 150 feet across at 32 units per inch: too wide for the default 100-foot area.
  AddLine(1000, 1000, 1000 + 150 * 12 * 32, 2000);
  Trigger("AdjustDrawingAreatoEntirePlan1");
  const int index = AreaIndex();
  ASSERT_GT(index, 0);
  const int width = 150 * 12 * 32 + 1000;
  // The plan spans width - 1000 = 57600 units. Dividing by the entry value, rounded to the nearest
  // whole, gives pixels, which must not exceed 1200. A value of 48 gives (57600 + 24) / 48 = 1200
  // and fits; a value of 32 gives 1800 and does not. The chosen entry must fit while the one below
  // it must not.
  auto fits = [&](int value) { return (width - 1000 + value / 2) / value <= 1200; };
  EXPECT_TRUE(fits(s().view.Table.Entry(index).Value));
  EXPECT_FALSE(fits(s().view.Table.Entry(index - 1).Value));
  EXPECT_EQ(s().view.Zoom, s().view.ZoomOut);  // the fits end in the zoom-out view
  EXPECT_EQ(plan().DrawArea, s().view.DrawingArea);
}

TEST_F(ViewCommands, MoveToUpperLeftPutsThePlansCornerAtTheRulerZeros) {
  AddLine(20000, 30000, 25000, 30000);
  Trigger("MovetoUpperLeft1");
  const TPlnRec moved = plan().ElementCopy(0);
  const int zoom = s().view.Zoom;
  // The ruler zero, in inches, is turned into plan units and then truncated to a multiple of the
  // zoom by dividing and multiplying. For example, 3 inches at 32 units per inch and zoom 20 gives
  // 96 / 20 * 20 = 80. The top ruler gives X and the left ruler gives Y.
  const int x = s().view.Rulers.DerivedTop * s().units.unitsPerInch() / zoom * zoom;
  const int y = s().view.Rulers.DerivedLeft * s().units.unitsPerInch() / zoom * zoom;
  EXPECT_EQ(moved.BegPt.X.value(), x);
  EXPECT_EQ(moved.BegPt.Y.value(), y);
  // The move shifts the line without changing its 5000-unit length.
  EXPECT_EQ(moved.EndPt.X.value() - moved.BegPt.X.value(), 5000);
  EXPECT_TRUE(plan().Modified);
}

TEST_F(ViewCommands, MagnifyEnlargesTheClickedAreaAndASecondPressCancelsIt) {
  const int zoom = s().view.Zoom;
  Trigger("MagnifyCMD");
  EXPECT_EQ(form().promptText(), QStringLiteral("Click a corner of the area to be enlarged.  Esc to quit"));
  EXPECT_EQ(form().action(QStringLiteral("MagnifyCMD"))->toolTip(), QStringLiteral("Cancel magnification"));
  // Drags a rectangle from (100, 100) to (160, 140) as the area to enlarge.
  Click({100, 100});
  Move({160, 140});
  Click({160, 140});
  EXPECT_TRUE(s().view.Magnify.Magnified);
  // A smaller zoom means fewer plan units per pixel, so the view is enlarged.
  EXPECT_LT(s().view.Zoom, zoom);
  // The origin is the clicked corner scaled by the zoom ratio. Going from zoom 32 to 16 puts (100,
  // 100) at (200, 200).
  EXPECT_EQ(s().view.Origin, (PixelPoint{100 * zoom / s().view.Zoom, 100 * zoom / s().view.Zoom}));
  // Emitting aboutToShow runs the menu's update handler without opening the menu, which refreshes
  // the action's text.
  form().findChild<QMenu*>(QStringLiteral("Tools1"))->aboutToShow();
  EXPECT_EQ(form().action(QStringLiteral("MagnifyArea1"))->text(), QStringLiteral("&Cancel Magnification"));
  EXPECT_EQ(plan().Count(), 0);  // the clicks drew nothing

  // Pressing the tool again cancels the magnification and restores the earlier zoom and a zero
  // origin.
  Trigger("MagnifyCMD");
  EXPECT_FALSE(s().view.Magnify.Magnified);
  EXPECT_EQ(s().view.Zoom, zoom);
  EXPECT_EQ(s().view.Origin, (PixelPoint{}));
  EXPECT_EQ(form().action(QStringLiteral("MagnifyCMD"))->toolTip(), QStringLiteral("Magnify area"));
}

TEST_F(ViewCommands, ConvertDimensionsAndNavigationModeToggle) {
  Trigger("ConvertDims1");
  EXPECT_TRUE(s().units.ConvertDimensions);
  EXPECT_TRUE(form().action(QStringLiteral("ConvertDims1"))->isChecked());
  Trigger("ConvertDims1");
  EXPECT_FALSE(s().units.ConvertDimensions);

  Trigger("NavigatebyDragging1");
  EXPECT_TRUE(s().settings.General.NavigateWithViewport);
  EXPECT_FALSE(form().findChild<QWidget*>(QStringLiteral("pnlScrNav"))->isHidden());
  // The flag is cleared in a copy and the settings file is read back into it. Getting true again
  // proves the toggle wrote the file.
  TSettings reread = s().settings;
  reread.General.NavigateWithViewport = false;
  s().settingsFile.ReadAll(reread);
  EXPECT_TRUE(reread.General.NavigateWithViewport);  // saved at once
  // The zoom-box mode hides the panel that the dragging mode showed.
  Trigger("NavigatewithZoombox1");
  EXPECT_TRUE(form().findChild<QWidget*>(QStringLiteral("pnlScrNav"))->isHidden());
}

TEST_F(ViewCommands, CrossHairsFollowThePointerUntilSwitchedOff) {
  // A reference, so every later pixel check sees the bitmap as it is redrawn.
  const QImage& bitmap = s().bitmap;
  const QRgb white = qRgb(255, 255, 255);
  ASSERT_TRUE(s().hairs.UseCrossHairs);
  Move({300, 300});
  EXPECT_TRUE(LabelText("XMatrix").startsWith(QStringLiteral(" X = "))) << LabelText("XMatrix").toStdString();
  EXPECT_NE(bitmap.pixel(300, 250), white);  // the upper segment, outside the 20-pixel gap
  EXPECT_EQ(bitmap.pixel(300, 290), white);  // inside the gap
  // After moving the pointer, the vertical hair at x 300 must be gone and a new one must be at x
  // 400.
  Move({400, 320});
  EXPECT_EQ(bitmap.pixel(300, 250), white);  // the old hairs were erased
  EXPECT_NE(bitmap.pixel(400, 250), white);

  // Switching the hairs off changes both the live state and the stored setting.
  Trigger("CrossHairs1");
  EXPECT_FALSE(s().hairs.UseCrossHairs);
  EXPECT_FALSE(s().settings.General.UseCrossHairs);
  EXPECT_EQ(bitmap.pixel(400, 250), white);  // switching off redraws the plan
  Move({300, 300});
  EXPECT_EQ(bitmap.pixel(300, 250), white);
}

TEST_F(ViewCommands, StatusBarClicksSwitchModeStepTheAreaAndTheSpeed) {
  const int start = AreaIndex();
  form().findChild<QAbstractButton*>(QStringLiteral("IncPlnSizeCMD"))->click();
  EXPECT_EQ(AreaIndex(), start + 1);
  form().findChild<QAbstractButton*>(QStringLiteral("DecPlnSizeCMD"))->click();
  EXPECT_EQ(AreaIndex(), start);

  // The step must rise by one, and the speed label's text must change with it.
  const int step = s().view.CursorStep;
  const QString speed = LabelText("lblSpeed");
  form().findChild<QAbstractButton*>(QStringLiteral("IncSpeedCMD"))->click();
  EXPECT_EQ(s().view.CursorStep, step + 1);
  EXPECT_NE(LabelText("lblSpeed"), speed);

  prompter.QueueAnswer(Answer::Yes);  // "Switching Measurement Modes"
  // A click on the mode panel asks before switching. The queued Yes lets the switch go ahead to
  // metric.
  QTest::mouseClick(form().findChild<QWidget*>(QStringLiteral("pnlMode")), Qt::LeftButton);
  EXPECT_TRUE(s().units.metric());
  EXPECT_EQ(LabelText("lblMode"), QStringLiteral("Metric Mode"));
}

TEST_F(ViewCommands, LineStyleBarSpacebarAndColourButtonSetTheDrawingPen) {
  QWidget* bar = form().findChild<QWidget*>(QStringLiteral("imgLineStyle"));
  ASSERT_NE(bar, nullptr);
  // Clicks the bar at x 100, halfway down. That position picks style 1 and a drawing pen 3 wide.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(100, bar->height() / 2));
  EXPECT_EQ(s().lineStyle, 1);
  ASSERT_TRUE(s().render.DrawingPen.has_value());
  EXPECT_EQ(s().render.DrawingPen->width, 3);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(68, bar->height() / 2));  // a gap keeps the style
  EXPECT_EQ(s().lineStyle, 1);
  // With no tool active, Space moves to the next line style.
  QTest::keyClick(&form(), Qt::Key_Space);
  EXPECT_EQ(s().lineStyle, 2);

  // Stands in for the colour dialog. The value returned becomes both the stored line colour and
  // the pen colour; -1 means nothing was chosen.
  form().chooseColour = [] { return 0x0000FF; };
  form().findChild<QAbstractButton*>(QStringLiteral("LineColorCMD"))->click();
  EXPECT_EQ(s().settings.Drawing.LineColor, 0x0000FF);
  EXPECT_EQ(s().render.DrawingPen->color, 0x0000FFu);
  form().chooseColour = [] { return -1; };  // nothing chosen: the colour stays
  form().findChild<QAbstractButton*>(QStringLiteral("LineColorCMD"))->click();
  EXPECT_EQ(s().settings.Drawing.LineColor, 0x0000FF);
}

TEST_F(ViewCommands, DeleteHiddenElementsRemovesWhatAHideElementCovers) {
  AddLine(1000, 1000, 2000, 2000);  // covered by the hide element below
  AddLine(9000, 1000, 9500, 1000);  // outside it
  // The hide element covers plan units 0 to 5000 in both directions, so the first line lies inside
  // it and the second does not.
  TPlnRec hide = BlankRecord();
  hide.Task = dtHide;
  hide.Kind = 1;
  hide.BegPt = {0, 0};
  hide.EndPt = {5000, 5000};
  SetRectangleCorners(hide);
  hide.Layer.Lname.SetBytes("Base Layer");
  plan().Append(std::make_unique<TRecObj>(hide));
  // Cleared so that the check below proves the deletion set Modified.
  plan().Modified = false;
  prompter.QueueAnswer(Answer::Yes);  // "Hidden Elements": delete it?
  Trigger("DeleteHiddenElements1");
  EXPECT_EQ(prompter.last().heading, "Hidden Elements");
  // The covered line is gone. The outside line, now at index 0, and the hide element remain.
  ASSERT_EQ(plan().Count(), 2);
  EXPECT_EQ(plan().ElementCopy(0).BegPt.X.value(), 9000);
  EXPECT_TRUE(plan().Modified);
  EXPECT_EQ(form().countText(), QStringLiteral("2 elements"));
  EXPECT_TRUE(form().findChild<QWidget*>(QStringLiteral("pnlWarning"))->isHidden());

  // The hide element now covers nothing, so the second command removes it and leaves only the
  // outside line.
  plan().Modified = false;
  prompter.QueueAnswer(Answer::Yes);  // "Hide elements": the hide element covers nothing now
  Trigger("DeleteEmptyHideElements1");
  EXPECT_EQ(prompter.last().heading, "Hide elements");
  EXPECT_EQ(plan().Count(), 1);
}

TEST_F(ViewCommands, TheImageMenuClosedLeavesTheNextClickToTheTool) {
  Trigger("LineCMD");
  bool menuShown = false;
  // The right-click shows the popup and does not return while it is open. This timer records which
  // popup appeared and closes it, so that Click can return.
  QTimer::singleShot(50, [&menuShown] {
    if (QWidget* menu = QApplication::activePopupWidget()) {
      menuShown = menu->objectName() == QStringLiteral("imagePopup");
      menu->close();
    }
  });
  Click({300, 300}, Qt::RightButton);
  EXPECT_TRUE(menuShown);
  // A full line drawn after the menu closed must add exactly one element. That shows the clicks
  // reach the tool rather than the closed menu.
  Click({100, 100});
  Move({200, 100});
  Click({200, 100});
  EXPECT_EQ(plan().Count(), 1);
}

TEST_F(ViewCommands, HelpContentsOpensThePageWhenItExists) {
  Trigger("Contents1");
  EXPECT_EQ(HelpWindow(), nullptr);  // no page yet: nothing opens
  // With index.html now in the help folder, the next trigger finds it and opens the help window.
  std::ofstream(folders.HelpPagesFolder() / "index.html") << "<html><body>Help</body></html>";
  Trigger("Contents1");
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_TRUE(HelpWindow()->isVisible());
  // The help window is shared across calls, so it is closed to keep it out of later tests.
  HelpWindow()->close();
}

TEST_F(ViewCommands, HelpMenuTellsWhereTheFilesAre) {
  Trigger("PlanFileLocation1");
  EXPECT_EQ(prompter.last().heading, "Plan File Location");
  EXPECT_NE(prompter.last().text.find(folders.DataFolder().string()), std::string::npos);
  Trigger("ConfigFileLocations1");
  EXPECT_NE(prompter.last().text.find(s().settingsFile.path().string()), std::string::npos);
  Trigger("About1");
  EXPECT_NE(prompter.last().text.find(PLANDERA_VERSION), std::string::npos);
}

TEST_F(ViewCommands, LayersMenuAddsALayerAndTheCaptionNamesTheActiveOne) {
  // Two prompts are queued in the order they are asked: the layer name, then whether the new layer
  // becomes active.
  prompter.QueueInput("Walls");
  prompter.QueueAnswer(Answer::Yes);  // "Make new layer the active layer?"
  Trigger("AddaLayer1");
  EXPECT_GE(plan().Layers().IndexOfName("Walls"), 0);
  EXPECT_EQ(plan().Layers().ActiveName(), "Walls");
  EXPECT_TRUE(form().windowTitle().endsWith(QStringLiteral("Active Layer: Walls")));

  // Refreshes the Layers menu so that the rename item shows the active layer's name.
  form().findChild<QMenu*>(QStringLiteral("ShowLayerMenu1"))->aboutToShow();
  EXPECT_EQ(form().action(QStringLiteral("ChangeActiveLayerName1"))->text(),
            QStringLiteral("&Rename Active Layer    (Walls)"));
  // Adding a layer shows the layer dialog, so its toggle is checked. Triggering it again hides the
  // dialog.
  EXPECT_TRUE(form().action(QStringLiteral("ShowLayerMenu2"))->isChecked());  // adding shows the dialog
  Trigger("ShowLayerMenu2");
  EXPECT_FALSE(form().action(QStringLiteral("ShowLayerMenu2"))->isChecked());

  // With layers off the menu is hidden and its keys do nothing.
  s().settings.Layers.UseLayers = false;
  const int layers = plan().Layers().Count();
  prompter.QueueInput("Roof");
  prompter.QueueAnswer(Answer::Yes);
  // The action is triggered directly even though its menu is hidden. No layer is added, and the
  // queued answers stay unread.
  form().action(QStringLiteral("AddaLayer1"))->trigger();
  EXPECT_EQ(plan().Layers().Count(), layers);
  EXPECT_FALSE(prompter.AllAnswersUsed());  // nothing was asked
}

// The length and odometer read-outs show a slanted line's length with its sixteenths in full.
TEST_F(ViewCommands, TheReadOutsHoldALengthWithAFraction) {
  Trigger("LineCMD");
  Click({20, 20});
  // 575 by 390 pixels with Shift (no level or plumb): a length with a fraction of an inch.
  Move({595, 410}, Qt::NoButton, Qt::ShiftModifier);
  // Each read-out's text must fit its label's contents width, so nothing is clipped.
  for (const char* name : {"lblLength", "lblHoriz", "lblVert"}) {
    auto* label = form().findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
        << name << ": " << label->text().toStdString();
  }
  // The '/' shows that the fraction of an inch is written out.
  EXPECT_TRUE(LabelText("lblLength").contains(QLatin1Char('/'))) << LabelText("lblLength").toStdString();
  // The widest the odometer writes on the largest drawing area still fits.
  auto* horiz = form().findChild<QLabel*>(QStringLiteral("lblHoriz"));
  horiz->setText(QStringLiteral("Horiz:999' 11 15/16\""));
  EXPECT_LE(horiz->fontMetrics().horizontalAdvance(horiz->text()), horiz->contentsRect().width());
}

}  // namespace
}  // namespace plandera::test
