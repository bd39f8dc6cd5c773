/*
 * Checks the colour chooser dialog and the colour button. The dialog is built on a folder where it
 * keeps its recent colours, so a second dialog on the same folder sees what the first one chose. A
 * separate ColourChart gives the cell rectangles the tests aim at with the mouse; hovering a cell
 * shows its text and number, and clicking one accepts and answers it. ColorButton gets its colour
 * through a replaceable chooser function, where -1 means nothing was chosen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/dialogs/ColorSelForm.h"
#include "app/widgets/ColorButton.h"
#include "core/settings/Colour.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

QPoint CentreOf(const ChartCell& cell) {
  // Integer halves give the cell's centre, well inside its border.
  return {cell.Rect.Left + cell.Rect.Width / 2, cell.Rect.Top + cell.Rect.Height / 2};
}

TEST(ColorSelForm, ClickingAChartColourChoosesItAndRemembersIt) {
  test::TempDir dir;
  TColorSelForm form(dir.path());
  form.show();
  EXPECT_EQ(form.windowTitle(), "Select a Color");
  EXPECT_EQ(form.chart()->size(), QSize(194, 170));
  EXPECT_EQ(form.lblColorNum()->text(), "#FFFFFF");

  ColourChart chart;
  const ChartCell& cell = chart.cells()[45];
  QTest::mouseMove(form.chart(), CentreOf(cell));
  EXPECT_EQ(form.lblColorNum()->text(), QString::fromStdString(cell.Text));
  // The number label shows the colour as a decimal integer.
  EXPECT_EQ(form.lblTcolor()->text(), QString::number(cell.Colour));
  // F12 turns the number display off and empties the number label.
  QTest::keyClick(&form, Qt::Key_F12);
  EXPECT_FALSE(form.numberDisplay());
  EXPECT_EQ(form.lblTcolor()->text(), "");

  QTest::mouseClick(form.chart(), Qt::LeftButton, {}, CentreOf(cell));
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.chosenColour(), cell.Colour);
  EXPECT_EQ(form.chosenText(), cell.Text);
  // The chosen colour becomes the first of the recent colours.
  EXPECT_EQ(form.recent().colours().front(), cell.Text);

  // The next dialog shows it first in its recent row; choosing it there keeps the order.
  TColorSelForm next(dir.path());
  next.show();
  ASSERT_EQ(next.recent().colours().front(), cell.Text);
  auto before = next.recent().colours();
  // Clicking the fourth recent cell, index 3, answers its colour and leaves the recent order as it
  // was.
  QTest::mouseClick(next.recentRow(), Qt::LeftButton, {}, TColorSelForm::RecentCellRect(3).center());
  EXPECT_EQ(next.result(), QDialog::Accepted);
  EXPECT_EQ(next.chosenColour(), *ParseColourText(before[3]));
  EXPECT_EQ(next.recent().colours(), before);
}

TEST(ColorSelForm, TheBlackBarAnswersBlackAndEscapeAnswersNothing) {
  test::TempDir dir;
  TColorSelForm form(dir.path());
  form.show();
  // Point (150, 160) lies in the black bar below the chart cells, which answers colour 0.
  QTest::mouseClick(form.chart(), Qt::LeftButton, {}, QPoint(150, 160));
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.chosenColour(), 0);

  // ChooseColour runs the dialog modally: Esc gives -1.
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  // ChooseColour runs the dialog modally; the timer queued above presses Esc inside that modal
  // loop, giving -1.
  EXPECT_EQ(ChooseColour(dir.path()), -1);
}

TEST(ColorButton, PaintsItsColourAndChoosesThroughItsChooser) {
  ColorButton button(QStringLiteral("Fill Color"));
  button.resize(100, 30);
  int answer = 0xCC0000;
  button.SetChooser([&](QWidget*) { return answer; });
  // -2 is neither a colour nor the -1 "nothing chosen" answer, so any signal changes it.
  int signalled = -2;
  QObject::connect(&button, &ColorButton::colourChosen, [&](int colour) { signalled = colour; });
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(button.colour(), 0xCC0000);
  EXPECT_EQ(signalled, 0xCC0000);

  QImage picture = button.grab().toImage();
  // Colour 0xCC0000 is painted as #0000CC, because the stored value keeps blue in the high byte.
  EXPECT_EQ(picture.pixelColor(10, 15), QColor(0, 0, 0xCC));  // #0000CC, a dark blue
  // The caption is written in white on it.
  bool whiteText = false;
  // Looks through the whole picture for any pure white pixel from the caption.
  for (int x = 0; x < picture.width() && !whiteText; ++x) {
    for (int y = 0; y < picture.height() && !whiteText; ++y) {
      whiteText = picture.pixelColor(x, y) == QColor(Qt::white);
    }
  }
  EXPECT_TRUE(whiteText);

  answer = -1;  // cancelled: the colour stays
  QTest::mouseClick(&button, Qt::LeftButton);
  // A -1 answer leaves the colour as it was.
  EXPECT_EQ(button.colour(), 0xCC0000);
}

}  // namespace
}  // namespace plandera
