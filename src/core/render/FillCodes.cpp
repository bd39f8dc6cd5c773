/*
 * Maps a fill code to the brush it draws with: solid colours, six hatch families of 13 palette
 * colours each, and pattern bitmaps. Colours come through FillPaletteColour. In black and white
 * every colour except white turns black. Codes that fall in no range, and bitmaps that do not
 * decode, give no brush.
 */
#include "core/render/FillCodes.h"

#include <array>

#include "core/render/DrawElement.h"
#include "core/render/FillBitmaps.h"

namespace plandera {
namespace {

// Entries in 0x00BBGGRR form, indexed by the stored value 0 … 13.
constexpr std::array<ColorRef, kFillPaletteSize> kFillPalette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFFFF00, 0xFFFFFF,
};

// The hatch families in code order, each 13 codes long from its first code.
struct HatchFamily {
  std::int32_t first;
  TBrushStyle style;
};
constexpr int kHatchColours = 13;
// The families follow one another with no gaps, so together they cover codes 15 … 92.
constexpr std::array<HatchFamily, 6> kHatchFamilies = {{
    {15, bsFDiagonal},
    {28, bsBDiagonal},
    {41, bsCross},
    {54, bsDiagCross},
    {67, bsHorizontal},
    {80, bsVertical},
}};

// White stays white so that white fills and hatches keep showing as background.
ColorRef InBlackAndWhite(ColorRef colour, bool blackAndWhite) {
  return blackAndWhite && colour != kWhite ? kBlack : colour;
}

SurfaceBrush Solid(ColorRef colour) {
  return SurfaceBrush{colour, bsSolid, std::nullopt};
}

}  // namespace

ColorRef FillPaletteColour(std::int32_t value) {
  if (value >= 0 && value < kFillPaletteSize) {
    return kFillPalette[static_cast<size_t>(value)];
  }
  // A value outside 0 … 13 is taken as a colour itself; for example 300 becomes 0x00012C.
  return static_cast<ColorRef>(value) & 0x00FFFFFFu;
}

std::optional<SurfaceBrush> FillCodeBrush(std::int32_t code, std::int32_t fillColor, std::int32_t inkColor,
                                          bool blackAndWhite) {
  if (code == 0) {
    return Solid(InBlackAndWhite(FillPaletteColour(fillColor), blackAndWhite));
  }
  if (code == 1) {
    return Solid(kWhite);
  }
  if (code >= 2 && code <= 14) {
    return Solid(InBlackAndWhite(FillPaletteColour(code - 2), blackAndWhite));
  }
  for (const HatchFamily& family : kHatchFamilies) {
    // For example, code 30 lies in the family that starts at 28, so it is entry 2 (0x008000) as a
    // backward-diagonal hatch.
    if (code >= family.first && code < family.first + kHatchColours) {
      const ColorRef colour = InBlackAndWhite(FillPaletteColour(code - family.first), blackAndWhite);
      return SurfaceBrush{colour, family.style, std::nullopt};
    }
  }
  if (code >= kFirstBitmapFillCode && code <= kLastFillCode) {
    // Code 93 gives bitmap 1 and code 131 gives bitmap 39.
    std::optional<BrushPattern> bitmap = FillBitmap(code - kFirstBitmapFillCode + 1);
    if (!bitmap) {
      // A bitmap that does not decode draws no fill at all, not a solid one.
      return std::nullopt;
    }
    // Bitmap ink is black in black and white whatever its colour (white ink would vanish).
    return SurfaceBrush{blackAndWhite ? kBlack : StoredColour(inkColor), bsSolid, bitmap};
  }
  return std::nullopt;
}

}  // namespace plandera
