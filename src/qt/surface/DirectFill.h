#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/render/PixelGeometry.h"

namespace plandera {

// An 8 x 8 tile a shape is filled with, anchored at the bitmap's (0, 0): each
// pixel a 32-bit colour, or open (the screen shows through).
struct FillTile {
  std::array<std::array<std::uint32_t, 8>, 8> pixels{};
  std::array<std::uint8_t, 8> openBits{};  // bit x of row y set: pixel (x, y) is open
  bool solid = false;                      // every pixel the same, none open
};

// Fills polygons (odd-even rule) straight into the bits of the 32-bit screen
// bitmap with a tile, in copy mode. A whole redraw fills thousands of small
// wall outlines; the painter's way through outline mapper and texture blend
// costs many times the pixels.
//
// The rows and runs covered are those of the painter's aliased scan converter
// for integer points: every row is sampled at its centre, an edge's crossing is
// stepped down the rows in 16.16 fixed point from the same start and truncated
// slope, and a run covers the pixels from floor(x + 1/2) of one crossing up to
// that of the next. The painter moves crossings near the bitmap's sides onto
// them; Polygon() answers false (and draws nothing) for polygons reaching
// beyond the first or last column or far above or below the bitmap, which it
// leaves to the painter.
class DirectFill {
 public:
  DirectFill() = default;
  DirectFill(std::uint32_t* bits, int wordsPerLine, int width, int height);

  // `shift` moves logical points onto the bitmap.
  bool Polygon(const FillTile& tile, PixelPoint shift, std::span<const PixelPoint> points);

 private:
  struct Edge {
    long long x = 0;      // 16.16 crossing on the current row, half a pixel added
    long long slope = 0;  // 16.16 step per row
    int top = 0;
    int bottom = 0;  // last row, inclusive
  };
  void FillRun(const FillTile& tile, int y, int x0, int x1);

  std::uint32_t* bits_ = nullptr;
  int wordsPerLine_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<Edge> edges_;
  std::vector<int> crossings_;
};

}  // namespace plandera
