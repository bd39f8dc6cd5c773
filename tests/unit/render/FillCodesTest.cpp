/*
 * Checks how a stored fill code, fill colour and outline colour become a brush through
 * FillCodeBrush. It also checks that the 39 monochrome fill bitmaps decode correctly, and what
 * FillPaletteColour gives for values inside and outside its table. The bitmaps are compared with
 * rows from a generator table, which GeneratorRows reads into the same BrushPattern form that the
 * decoder returns.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "FillPatternRows.h"
#include "core/render/FillBitmaps.h"
#include "core/render/FillCodes.h"

namespace plandera {
namespace {

struct BrushCase {
  std::int32_t code;
  std::int32_t fillColor;
  bool blackAndWhite;
  std::optional<SurfaceBrush> expected;
};

SurfaceBrush Brush(ColorRef colour, TBrushStyle style) {
  return SurfaceBrush{colour, style, std::nullopt};
}

TEST(FillCodes, EachCodeGivesItsBrush) {
  // After the solids, codes run in blocks of thirteen, and each block starts again at palette
  // entry 0. So 11 = 2 + 9 gives entry 9 (0x00FF00), and 27 = 15 + 12 gives entry 12. In black and
  // white, code 0 turns black unless its colour is white, and entry 13 counts as white.
  const BrushCase cases[] = {
      // No fill: -1, unknown codes on both sides.
      {-1, 0x00FF00, false, std::nullopt},
      {-5, 0x00FF00, false, std::nullopt},
      {132, 0x00FF00, false, std::nullopt},
      {1000000, 0, false, std::nullopt},
      // Code 0: the custom colour, stored 0 … 13 picking palette entries.
      {0, 0x00FF00, false, Brush(0x00FF00, bsSolid)},
      {0, 5, false, Brush(0x800080, bsSolid)},
      {0, 13, false, Brush(0xFFFFFF, bsSolid)},
      {0, 14, false, Brush(0x00000E, bsSolid)},
      {0, 0x7F123456, false, Brush(0x123456, bsSolid)},
      {0, 0x00FF00, true, Brush(kBlack, bsSolid)},
      {0, 0xFFFFFF, true, Brush(kWhite, bsSolid)},
      {0, 13, true, Brush(kWhite, bsSolid)},
      // Code 1: white, in black and white too.
      {1, 0x00FF00, false, Brush(kWhite, bsSolid)},
      {1, 0x00FF00, true, Brush(kWhite, bsSolid)},
      // Solids 2 … 14: palette entries 0 … 12.
      {2, 0x00FF00, false, Brush(0x000000, bsSolid)},
      {3, 0, false, Brush(0x000080, bsSolid)},
      {11, 0, false, Brush(0x00FF00, bsSolid)},
      {14, 0, false, Brush(0xFFFF00, bsSolid)},
      {14, 0, true, Brush(kBlack, bsSolid)},
      // Each hatch family's ends.
      {15, 0, false, Brush(0x000000, bsFDiagonal)},
      {27, 0, false, Brush(0xFFFF00, bsFDiagonal)},
      {28, 0, false, Brush(0x000000, bsBDiagonal)},
      {40, 0, false, Brush(0xFFFF00, bsBDiagonal)},
      {41, 0, false, Brush(0x000000, bsCross)},
      {53, 0, false, Brush(0xFFFF00, bsCross)},
      {54, 0, false, Brush(0x000000, bsDiagCross)},
      {66, 0, false, Brush(0xFFFF00, bsDiagCross)},
      {67, 0, false, Brush(0x000000, bsHorizontal)},
      {79, 0, false, Brush(0xFFFF00, bsHorizontal)},
      {80, 0, false, Brush(0x000000, bsVertical)},
      {92, 0, false, Brush(0xFFFF00, bsVertical)},
      {92, 0, true, Brush(kBlack, bsVertical)},
      {50, 0, true, Brush(kBlack, bsCross)},
  };
  for (const BrushCase& c : cases) {
    EXPECT_EQ(FillCodeBrush(c.code, c.fillColor, 0, c.blackAndWhite), c.expected)
        << "code " << c.code << " fill colour " << c.fillColor << " bw " << c.blackAndWhite;
  }
}

TEST(FillCodes, BitmapCodesTileTheirBitmapInkedInTheOutlineColour) {
  struct BitmapCase {
    std::int32_t code;
    std::int32_t ink;
    bool blackAndWhite;
    int bitmap;
    ColorRef colour;
  };
  // Codes 93 … 131 pick bitmaps 1 … 39, so 100 - 92 gives bitmap 8. The ink comes from the outline
  // colour, the third argument, which is looked up in the same main palette as pen colours.
  const BitmapCase cases[] = {
      {93, 9, false, 1, 0x0000FF},         // the main palette: 9 is red
      {93, 0x123456, false, 1, 0x123456},  //
      {112, 0, false, 20, kBlack},         //
      {131, 0x00FF00, false, 39, 0x00FF00}, {131, 0x00FF00, true, 39, kBlack},
      {100, 15, true, 8, kBlack},  // white ink too: black on white paper
  };
  for (const BitmapCase& c : cases) {
    const std::optional<SurfaceBrush> brush = FillCodeBrush(c.code, 0x00FF00, c.ink, c.blackAndWhite);
    ASSERT_TRUE(brush.has_value()) << c.code;
    EXPECT_EQ(brush->color, c.colour) << c.code;
    EXPECT_EQ(brush->pattern, FillBitmap(c.bitmap)) << c.code;
  }
}

// The generator's rows of bitmap `index` (0-based) as a brush pattern.
BrushPattern GeneratorRows(size_t index) {
  BrushPattern p;
  for (size_t y = 0; y < 8; ++y) {
    for (size_t x = 0; x < 8; ++x) {
      if (patterns::kFillPatternRows[index].rows[y][x] == '#') {
        // A '#' in column x sets bit 0x80 >> x, so column 0 is the high bit of the row: a row
        // #......# becomes 0x81.
        p.rows[y] = static_cast<std::uint8_t>(p.rows[y] | (0x80 >> x));
      }
    }
  }
  return p;
}

TEST(FillBitmaps, ThirtyNineDistinctBitmapsDecodeToTheGeneratorsRows) {
  std::set<std::array<std::uint8_t, 8>> seen;
  // Each bitmap 1 … 39 must match the generator, have at least one inked and one blank pixel among
  // its 64, and differ from every earlier bitmap.
  for (int n = 1; n <= kFillBitmapCount; ++n) {
    const std::optional<BrushPattern> bitmap = FillBitmap(n);
    ASSERT_TRUE(bitmap.has_value()) << n;
    EXPECT_EQ(*bitmap, GeneratorRows(static_cast<size_t>(n - 1))) << n;
    int ink = 0;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        ink += bitmap->Ink(x, y) ? 1 : 0;
      }
    }
    EXPECT_GT(ink, 0) << n << " is blank";
    EXPECT_LT(ink, 64) << n << " is full";
    EXPECT_TRUE(seen.insert(bitmap->rows).second) << n << " repeats another bitmap";
  }
  EXPECT_FALSE(FillBitmap(0).has_value());
  EXPECT_FALSE(FillBitmap(40).has_value());
  // Numbers outside 1 … 39 give neither a bitmap nor an embedded file.
  EXPECT_TRUE(FillBitmapFile("40.BMP").empty());
}

TEST(FillBitmaps, DecoderReadsBothRowOrdersAndPaletteOrdersAndRefusesOtherBitmaps) {
  const std::span<const unsigned char> file = FillBitmapFile("1.BMP");
  ASSERT_FALSE(file.empty());
  // Each variant below starts from its own copy, so the decoder gets an altered file while
  // original stays as it was.
  const std::vector<unsigned char> original(file.begin(), file.end());
  const BrushPattern expected = GeneratorRows(0);

  std::vector<unsigned char> topDown = original;  // negative height, rows reversed
  for (int i = 0; i < 4; ++i) {
    topDown[22 + i] = i == 0 ? 0xF8 : 0xFF;
  }
  for (size_t row = 0; row < 8; ++row) {
    // The rows sit four bytes apart from byte 62, and a top-down file lists them in reverse order,
    // so row n takes the original's row 7 - n.
    topDown[62 + 4 * row] = original[62 + 4 * (7 - row)];
  }
  EXPECT_EQ(DecodeMonoBitmap(topDown), expected);

  std::vector<unsigned char> swapped = original;  // ink as entry 0, bits inverted
  for (int i = 0; i < 4; ++i) {
    std::swap(swapped[54 + i], swapped[58 + i]);
  }
  for (size_t row = 0; row < 8; ++row) {
    // Swapping the two four-byte palette entries and inverting every row must decode to the same
    // pattern, so the decoder has to follow the palette rather than the raw bits.
    swapped[62 + 4 * row] = static_cast<unsigned char>(~original[62 + 4 * row]);
  }
  EXPECT_EQ(DecodeMonoBitmap(swapped), expected);

  struct Damage {
    size_t at;
    unsigned char value;
  };
  // Each damage changes one byte of the header, and every one must make the decoder refuse the
  // file rather than return a pattern.
  for (const Damage d : {Damage{0, 'X'}, Damage{18, 16}, Damage{22, 7}, Damage{28, 4}, Damage{30, 1},
                         Damage{10, 200}, Damage{14, 255}}) {
    std::vector<unsigned char> bad = original;
    bad[d.at] = d.value;
    EXPECT_FALSE(DecodeMonoBitmap(bad).has_value()) << "byte " << d.at;
  }
  // A file one byte short and an empty span are refused as well.
  EXPECT_FALSE(DecodeMonoBitmap(std::span(original).first(original.size() - 1)).has_value());
  EXPECT_FALSE(DecodeMonoBitmap({}).has_value());
}

TEST(FillCodes, FillPaletteIndexesOnlyItsFourteenEntries) {
  // Values 0 … 13 index the table, so 8 gives 0x0000FF and 13 gives white. The value 0x0000FF lies
  // outside the table and comes back as itself.
  EXPECT_EQ(FillPaletteColour(0), 0x000000u);
  EXPECT_EQ(FillPaletteColour(8), 0x0000FFu);
  EXPECT_EQ(FillPaletteColour(13), 0xFFFFFFu);
  EXPECT_EQ(FillPaletteColour(-1), 0xFFFFFFu);  // a negative value is a colour too, cut to 24 bits
  EXPECT_EQ(FillPaletteColour(0x0000FF), 0x0000FFu);
}

}  // namespace
}  // namespace plandera
