/*
 * Tests the wall preferences dialog, the wall-dimension chooser, the message form and the wall
 * sample image. WallFormFixture opens each TWallPrefForm from one shared WallSettings, a
 * ScriptedPrompter that records each question and replays queued answers, and a colour-picker
 * lambda that returns the fixture's chosenColour, so a test sets that field before clicking a
 * colour button. Tests change controls and then read the result back through walls(). They cover
 * the caption for each target, the US and metric spin scales, cancelling the colour picker, the
 * white-fill question on close, escape, and the keys and labels of the dimension form.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "app/dialogs/MsgForm.h"
#include "app/dialogs/WallDimForm.h"
#include "app/dialogs/WallPrefForm.h"
#include "app/dialogs/WallSample.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

struct WallFormFixture {
  // The picker closure captures this, so the fixture must outlive every form it opens. The form is
  // shown so that visibility checks mean something.
  std::unique_ptr<TWallPrefForm> Open(bool metric, TWallPrefTarget target = TWallPrefTarget::Global) {
    auto form = std::make_unique<TWallPrefForm>(walls, metric, target, prompter,
                                                [this](QWidget*) { return chosenColour; });
    form->show();
    return form;
  }
  // Returns the index-th radio button inside the named group box, in child order. Both the group
  // and the index must exist.
  QRadioButton* Radio(TWallPrefForm& form, const char* group, int index) {
    return form.findChild<QGroupBox*>(group)->findChildren<QRadioButton*>().at(index);
  }

  WallSettings walls;
  test::ScriptedPrompter prompter;
  // The picker returns -1 when nothing is chosen, and the colour test shows the form then keeps
  // its current colour.
  int chosenColour = -1;
};

TEST(WallPrefForm, CaptionsTabsAndControls) {
  WallFormFixture f;
  const std::pair<TWallPrefTarget, const char*> captions[] = {
      {TWallPrefTarget::Global, " Global Wall Settings"},
      {TWallPrefTarget::SelectedWall, "Change Settings for Selected Wall"},
      {TWallPrefTarget::SelectedWalls, "Change Settings for Selected Walls"}};
  for (const auto& [target, caption] : captions) {
    // Each target gets its own title, and the global one keeps its leading space.
    EXPECT_EQ(f.Open(false, target)->windowTitle().toStdString(), caption);
  }
  auto form = f.Open(false);
  ASSERT_EQ(form->pages()->count(), 2);
  EXPECT_EQ(form->pages()->tabText(0), "Wall Settings");
  EXPECT_EQ(form->pages()->tabText(1), "Framing Spacing");
  EXPECT_EQ(form->findChild<QGroupBox*>("rgFill")->title(), "  Fill Pattern  ");
  EXPECT_EQ(form->findChild<QGroupBox*>("rgDrawCenterLine")->title(), "  Center Reference Line ");
  EXPECT_EQ(f.Radio(*form, "rgFill", 3)->text(), "Diagonal Hash");
  EXPECT_TRUE(f.Radio(*form, "rgFill", 4)->isChecked());  // framing, stored as 4
  EXPECT_EQ(f.Radio(*form, "rgDrawCenterLine", 2)->text(), "Screen only");
  for (const char* name : {"spWallThickness", "spSpacing", "spFrameThickness", "LineColorCMD", "FillcolorCMD",
                           "Image1", "CloseCMD"}) {
    EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << name;
  }
  EXPECT_EQ(form->findChild<QPushButton*>("CloseCMD")->text(), "&Close");
}

TEST(WallPrefForm, PatternsAndSpinsStoreSettingUnitsInBothModes) {
  WallFormFixture f;
  f.walls.Thickness = -6;  // a flipped wall shows its magnitude
  auto usa = f.Open(false);
  auto* thickness = usa->findChild<QSpinBox*>("spWallThickness");
  // In US mode the spin shows setting units directly: range 1 to 100, step 1.
  EXPECT_EQ(thickness->value(), 6);
  EXPECT_EQ(thickness->minimum(), 1);
  EXPECT_EQ(thickness->maximum(), 100);
  EXPECT_EQ(thickness->singleStep(), 1);
  thickness->setValue(8);
  f.Radio(*usa, "rgFill", 3)->click();
  EXPECT_EQ(usa->walls().Thickness, 8);
  // Index 3 (Diagonal Hash) stores Style 5, while index 4 (framing) is stored as 4, so radio index
  // and Style do not map one to one.
  EXPECT_EQ(usa->walls().Style, 5);

  f.walls.Thickness = 6;
  auto metric = f.Open(true);
  thickness = metric->findChild<QSpinBox*>("spWallThickness");
  // Metric mode shows 25 per setting unit. A thickness of 6 reads 150, the range becomes 25 to
  // 2500 in steps of 25, and setting 200 stores 200 / 25 = 8.
  EXPECT_EQ(thickness->value(), 150);
  EXPECT_EQ(thickness->minimum(), 25);
  EXPECT_EQ(thickness->maximum(), 2500);
  EXPECT_EQ(thickness->singleStep(), 25);
  thickness->setValue(200);
  EXPECT_EQ(metric->walls().Thickness, 8);
  auto* spacing = metric->findChild<QSpinBox*>("spSpacing");
  // The default FrameSpacing shows as 400, which is 16 units; setting 25 stores 1.
  EXPECT_EQ(spacing->value(), 400);
  spacing->setValue(25);
  EXPECT_EQ(metric->walls().FrameSpacing, 1);
  // Only digits go in; an emptied edit reads as the minimum.
  auto* edit = thickness->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, "1a5");
  // The letter is refused, so typing "1a5" leaves "15".
  EXPECT_EQ(edit->text(), "15");
  edit->clear();
  thickness->interpretText();
  // An emptied edit falls back to the minimum of 25, which is stored as 1 unit.
  EXPECT_EQ(thickness->value(), 25);
  EXPECT_EQ(metric->walls().Thickness, 1);
}

TEST(WallPrefForm, ColourButtonsTakeTheChosenColourAndCancelKeepsIt) {
  WallFormFixture f;
  auto form = f.Open(false);
  auto* fill = form->findChild<ColorButton*>("FillcolorCMD");
  f.chosenColour = 0x00FF00;
  fill->click();
  // The picked green is stored in the settings at once.
  EXPECT_EQ(form->walls().FillColor, 0x00FF00);
  f.chosenColour = -1;
  fill->click();
  // A cancelled pick (-1) changes neither the stored colour nor the button's colour.
  EXPECT_EQ(form->walls().FillColor, 0x00FF00);
  EXPECT_EQ(fill->colour(), 0x00FF00);
}

TEST(WallPrefForm, AWhiteFillAsksBeforeClosing) {
  WallFormFixture f;
  f.walls.FillColor = 0xFFFFFF;
  auto form = f.Open(false);
  // Answering No keeps the form open, so the test can ask again.
  f.prompter.QueueAnswer(Answer::No);
  form->CloseClick();
  ASSERT_EQ(f.prompter.shown().size(), 1u);
  EXPECT_EQ(f.prompter.last().heading, "Fill color");
  EXPECT_EQ(f.prompter.last().text,
            "The fill color is the same as the background color.\r\nThe fill pattern will not show on the "
            "drawing.\r\n\r\nContinue?");
  EXPECT_EQ(f.prompter.last().buttons, Buttons::YesNo);
  EXPECT_TRUE(form->isVisible());
  f.prompter.QueueAnswer(Answer::Yes);
  form->CloseClick();
  // Answering Yes lets the close go ahead and accepts the dialog.
  EXPECT_EQ(form->result(), QDialog::Accepted);
  // A solid white fill closes without asking.
  f.prompter.Clear();
  // Style 1 is the solid fill the comment above names.
  f.walls.Style = 1;
  auto solid = f.Open(false);
  solid->CloseClick();
  EXPECT_TRUE(f.prompter.shown().empty());
  EXPECT_EQ(solid->result(), QDialog::Accepted);
}

TEST(WallPrefForm, EscapeCancels) {
  WallFormFixture f;
  auto form = f.Open(false);
  form->findChild<QSpinBox*>("spWallThickness")->setValue(9);
  // Escape rejects the dialog even after an edit, and shows no prompt.
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(f.prompter.shown().empty());
}

TEST(WallPrefForm, TheSampleIsDrawnByTheWallDrawing) {
  WallSettings walls;
  walls.Style = 1;
  walls.FillColor = 0x0000FF;
  walls.PenColor = 0xFF0000;
  walls.Thickness = 6;
  // Renders the sample straight from the settings into an image of the given size.
  const QImage image = WallSampleImage(walls, QSize(100, 40));
  EXPECT_EQ(image.pixelColor(50, 15), QColor(255, 0, 0));  // red fill inside, 12 pixels thick
  EXPECT_EQ(image.pixelColor(50, 10), QColor(0, 0, 255));  // blue outline
  // Row 30 lies below the drawn wall and stays the white background.
  EXPECT_EQ(image.pixelColor(50, 30), QColor(255, 255, 255));
}

TEST(WallDimForm, KeysAndLabelsChooseTheKind) {
  // D matches no label, so it is expected to choose nothing.
  const std::pair<Qt::Key, std::optional<TWallDimKind>> keys[] = {{Qt::Key_I, TWallDimKind::Inside},
                                                                  {Qt::Key_O, TWallDimKind::Outside},
                                                                  {Qt::Key_C, TWallDimKind::CenterToCenter},
                                                                  {Qt::Key_D, std::nullopt}};
  for (const auto& [key, kind] : keys) {
    TWallDimForm form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "Dimensions Between Walls");
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QTest::keyClick(&form, key);
    EXPECT_EQ(form.chosen(), kind);
    // A recognised key accepts the dialog; D rejects it and leaves chosen() empty.
    EXPECT_EQ(form.result(), kind ? QDialog::Accepted : QDialog::Rejected);
  }
  TWallDimForm form;
  form.show();
  auto* center = form.findChild<QLabel*>("lblCenter");
  ASSERT_NE(center, nullptr);
  EXPECT_EQ(center->text(), "<u>C</u>enter to Center");
  // Clicking a label chooses the same kind as its underlined key.
  QTest::mouseClick(center, Qt::LeftButton);
  EXPECT_EQ(form.chosen(), TWallDimKind::CenterToCenter);
}

TEST(MsgForm, CaptionAndOneLabelAlwaysOnTop) {
  QWidget main;
  main.setGeometry(100, 100, 800, 600);
  main.show();
  TMsgForm form("Dimension Between Walls", "Click a wall", &main);
  form.show();
  // Placing runs after show. It lines the form's right frame edge up with the main window's.
  form.PlaceAtTopRight();
  EXPECT_EQ(form.windowTitle(), "Dimension Between Walls");
  EXPECT_EQ(form.label()->text(), "Click a wall");
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(form.frameGeometry().right(), main.frameGeometry().right());
}

}  // namespace
}  // namespace plandera
