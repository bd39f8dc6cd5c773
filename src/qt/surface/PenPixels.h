#pragma once

#include <algorithm>
#include <cstdint>

#include "core/render/PixelGeometry.h"
#include "core/render/SurfacePen.h"

namespace plandera {

// Writes pen pixels straight into the rows of a 32-bit bitmap (0xAARRGGBB
// words), cut to a device rectangle: plain copy puts the opaque pen colour,
// the other raster modes combine the pen with each screen pixel and keep the
// pixel opaque, as the painter does on a 32-bit RGB bitmap. Every call writes
// each pixel it is given once, so xor-like modes see what the painter sees.
class PenPixels {
 public:
  PenPixels(std::uint32_t* bits, int wordsPerLine, const PixelRect& clip)
      : bits_(bits), wordsPerLine_(wordsPerLine), clip_(clip) {}

  // The pen colour as 0xAARRGGBB (alpha ignored) and the mode it is drawn in.
  void SetPen(std::uint32_t rgb, TPenMode mode) {
    rgb_ = rgb | 0xFF000000u;
    mode_ = mode;
  }
  const PixelRect& clip() const { return clip_; }

  // One pixel, if it lies inside the clip.
  void Plot(int x, int y) {
    if (x >= clip_.left && x < clip_.right && y >= clip_.top && y < clip_.bottom) {
      Put(Row(y) + x);
    }
  }

  // Whether the box from (x0, y0) to (x1, y1), corners included, lies inside the clip.
  bool Contains(int x0, int y0, int x1, int y1) const {
    return std::min(x0, x1) >= clip_.left && std::max(x0, x1) < clip_.right &&
           std::min(y0, y1) >= clip_.top && std::max(y0, y1) < clip_.bottom;
  }
  // One pixel known to lie inside the clip.
  void PlotInside(int x, int y) { Put(Row(y) + x); }
  // Plain copy: pixels known to lie inside the clip may be set to Word() directly.
  bool Copies() const { return mode_ == pmCopy; }
  std::uint32_t Word() const { return rgb_; }
  std::uint32_t* At(int x, int y) const { return Row(y) + x; }
  int wordsPerLine() const { return wordsPerLine_; }

  // The pixels x0 .. x1 - 1 of row y, cut to the clip.
  void Span(int y, int x0, int x1) {
    if (y < clip_.top || y >= clip_.bottom) {
      return;
    }
    x0 = std::max(x0, clip_.left);
    x1 = std::min(x1, clip_.right);
    if (x0 >= x1) {
      return;
    }
    std::uint32_t* p = Row(y) + x0;
    std::uint32_t* const end = Row(y) + x1;
    if (mode_ == pmCopy) {
      std::fill(p, end, rgb_);
      return;
    }
    for (; p < end; ++p) {
      Put(p);
    }
  }

 private:
  std::uint32_t* Row(int y) const { return bits_ + static_cast<std::ptrdiff_t>(y) * wordsPerLine_; }
  void Put(std::uint32_t* p) const {
    *p = mode_ == pmCopy ? rgb_ : (CombineRaster(mode_, rgb_, *p) | 0xFF000000u);
  }

  std::uint32_t* bits_;
  int wordsPerLine_;
  PixelRect clip_;
  std::uint32_t rgb_ = 0xFF000000u;
  TPenMode mode_ = pmCopy;
};

}  // namespace plandera
