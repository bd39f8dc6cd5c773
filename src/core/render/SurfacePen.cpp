/*
 * Applies the sixteen raster operations to 24-bit colours, and turns stored mode and style bytes
 * into enum values, falling back to copy and solid.
 */
#include "core/render/SurfacePen.h"

namespace plandera {

ColorRef CombineRaster(TPenMode mode, ColorRef pen, ColorRef screen) {
  // Only the low 24 bits take part, and the final mask clears the top byte that ~ sets: pmNot of
  // screen 0 gives 0xFFFFFF, not 0xFFFFFFFF.
  const ColorRef p = pen & 0xFFFFFF;
  const ColorRef s = screen & 0xFFFFFF;
  // Starting from the screen colour means a mode value outside the switch's cases leaves the
  // screen unchanged.
  ColorRef r = s;
  switch (mode) {
    case pmBlack:
      r = 0;
      break;
    case pmWhite:
      r = 0xFFFFFF;
      break;
    case pmNop:
      r = s;
      break;
    case pmNot:
      r = ~s;
      break;
    case pmCopy:
      r = p;
      break;
    case pmNotCopy:
      r = ~p;
      break;
    case pmMergePenNot:
      r = p | ~s;
      break;
    case pmMaskPenNot:
      r = p & ~s;
      break;
    case pmMergeNotPen:
      r = ~p | s;
      break;
    case pmMaskNotPen:
      r = ~p & s;
      break;
    case pmMerge:
      r = p | s;
      break;
    case pmNotMerge:
      r = ~(p | s);
      break;
    case pmMask:
      r = p & s;
      break;
    case pmNotMask:
      r = ~(p & s);
      break;
    case pmXor:
      r = p ^ s;
      break;
    case pmNotXor:
      r = ~(p ^ s);
      break;
  }
  return r & 0xFFFFFF;
}

TPenMode PenModeFromByte(int value) {
  return value >= 0 && value < kPenModeCount ? static_cast<TPenMode>(value) : pmCopy;
}

TPenStyle PenStyleFromByte(int value) {
  return value >= 0 && value < kPenStyleCount ? static_cast<TPenStyle>(value) : psSolid;
}

}  // namespace plandera
