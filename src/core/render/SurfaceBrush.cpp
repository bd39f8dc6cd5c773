/*
 * Builds the 8 x 8 ink pattern of a hatch style by testing every pixel against the style's line
 * rule and packing each row into a byte, leftmost pixel in bit 7.
 */
#include "core/render/SurfaceBrush.h"

namespace plandera {

std::optional<BrushPattern> HatchPattern(TBrushStyle style) {
  // Values past the enum and both solid and clear have no pattern.
  if (style <= bsClear || style >= kBrushStyleCount) {
    return std::nullopt;
  }
  BrushPattern p;
  for (int y = 0; y < 8; ++y) {
    std::uint8_t row = 0;
    for (int x = 0; x < 8; ++x) {
      bool ink = false;
      switch (style) {
        case bsHorizontal:
          ink = y == 4;
          break;
        case bsVertical:
          ink = x == 4;
          break;
        case bsFDiagonal:
          ink = x == y;
          break;  // down to the right
        case bsBDiagonal:
          ink = x + y == 7;
          break;  // up to the right
        case bsCross:
          ink = y == 4 || x == 4;
          break;
        case bsDiagCross:
          ink = x == y || x + y == 7;
          break;
        case bsSolid:
        case bsClear:
          return std::nullopt;
      }
      if (ink) {
        // Example: bsHorizontal inks only y == 4, so rows[4] is 0xFF; bsFDiagonal runs from
        // rows[0] 0x80 to rows[7] 0x01.
        row = static_cast<std::uint8_t>(row | (0x80 >> x));
      }
    }
    p.rows[y] = row;
  }
  return p;
}

}  // namespace plandera
