/*
 * Tests the colour helpers: reading and writing '#RRGGBB' text as a value with blue in the high
 * byte, and picking black or white text for a background. It also tests the web colour chart,
 * which lays its cells out in rows and maps a click back to a cell.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/settings/Colour.h"
#include "core/settings/ColourChart.h"

namespace plandera {
namespace {

TEST(ReadableTextColour, BlackOnLightWhiteOnDark) {
  struct Case {
    const char* text;
    std::int32_t expected;
  };
  // The choice rests on the sum of red, green and blue: #FFFF00 sums to 510 and takes black, while
  // #FF0000 sums to 255 and takes white.
  for (const Case& c : {Case{"#FFFF00", kBlack}, Case{"#99CCCC", kBlack}, Case{"#FF0000", kWhite},
                        Case{"#996666", kWhite}, Case{"#FFFFFF", kBlack}, Case{"#000000", kWhite},
                        // 440 is the threshold: 200 + 200 + 40 is black, 200 + 200 + 39 white.
                        Case{"#C8C828", kBlack}, Case{"#C8C827", kWhite}}) {
    auto colour = ParseColourText(c.text);
    ASSERT_TRUE(colour) << c.text;
    EXPECT_EQ(ReadableTextColour(*colour), c.expected) << c.text;
  }
}

TEST(ColourText, ReadsRedGreenBlueIntoTheBgrValue) {
  // The text is red-green-blue but the value is blue-green-red, so #0000CC gives 0xCC0000.
  // Lowercase digits are read, and output is uppercase.
  EXPECT_EQ(ParseColourText("#0000CC"), 0xCC0000);
  EXPECT_EQ(ParseColourText("#ff8001"), 0x0180FF);
  EXPECT_EQ(ColourText(0xCC0000), "#0000CC");
  EXPECT_EQ(ColourText(0x0180FF), "#FF8001");
  // Only '#' followed by exactly six hex digits parses.
  for (const char* bad : {"", "#", "0000CC", "#0000C", "#0000CCC", "#00G0CC", "#00 0CC"}) {
    EXPECT_FALSE(ParseColourText(bad)) << bad;
  }
}

TEST(ColourChart, HoldsTheWebColoursInListOrderExceptOne) {
  ColourChart chart;
  const auto& cells = chart.cells();
  // There are 215 cells: 13 full rows of 16 plus a last row of 7, with one web colour, #000033,
  // left out.
  ASSERT_EQ(cells.size(), 215u);
  EXPECT_EQ(cells[0].Text, "#FFFFFF");
  EXPECT_EQ(cells[1].Text, "#FFFFCC");
  EXPECT_EQ(cells[2].Text, "#FFFF99");
  std::set<std::string> distinct;
  for (const auto& cell : cells) {
    distinct.insert(cell.Text);
    EXPECT_EQ(ParseColourText(cell.Text), cell.Colour);
  }
  EXPECT_EQ(distinct.size(), 215u);
  EXPECT_EQ(distinct.count("#000033"), 0u);
  const char* lastRow[] = {"#003333", "#003300", "#0000FF", "#0000CC", "#000099", "#000066", "#000000"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(cells[208 + i].Text, lastRow[i]);
    // Cells are 12 apart from a left margin of 2, so cell i of the last row starts at 2 + 12 × i.
    EXPECT_EQ(cells[208 + i].Rect.Left, 2 + 12 * i);
    EXPECT_EQ(cells[208 + i].Rect.Top, 156);
  }
}

TEST(ColourChart, CellsSitOnTheirRowsAndAnswerHits) {
  ColourChart chart;
  // The rows step by 12, except for the step from 110 to 120.
  const int rowTops[] = {2, 14, 26, 38, 50, 62, 74, 86, 98, 110, 120, 132, 144, 156};
  for (int row = 0; row < 14; ++row) {
    EXPECT_EQ(chart.cells()[static_cast<std::size_t>(row * 16)].Rect.Top, rowTops[row]);
  }
  const ChartCell& seventeenth = chart.cells()[17];  // row 1, column 1
  EXPECT_EQ(seventeenth.Rect.Left, 14);
  EXPECT_EQ(seventeenth.Rect.Top, 14);
  EXPECT_EQ(chart.HitTest(14, 14), &seventeenth);
  EXPECT_EQ(chart.HitTest(23, 23), &seventeenth);
  // The cell at 14 covers 14 to 23, so 24 falls in the gap before the next cell.
  EXPECT_EQ(chart.HitTest(24, 24), nullptr);  // the gap between cells
  EXPECT_EQ(chart.HitTest(0, 0), nullptr);
  // The last cell, black, is stretched into a bar whose right edge lies between 191 and 192.
  const ChartCell* bar = chart.HitTest(150, 160);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Text, "#000000");
  EXPECT_EQ(chart.HitTest(191, 165), bar);
  EXPECT_EQ(chart.HitTest(192, 165), nullptr);
  // The bar must still fit inside the chart's fixed size.
  EXPECT_LE(bar->Rect.Left + bar->Rect.Width, ColourChart::kWidth);
  EXPECT_LE(bar->Rect.Top + bar->Rect.Height, ColourChart::kHeight);
}

}  // namespace
}  // namespace plandera
