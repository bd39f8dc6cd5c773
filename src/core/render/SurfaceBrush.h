#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/render/ColorRef.h"

namespace plandera {

// Brush styles in the platform's order (filled-polygon codes and DXF hatches
// translate to and from this order).
enum TBrushStyle : std::uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,  // runs down to the right: "\"
  bsBDiagonal,  // runs up to the right: "/"
  bsCross,
  bsDiagCross,
};
constexpr int kBrushStyleCount = 8;

// An 8 x 8 two-colour pattern tiled as a brush. Row 0 is the top row; bit 7 of
// a row is its leftmost pixel. A set bit is ink (drawn in the surface's text
// colour), a clear bit is paper (drawn in the background colour).
struct BrushPattern {
  std::array<std::uint8_t, 8> rows{};
  bool Ink(int x, int y) const { return ((rows[y & 7] >> (7 - (x & 7))) & 1) != 0; }
  friend bool operator==(const BrushPattern&, const BrushPattern&) = default;
};

// The 8 x 8 pattern of a hatch style (ink = hatch line); solid and clear have none.
std::optional<BrushPattern> HatchPattern(TBrushStyle style);

// What shapes are filled with. A pattern, when present, takes the place of the style.
struct SurfaceBrush {
  ColorRef color = kWhite;
  TBrushStyle style = bsSolid;
  std::optional<BrushPattern> pattern;
  friend bool operator==(const SurfaceBrush&, const SurfaceBrush&) = default;
};

}  // namespace plandera
