#pragma once

#include <cstdint>
#include <span>

#include "core/render/PixelGeometry.h"
#include "core/render/SurfacePen.h"

namespace plandera {

// Draws lines and outlines straight into the bits of the screen
// bitmap, where the painter's own path through its strokers costs far more
// than the pixels: a whole redraw is mostly short lines and outlines.
// One-pixel pens, solid or styled, give exactly the painter's pixels in every
// raster mode.
// Wider pens (copy mode) cover the pixels whose centres lie within half the
// pen width of a segment: round ends and joins, as the pen asks, and the same
// pixels as the painter's stroker but for rare pixels on the rim of a round
// end, where the painter approximates the circle.
//
// Line() and Outline() answer false for what they leave to the painter:
// clear pens, raster modes of wide pens, outlines of one-pixel pens that run
// off the bitmap (the painter joins those its own way), points far off the
// bitmap, and every device other than a 32-bit bitmap.
class DirectPen {
 public:
  DirectPen() = default;
  // A 32-bit bitmap (0xAARRGGBB words); `rgb32` tells the raster modes whether
  // its pixels are all opaque (premultiplied bitmaps get copy mode only).
  DirectPen(std::uint32_t* bits, int wordsPerLine, int width, int height, bool rgb32);

  // Whether lines of the pen may be drawn directly at all.
  bool Handles(const SurfacePen& pen) const;

  // `shift` moves logical points onto the bitmap.
  bool Line(const SurfacePen& pen, PixelPoint shift, PixelPoint from, PixelPoint to);
  // A polyline; `closeIt` adds the segment back to the first point.
  bool Outline(const SurfacePen& pen, PixelPoint shift, std::span<const PixelPoint> points, bool closeIt);

  // Wider pens than this are left to the painter.
  static constexpr int kMaxDirectWidth = 64;
  // Wide pens with points farther off the bitmap than this are left to the painter.
  static constexpr int kMaxDirectReach = 1 << 15;

 private:
  // Whether every point lies within `margin` pixels of the bitmap.
  bool NearBitmap(PixelPoint shift, std::span<const PixelPoint> points, long long margin) const;
  void WideOutline(const SurfacePen& pen, PixelPoint shift, std::span<const PixelPoint> points, bool closeIt);

  std::uint32_t* bits_ = nullptr;
  int wordsPerLine_ = 0;
  int width_ = 0;
  int height_ = 0;
  // The bitmap's rectangle, kept rather than made for every line.
  PixelRect device_;
  bool rgb32_ = false;
};

}  // namespace plandera
