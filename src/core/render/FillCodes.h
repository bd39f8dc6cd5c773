#pragma once

#include <cstdint>
#include <optional>

#include "core/render/ColorRef.h"
#include "core/render/SurfaceBrush.h"

namespace plandera {

// Fill codes (Fill.Index of filled polygons and ellipses) and the fill palette
// they draw with.
//
//   -1 and any code not listed  no fill
//   0                           solid, fillColor through the fill palette
//   1                           solid white
//   2 … 14                      solid, palette entry code − 2
//   15 … 27                     forward-diagonal hatch ("\"), entry code − 15
//   28 … 40                     backward-diagonal hatch ("/"), entry code − 28
//   41 … 53                     cross hatch, entry code − 41
//   54 … 66                     diagonal-cross hatch, entry code − 54
//   67 … 79                     horizontal hatch, entry code − 67
//   80 … 92                     vertical hatch, entry code − 80
//   93 … 131                    pattern bitmap code − 92 (1 … 39)

inline constexpr int kFillPaletteSize = 14;
inline constexpr std::int32_t kFirstFillCode = 0;
inline constexpr std::int32_t kFirstBitmapFillCode = 93;
inline constexpr std::int32_t kLastFillCode = 131;
inline constexpr int kFillBitmapCount = 39;

// A fill colour as drawn: stored values 0 … 13 pick fill palette entries, any
// other value is a colour 0x00BBGGRR (bits above the colour are dropped).
ColorRef FillPaletteColour(std::int32_t value);

// The brush of a fill code, or std::nullopt when the code draws no fill.
//  - fillColor is the element's Fill.color (used by code 0 only);
//  - inkColor is the element's stored ln.color, read through the main palette:
//    it inks pattern bitmaps;
//  - in black and white every colour but white becomes black, and bitmap ink black.
// Hatches carry their colour in `color` and want a white opaque background.
// Bitmap brushes carry the pattern and their ink in `color`: the drawer sets the
// surface's text colour to it and the background to white, opaque.
std::optional<SurfaceBrush> FillCodeBrush(std::int32_t code, std::int32_t fillColor, std::int32_t inkColor,
                                          bool blackAndWhite);

}  // namespace plandera
