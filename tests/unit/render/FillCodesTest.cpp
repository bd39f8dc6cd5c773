#include <gtest/gtest.h>

#include <optional>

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

TEST(FillCodes, FillPaletteIndexesOnlyItsFourteenEntries) {
  EXPECT_EQ(FillPaletteColour(0), 0x000000u);
  EXPECT_EQ(FillPaletteColour(8), 0x0000FFu);
  EXPECT_EQ(FillPaletteColour(13), 0xFFFFFFu);
  EXPECT_EQ(FillPaletteColour(-1), 0xFFFFFFu);  // a negative value is a colour too, cut to 24 bits
  EXPECT_EQ(FillPaletteColour(0x0000FF), 0x0000FFu);
}

}  // namespace
}  // namespace plandera
