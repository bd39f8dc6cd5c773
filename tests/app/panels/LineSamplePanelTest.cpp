/*
 * Tests the line sample panel. It draws a horizontal line in the current pen's colour and style
 * across a strip, shows a caption that shortens when it does not fit, and passes clicks on as
 * style-advance or colour requests. Pen colours are BGR integers, so 0x0000FF is drawn red. The
 * tests grab or click the panel's sample and caption widgets directly.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "app/panels/ClickableLabel.h"
#include "app/panels/LineSamplePanel.h"
#include "app/widgets/ColorButton.h"

namespace plandera {
namespace {

// Grabs the sample child into a pixmap so its pixels can be read at its current size.
QImage SampleImage(LineSamplePanel& panel) {
  return panel.sample()->grab().toImage();
}

TEST(LineSamplePanel, LineOfThePenAtMidHeightBetweenTheInsets) {
  struct Case {
    std::int32_t pen;
    int style;
    QColor line;
    QColor strip;
    int rows;  // inked rows at the middle of the line
  };
  // The row counts give the pen width per style: 1 pixel for style 0, 3 for style 1 and 5 for
  // style 2, counted as exact matches of the line colour down the middle column.
  const Case cases[] = {
      {0x0000FF, 0, QColor(255, 0, 0), Qt::white, 1},      // BGR red, thin
      {0xFF0000, 2, QColor(0, 0, 255), Qt::white, 5},      // BGR blue, thick
      {0xFFFFFF, 1, QColor(255, 255, 255), Qt::black, 3},  // white pen: black strip
  };
  for (const Case& c : cases) {
    LineSamplePanel panel;
    panel.resize(300, 40);
    panel.show();
    panel.SetPen(c.pen, c.style);
    const QImage image = SampleImage(panel);
    // Only mid height is checked along the line, and the 4-pixel insets at each end keep the
    // line's ends out of the exact-colour test.
    const int mid = image.height() / 2;
    const int w = image.width();
    ASSERT_GT(w, 20);
    for (int x = 4; x < w - 4; ++x) {
      ASSERT_EQ(image.pixelColor(x, mid), c.line) << "x = " << x << " pen " << c.pen;
    }
    for (int x : {0, w - 1}) {  // wide pens have round caps that reach past x = 4
      EXPECT_EQ(image.pixelColor(x, mid), c.strip) << "x = " << x << " pen " << c.pen;
    }
    // The top row at the centre must show the strip, so the line does not fill the full height.
    EXPECT_EQ(image.pixelColor(w / 2, 0), c.strip);
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
      rows += image.pixelColor(w / 2, y) == c.line ? 1 : 0;
    }
    EXPECT_EQ(rows, c.rows) << "pen " << c.pen;
  }
}

TEST(LineSamplePanel, DashedStyleLeavesGapsAndFuchsiaShowsTheButtonColour) {
  LineSamplePanel panel;
  panel.resize(300, 40);
  panel.show();
  panel.SetDrawingColour(0x008000);  // BGR green
  // A pen of 0xFF00FF is drawn in the drawing colour set just before, and style 3 leaves gaps, so
  // mid height alternates between that green and white paper.
  panel.SetPen(0xFF00FF, 3);
  EXPECT_EQ(panel.shownLineColour(), 0x008000);
  const QImage image = SampleImage(panel);
  const int mid = image.height() / 2;
  int ink = 0;
  int paper = 0;
  for (int x = 4; x < image.width() - 4; ++x) {
    const QColor c = image.pixelColor(x, mid);
    if (c == QColor(0, 128, 0)) {
      ++ink;
    } else if (c == Qt::white) {
      ++paper;
    }
  }
  // More than 20 green and more than 5 white pixels along the middle show that the line has both
  // dashes and gaps.
  EXPECT_GT(ink, 20);
  EXPECT_GT(paper, 5);
  EXPECT_EQ(panel.colourButton()->colour(), 0x008000);
}

TEST(LineSamplePanel, CaptionFallsBackToLineWhenWiderThanTheSample) {
  LineSamplePanel panel;
  panel.resize(500, 40);
  panel.show();
  // At 500 wide the full caption fits; at 90 the sample is narrower than the caption text, so the
  // caption falls back to "Line", and widening the panel restores it.
  EXPECT_EQ(panel.caption()->text(), LineSamplePanel::kCaption);
  EXPECT_EQ(panel.caption()->objectName(), QStringLiteral("lblLine"));
  panel.resize(90, 40);
  // processEvents delivers the resize so the caption check runs after the panel has laid itself
  // out again.
  QApplication::processEvents();
  ASSERT_LT(panel.sample()->width(),
            panel.caption()->fontMetrics().horizontalAdvance(LineSamplePanel::kCaption));
  EXPECT_EQ(panel.caption()->text(), QStringLiteral("Line"));
  panel.resize(500, 40);
  QApplication::processEvents();
  EXPECT_EQ(panel.caption()->text(), LineSamplePanel::kCaption);
}

TEST(LineSamplePanel, ClicksAskForTheNextStyleAndTheColour) {
  LineSamplePanel panel;
  panel.resize(300, 40);
  panel.show();
  QSignalSpy advance(&panel, &LineSamplePanel::styleAdvanceRequested);
  QSignalSpy colour(&panel, &LineSamplePanel::colourRequested);
  QTest::mouseClick(panel.caption(), Qt::LeftButton);
  QTest::mouseClick(panel.sample(), Qt::LeftButton);
  QTest::mouseClick(panel.sample(), Qt::RightButton);
  // The three clicks on caption and sample yield two style advances and no colour request; only
  // the ColorButton named LineColorCMD asks for a colour.
  EXPECT_EQ(advance.count(), 2);
  EXPECT_EQ(colour.count(), 0);
  ColorButton* button = panel.findChild<ColorButton*>(QStringLiteral("LineColorCMD"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Color"));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(colour.count(), 1);
  EXPECT_EQ(advance.count(), 2);
}

}  // namespace
}  // namespace plandera
