/*
 * Checks the line-style dialog: each of its seven buttons picks a pen style and width and accepts,
 * Cancel and Esc leave nothing chosen, and AlterLineStyle only changes a pen's style and width.
 * AlterLineStyle runs the dialog modally, so the tests queue a zero-delay timer first; it finds
 * the active modal widget and answers it from inside the modal loop. The picture test counts
 * non-white pixels to compare how much each button picture inks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/dialogs/AlterStyleForm.h"

namespace plandera {
namespace {

struct Expected {
  const char* name;
  TPenStyle style;
  int width;
};

// Each button sets its style and width and closes the dialog with OK.
TEST(AlterStyleForm, EachButtonChoosesItsStyleAndWidth) {
  // Ordered by button index: styleButton(i) must have name expected[i].name.
  const Expected expected[] = {{"PenSolid", psSolid, 1},        {"PenMedium", psSolid, 3},
                               {"PenThick", psSolid, 5},        {"PenDashed", psDash, 1},
                               {"PenDotted", psDot, 1},         {"PenDashDot", psDashDot, 1},
                               {"PenDashDot2", psDashDotDot, 1}};
  for (int i = 0; i < 7; ++i) {
    TAlterStyleForm form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "Change Line Styles");
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    QPushButton* button = form.styleButton(i);
    EXPECT_EQ(button->objectName(), expected[i].name);
    QTest::mouseClick(button, Qt::LeftButton);
    // A style click both records the pen and accepts the dialog.
    EXPECT_EQ(form.result(), QDialog::Accepted);
    ASSERT_TRUE(form.chosen().has_value());
    EXPECT_EQ(form.chosen()->Style, expected[i].style) << expected[i].name;
    EXPECT_EQ(form.chosen()->Width, expected[i].width) << expected[i].name;
  }
}

TEST(AlterStyleForm, CancelLeavesThePenAsItWas) {
  TAlterStyleForm form;
  form.show();
  EXPECT_EQ(form.cancelButton()->text(), "&Cancel");
  QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_FALSE(form.chosen().has_value());

  // The pen starts with width 5 so the dotted pick below visibly resets the width to 1.
  SurfacePen pen{0x0000FF, 5, psSolid, pmXor};
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  // Esc rejects the modal dialog, so AlterLineStyle answers false and the pen must stay exactly as
  // it was.
  EXPECT_FALSE(AlterLineStyle(pen));
  EXPECT_EQ(pen, (SurfacePen{0x0000FF, 5, psSolid, pmXor}));

  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TAlterStyleForm*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // Index 4 is PenDotted in the table above, giving psDot at width 1.
    QTest::mouseClick(dialog->styleButton(4), Qt::LeftButton);
  });
  EXPECT_TRUE(AlterLineStyle(pen));
  EXPECT_EQ(pen, (SurfacePen{0x0000FF, 1, psDot, pmXor}));  // colour and mode stay
}

// The pictures show the lines: thicker styles ink more rows, styled ones leave gaps.
TEST(AlterStyleForm, ButtonPicturesShowTheirLines) {
  // Counts every pixel that is not pure white.
  auto ink = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        n += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
      }
    }
    return n;
  };
  int inks[7];
  for (int i = 0; i < 7; ++i) {
    // Index 0 is the width-1 solid line, 1 and 2 are width 3 and 5, and 3 to 6 are the styled
    // width-1 lines.
    inks[i] = ink(LineStylePicture(kLineStyles[static_cast<size_t>(i)], 120, 14));
  }
  EXPECT_GT(inks[1], 2 * inks[0]);  // wide lines have round ends
  EXPECT_GT(inks[2], inks[1] + inks[0]);
  // Gapped lines ink less than the solid line of the same width, yet more than a quarter of it.
  for (int i = 3; i < 7; ++i) {
    EXPECT_GT(inks[i], inks[0] / 4) << i;
    EXPECT_LT(inks[i], inks[0]) << i;
  }
}

}  // namespace
}  // namespace plandera
