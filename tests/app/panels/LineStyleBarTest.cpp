/*
 * Tests the line-style picker. LineStyleAtX maps an x coordinate on the image to one of seven
 * styles, or to nothing in the gaps, and NextLineStyle cycles through the styles. LineStyleBar
 * uses that mapping on mouse release to change its current style and emit styleChosen. The drawn
 * image is also grabbed to check sample widths, gaps, dash patterns and the mark on the current
 * style.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "app/panels/LineStyleBar.h"

namespace plandera {
namespace {

TEST(LineStyleAtX, RangeEdgesGapsAndOutside) {
  struct Case {
    int x;
    std::optional<int> style;
  };
  // Ranges are inclusive at both ends: style 0 covers 8–63, style 1 73–130, style 2 138–196, style
  // 3 205–258, style 4 270–325, style 5 335–389 and style 6 400–453. Each bound is tested next to
  // the first pixel outside it.
  const Case cases[] = {
      {-100, std::nullopt},
      {-1, std::nullopt},
      {0, std::nullopt},
      {7, std::nullopt},
      {8, 0},
      {63, 0},
      {64, std::nullopt},
      {72, std::nullopt},
      {73, 1},
      {130, 1},
      {131, std::nullopt},
      {137, std::nullopt},
      {138, 2},
      {196, 2},
      {197, std::nullopt},
      {204, std::nullopt},
      {205, 3},
      {258, 3},
      {259, std::nullopt},
      {269, std::nullopt},
      {270, 4},
      {325, 4},
      {326, std::nullopt},
      {334, std::nullopt},
      {335, 5},
      {389, 5},
      {390, std::nullopt},
      {399, std::nullopt},
      {400, 6},
      {453, 6},
      {454, std::nullopt},
      {10000, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineStyleAtX(c.x), c.style) << "x = " << c.x;
  }
}

TEST(LineStyleAtX, NextStyleCyclesThroughTheSeven) {
  // Six wraps to zero, and any value outside 0 to 6, whether negative or too large, restarts at 0
  // rather than being reduced modulo seven.
  EXPECT_EQ(NextLineStyle(0), 1);
  EXPECT_EQ(NextLineStyle(5), 6);
  EXPECT_EQ(NextLineStyle(6), 0);
  EXPECT_EQ(NextLineStyle(-3), 0);
  EXPECT_EQ(NextLineStyle(99), 0);
}

TEST(LineStyleBar, ReleaseOnASamplePicksItsStyleAndGapsKeepTheStyle) {
  LineStyleBar bar;
  bar.show();
  ASSERT_EQ(bar.image()->objectName(), QStringLiteral("imgLineStyle"));
  QSignalSpy chosen(&bar, &LineStyleBar::styleChosen);
  struct Case {
    int x;
    int expected;  // current style after the release
    bool emitted;
  };
  // Order matters because each case starts from the previous style: a click in a gap at 68, 4 or
  // 460 must keep the style just set and emit nothing.
  const Case cases[] = {{100, 1, true}, {68, 1, false},  {453, 6, true}, {4, 6, false},
                        {210, 3, true}, {460, 3, false}, {8, 0, true}};
  for (const Case& c : cases) {
    chosen.clear();
    QTest::mouseClick(bar.image(), Qt::LeftButton, {}, QPoint(c.x, 10));
    EXPECT_EQ(bar.currentStyle(), c.expected) << "x = " << c.x;
    ASSERT_EQ(chosen.count(), c.emitted ? 1 : 0) << "x = " << c.x;
    if (c.emitted) {
      EXPECT_EQ(chosen.at(0).at(0).toInt(), c.expected);
    }
  }
  chosen.clear();
  // A right click at x 300, inside style 4's range, neither emits nor changes the style from 0.
  QTest::mouseClick(bar.image(), Qt::RightButton, {}, QPoint(300, 10));
  EXPECT_EQ(chosen.count(), 0);
  EXPECT_EQ(bar.currentStyle(), 0);
}

TEST(LineStyleBar, DrawsEachSampleInItsRangeAndMarksTheCurrentStyle) {
  LineStyleBar bar;
  bar.SetCurrentStyle(2);
  // Seven is one past the last style, so the style stays 2.
  bar.SetCurrentStyle(7);  // out of range: ignored
  EXPECT_EQ(bar.currentStyle(), 2);
  const QImage image = bar.image()->grab().toImage();
  const int mid = image.height() / 2;
  // Solid samples are inked all along; the widths grow 1, 3, 5 pixels.
  auto inkRows = [&](int x) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
      // Ink is counted as exact black pixels down one column; 35, 100 and 165 lie in styles 0, 1
      // and 2.
      rows += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    }
    return rows;
  };
  EXPECT_EQ(inkRows(35), 1);
  EXPECT_EQ(inkRows(100), 3);
  EXPECT_EQ(inkRows(165), 5);
  // Gaps between samples carry no ink at mid-height.
  for (int x : {3, 68, 134, 201, 264, 330, 395, 458}) {
    EXPECT_GT(qGray(image.pixel(x, mid)), 150) << "x = " << x;
  }
  // The dashed and dotted samples have both ink and paper along their range.
  for (int style = 3; style < 7; ++style) {
    int ink = 0;
    int paper = 0;
    for (int x = 0; x < image.width(); ++x) {
      if (LineStyleAtX(x) == style) {
        (qGray(image.pixel(x, mid)) < 64 ? ink : paper) += 1;
      }
    }
    EXPECT_GT(ink, 10) << style;
    EXPECT_GT(paper, 5) << style;
  }
  // The current style's range has a coloured mark that the others lack.
  EXPECT_NE(image.pixel(150, 3), image.pixel(220, 3));
  EXPECT_EQ(image.pixel(220, 3), image.pixel(35, 3));
}

}  // namespace
}  // namespace plandera
