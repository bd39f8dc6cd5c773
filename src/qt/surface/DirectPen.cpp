#include "qt/surface/DirectPen.h"

#include "qt/surface/PenPixels.h"
#include "qt/surface/ThinLineTracer.h"

namespace plandera {
namespace {

// The pen colour 0x00BBGGRR as the bitmap's 0xAARRGGBB word.
std::uint32_t BitmapWord(ColorRef color) {
  return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

bool IsThin(const SurfacePen& pen) {
  return pen.width <= 1;
}

}  // namespace

DirectPen::DirectPen(std::uint32_t* bits, int wordsPerLine, int width, int height, bool rgb32)
    : bits_(bits), wordsPerLine_(wordsPerLine), width_(width), height_(height), rgb32_(rgb32) {}

bool DirectPen::Handles(const SurfacePen& pen) const {
  if (bits_ == nullptr || pen.style != psSolid || pen.mode == pmNop) {
    return false;
  }
  if (IsThin(pen)) {
    return pen.mode == pmCopy || rgb32_;
  }
  return false;
}

void DirectPen::Line(const SurfacePen& pen, PixelPoint shift, PixelPoint from, PixelPoint to) {
  PenPixels pixels(bits_, wordsPerLine_, {0, 0, width_, height_});
  pixels.SetPen(BitmapWord(pen.color), pen.mode);
  ThinLineTracer tracer(pixels, {0, 0, width_, height_});
  tracer.Line(static_cast<double>(from.x) + shift.x, static_cast<double>(from.y) + shift.y,
              static_cast<double>(to.x) + shift.x, static_cast<double>(to.y) + shift.y);
}

bool DirectPen::InsideBitmap(PixelPoint shift, std::span<const PixelPoint> points) const {
  for (const PixelPoint& p : points) {
    const long long x = static_cast<long long>(p.x) + shift.x;
    const long long y = static_cast<long long>(p.y) + shift.y;
    if (x < 0 || x >= width_ || y < 0 || y >= height_) {
      return false;
    }
  }
  return true;
}

void DirectPen::Outline(const SurfacePen& pen, PixelPoint shift, std::span<const PixelPoint> points,
                        bool closeIt) {
  PenPixels pixels(bits_, wordsPerLine_, {0, 0, width_, height_});
  pixels.SetPen(BitmapWord(pen.color), pen.mode);
  ThinLineTracer tracer(pixels, {0, 0, width_, height_});
  tracer.Outline(points, shift, closeIt);
}

}  // namespace plandera
