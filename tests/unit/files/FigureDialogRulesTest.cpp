/*
 * Checks three rules behind the figure dialogs with tables of cases. The first is how a figure
 * name splits into a two-line caption under a given text-width function. The second is which cell
 * of the figure grid a pixel falls in and where a cell lies. The third is how a stored figure size
 * becomes typed feet-and-inches or metric entries, and how a typed entry becomes a scale factor.
 */
#include <gtest/gtest.h>

#include "core/figures/FigureGrid.h"
#include "core/figures/FigureSizeValues.h"

namespace plandera {
namespace {

// Every character 6 pixels wide: "h" gives 15 characters a line, and a name of 14 characters
// or more (84 pixels) does not fit the 80 pixels a one-line caption may take.
int SixPixelsEach(const std::string& text) {
  return static_cast<int>(text.size()) * 6;
}

TEST(FigureGridTest, CaptionsSplitByTheRules) {
  struct Case {
    std::string name;
    std::string first;
    std::string second;
  };
  // A name that fits stays whole with an empty second line. A longer name breaks at a space. A
  // single word longer than a line, like the 20 letters of the last case, keeps its first 15
  // letters and the rest starts with a hyphen.
  const Case cases[] = {
      {"Twin Bed", "Twin Bed", ""},
      {"Queen Bed (60 x 80)", "Queen Bed ", "(60 x 80)"},
      {"Range top plan view", "Range top ", "plan view"},
      {"Refrigerator elevation", "Refrigerator ", "elevation"},
      {"Base Cabinet 24in", "Base Cabinet ", "24in"},
      {"Washing machine large", "Washing", " machine large"},
      {"Supercalifragilistic", "Supercalifragil", "-istic"},
  };
  for (const Case& c : cases) {
    const auto [first, second] = SplitFigureCaption(c.name, SixPixelsEach);
    EXPECT_EQ(first, c.first) << c.name;
    EXPECT_EQ(second, c.second) << c.name;
  }
}

TEST(FigureGridTest, HitTestPicksTheLowerIndexOnSharedBorders) {
  struct Case {
    int x;
    int y;
    std::optional<int> cell;
  };
  // The grid is 6 columns of 90 pixels by 4 rows of 100, 540 by 400 in all. A point on a border
  // belongs to the lower cell, so x = 90 is cell 0 and x = 91 is cell 1. (300, 250) lies in row 2,
  // column 3, which gives cell 2 * 6 + 3 = 15.
  const Case cases[] = {
      {0, 0, 0},
      {45, 50, 0},
      {90, 50, 0},  // the border of cells 0 and 1
      {91, 50, 1},
      {540, 100, 5},
      {540, 101, 11},
      {300, 250, 15},
      {540, 400, 23},
      {541, 400, std::nullopt},
      {-1, 10, std::nullopt},
      {10, 401, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FigureCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
  }
  // Cell 7 is row 1, column 1, so it starts at (90, 100) and its centre lies 45 and 50 pixels
  // further on.
  const TFigureCell cell = FigureCellRect(7);
  EXPECT_EQ(cell.Left, 90);
  EXPECT_EQ(cell.Top, 100);
  EXPECT_EQ(cell.CentreX(), 135);
  EXPECT_EQ(cell.CentreY(), 150);
}

TEST(FigureSizeValuesTest, StartValuesAndWantedSizes) {
  struct Case {
    bool metric;
    int32_t stored;  // width and height alike
    TFigureSizeEntry typed;
    double factor;  // 0: refused
  };
  const int upi = 32;
  // Entries read width feet, width inches, height feet, height inches, and only the width drives
  // the factor. 36 * upi is 3 feet, so 4 feet gives 48 / 36 and 6 inches gives 6 / 36, while a
  // typed width of 0 gives no value at all. Metric entries carry the whole value in the inches
  // fields.
  const Case cases[] = {
      {false, 36 * upi, {3, 0, 3, 0}, 1.0},
      {false, 36 * upi, {4, 0, 4, 0}, 4.0 / 3.0},
      {false, 36 * upi, {0, 6, 0, 6}, 1.0 / 6.0},
      {false, 36 * upi, {0, 0, 3, 0}, 0.0},  // 0 is refused
      {false, 0, {2, 0, 2, 0}, 1.0},         // a stored size 0 keeps factor 1
      {false, 36 * upi, {1600, 11, 1600, 11}, (1600.0 * 12 + 11) / 36},
      {true, 900, {0, 1800, 0, 1800}, 2.0},
      {true, 900, {0, 0, 0, 900}, 0.0},
  };
  for (const Case& c : cases) {
    const auto wanted = FigureSizeWanted(c.typed, c.metric, c.metric ? 25 : upi);
    ASSERT_EQ(wanted.has_value(), c.factor != 0.0) << c.stored;
    if (wanted) {
      EXPECT_DOUBLE_EQ(FigureSizeFactor(wanted->Width, c.stored), c.factor) << c.stored;
    }
  }
  // 80 inches and 31/32 shows as 6 feet 8 inches, so the fraction of an inch is dropped rather
  // than rounded up. Metric sizes pass through unchanged.
  const TFigureSizeEntry usa = FigureSizeStart(80 * upi + 31, 39 * upi, false, upi);
  EXPECT_EQ(usa.WidthFeet, 6);
  EXPECT_EQ(usa.WidthInches, 8);
  EXPECT_EQ(usa.HeightFeet, 3);
  EXPECT_EQ(usa.HeightInches, 3);
  const TFigureSizeEntry metric = FigureSizeStart(1700, 700, true, 25);
  EXPECT_EQ(metric.WidthInches, 1700);
  EXPECT_EQ(metric.HeightInches, 700);
}

}  // namespace
}  // namespace plandera
