#pragma once

#include <cstdint>
#include <span>

#include "core/render/PixelGeometry.h"
#include "core/render/SurfacePen.h"

namespace plandera {

// Draws lines and outlines of solid pens straight into the bits of the screen
// bitmap, where the painter's own path through its stroker costs far more than
// the pixels: a whole redraw is mostly short lines and outlines. One-pixel
// pens give exactly the painter's pixels in every raster mode; wider pens are
// drawn as the set of pixels whose centres lie within half the pen width of a
// segment (round ends and joins, as the pen asks), in copy mode only.
//
// The surface asks Handles() first and leaves everything else to the painter:
// styled pens, brushes, clip regions, printers and other devices.
class DirectPen {
 public:
  DirectPen() = default;
  // A 32-bit bitmap (0xAARRGGBB words); `rgb32` tells the raster modes whether
  // its pixels are all opaque (premultiplied bitmaps get copy mode only).
  DirectPen(std::uint32_t* bits, int wordsPerLine, int width, int height, bool rgb32);

  bool Handles(const SurfacePen& pen) const;

  // `shift` moves logical points onto the bitmap.
  void Line(const SurfacePen& pen, PixelPoint shift, PixelPoint from, PixelPoint to);
  // Whether every point lies on the bitmap. The painter joins outlines that
  // run off the bitmap differently from single lines, so only outlines that
  // stay on it are drawn directly.
  bool InsideBitmap(PixelPoint shift, std::span<const PixelPoint> points) const;
  // A polyline; `closeIt` adds the segment back to the first point.
  void Outline(const SurfacePen& pen, PixelPoint shift, std::span<const PixelPoint> points, bool closeIt);

  // Wider pens than this are left to the painter.
  static constexpr int kMaxDirectWidth = 64;

 private:
  std::uint32_t* bits_ = nullptr;
  int wordsPerLine_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool rgb32_ = false;
};

}  // namespace plandera
