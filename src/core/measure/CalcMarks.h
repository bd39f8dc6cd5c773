#pragma once

#include <array>
#include <cstdint>

#include "core/render/PixelGeometry.h"

namespace plandera {

class TSurface;

// The measurement marks of the area and linear-distance tools (TCalcMarks): up to 100
// clicked points kept in plan units (the pixel times the zoom), each shown as a red cross
// drawn with the inverting pen, so drawing a cross again takes it off the image. One slot
// more than the marks is kept for the copy of the first corner that closes an area.
class TCalcMarks {
 public:
  static constexpr int kMaxMarks = 100;

  int Count() const { return count_; }
  bool Full() const { return count_ >= kMaxMarks; }
  // Mark i as a bitmap pixel (plan div zoom); i must be below Count().
  PixelPoint PixelAt(int i, int zoom) const;
  // The last mark as a pixel; nothing sensible without marks.
  PixelPoint LastPixel(int zoom) const { return PixelAt(count_ - 1, zoom); }

  // Adds a mark at a pixel and draws its cross (when a surface is given). Does nothing and
  // answers false when 100 marks are kept already.
  bool Add(PixelPoint p, int zoom, TSurface* surface);
  // Takes the crosses that are shown off the image (when a surface is given; zoom: the zoom they
  // were drawn at) and forgets every mark.
  void Clear(TSurface* surface, int zoom);
  // The image was drawn anew: the crosses are gone from it; they are drawn again.
  void RedrawAll(TSurface& surface, int zoom);

  // One red cross, drawn with the inverting pen.
  static void DrawCross(TSurface& surface, PixelPoint p);

 private:
  struct PlanPoint {
    int64_t x = 0;
    int64_t y = 0;
  };
  int count_ = 0;
  std::array<PlanPoint, kMaxMarks + 1> points_{};
  std::array<bool, kMaxMarks + 1> shown_{};
};

}  // namespace plandera
