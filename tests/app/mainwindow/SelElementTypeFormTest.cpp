/*
 * Checks the element-type chooser. Its list shows seventeen names in a fixed order, and
 * kSelectTypeRows gives each row its element code. Accept returns the chosen row's code through
 * chosen(), and a double click does the same. Pressing Accept with no row selected shows one
 * message through the prompter and leaves the dialog open. Cancel leaves chosen() empty even when
 * a row is selected.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/dialogs/SelElementTypeForm.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

TEST(SelElementTypeForm, ListsTheSeventeenRowsWithTheirCodes) {
  // The codes are not in row order: for example, row 4 is Polygon with code 8. A caller must take
  // the code from the row entry, not from the row number.
  const std::pair<const char*, int> expected[] = {{"Lines", 0},
                                                  {"Dimensions", 1},
                                                  {"Ellipses", 2},
                                                  {"Rectangles", 3},
                                                  {"Polygon", 8},
                                                  {"Filled Polygon", 9},
                                                  {"Arcs", 7},
                                                  {"Doors", 6},
                                                  {"Walls", 10},
                                                  {"Windows", 13},
                                                  {"Figures", 14},
                                                  {"Text", 5},
                                                  {"Scalable Pattern Rectangles", 4},
                                                  {"Scalable Pattern Polygons", 36},
                                                  {"Pictures", 34},
                                                  {"Curves", 35},
                                                  {"Hide", 12}};
  // The prompter records any message the dialogs show. When a row is chosen, none is expected.
  test::ScriptedPrompter prompter;
  TSelElementTypeForm form(prompter);
  EXPECT_EQ(form.windowTitle(), "Choose a Drawing Element");
  EXPECT_EQ(form.list()->objectName(), "ListBox1");
  EXPECT_EQ(form.selectButton()->objectName(), "SelectCMD");
  EXPECT_EQ(form.selectButton()->text(), "&Accept Selected Element");
  EXPECT_EQ(form.cancelButton()->objectName(), "cancelCMD");
  EXPECT_EQ(form.cancelButton()->text(), "&Cancel ");
  ASSERT_EQ(form.list()->count(), 17);
  for (int row = 0; row < 17; ++row) {
    EXPECT_EQ(form.list()->item(row)->text(), expected[row].first);
    // Checks the shared row table against the same expected list, row by row.
    EXPECT_EQ(kSelectTypeRows[row].code, expected[row].second) << row;
    // Accepting each row answers its code.
    TSelElementTypeForm each(prompter);
    each.show();
    each.list()->setCurrentRow(row);
    QTest::mouseClick(each.selectButton(), Qt::LeftButton);
    ASSERT_TRUE(each.chosen().has_value());
    EXPECT_EQ(each.chosen()->code, expected[row].second);
    EXPECT_EQ(each.result(), QDialog::Accepted);
  }
  EXPECT_TRUE(prompter.shown().empty());
}

TEST(SelElementTypeForm, AcceptWithoutARowAsksAndStaysOpen) {
  test::ScriptedPrompter prompter;
  TSelElementTypeForm form(prompter);
  form.show();
  QTest::mouseClick(form.selectButton(), Qt::LeftButton);
  // Exactly one message shows, and the dialog does not accept.
  ASSERT_EQ(prompter.shown().size(), 1U);
  EXPECT_EQ(prompter.last().heading, "Select an Element Type");
  EXPECT_EQ(prompter.last().text, "select an element type first");
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.chosen().has_value());

  // A double click on a row accepts it.
  QListWidgetItem* walls = form.list()->item(8);
  // Item 8 is Walls. The first click selects the row and the double click then accepts it, both at
  // the centre of the row in viewport coordinates.
  const QRect rect = form.list()->visualItemRect(walls);
  QTest::mouseClick(form.list()->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(form.list()->viewport(), Qt::LeftButton, {}, rect.center());
  ASSERT_TRUE(form.chosen().has_value());
  // chosen()->text is a C string, so STREQ compares its contents rather than the pointer.
  EXPECT_STREQ(form.chosen()->text, "Walls");
  EXPECT_EQ(form.result(), QDialog::Accepted);

  TSelElementTypeForm cancelled(prompter);
  cancelled.show();
  cancelled.list()->setCurrentRow(2);
  // Cancel rejects even though row 2 is current.
  QTest::mouseClick(cancelled.cancelButton(), Qt::LeftButton);
  EXPECT_EQ(cancelled.result(), QDialog::Rejected);
  EXPECT_FALSE(cancelled.chosen().has_value());
}

}  // namespace
}  // namespace plandera
