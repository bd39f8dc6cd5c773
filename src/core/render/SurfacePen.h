#pragma once

#include <cstdint>

#include "core/render/ColorRef.h"

namespace plandera {

// The sixteen pen-and-screen raster operations, in the order element records
// store them (ln.Mode): 4 is plain copy, 15 is not-xor.
enum TPenMode : std::uint8_t {
  pmBlack,        // 0
  pmWhite,        // 1
  pmNop,          // screen
  pmNot,          // not screen
  pmCopy,         // pen
  pmNotCopy,      // not pen
  pmMergePenNot,  // pen or not screen
  pmMaskPenNot,   // pen and not screen
  pmMergeNotPen,  // not pen or screen
  pmMaskNotPen,   // not pen and screen
  pmMerge,        // pen or screen
  pmNotMerge,     // not (pen or screen)
  pmMask,         // pen and screen
  pmNotMask,      // not (pen and screen)
  pmXor,          // pen xor screen
  pmNotXor,       // not (pen xor screen)
};
constexpr int kPenModeCount = 16;

// Pen styles in the order element records store them (ln.Style 0..4); clear
// draws no outline.
enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
constexpr int kPenStyleCount = 6;

// The value that combines pen colour p with screen colour s under a raster mode
// (24 bits; the top byte of the result is 0).
ColorRef CombineRaster(TPenMode mode, ColorRef pen, ColorRef screen);

// A stored mode byte as a pen mode; values out of range become copy.
TPenMode PenModeFromByte(int value);
// A stored style byte as a pen style; values out of range become solid.
TPenStyle PenStyleFromByte(int value);

// What lines and outlines are drawn with. Width is in device pixels (0 counts as 1).
struct SurfacePen {
  ColorRef color = kBlack;
  int width = 1;
  TPenStyle style = psSolid;
  TPenMode mode = pmCopy;
  friend bool operator==(const SurfacePen&, const SurfacePen&) = default;
};

}  // namespace plandera
