/*
 * Decides per pen and shape whether a line or outline can be drawn straight into the 32-bit
 * bitmap, and draws it if so. Pixels go through PenPixels in the pen's colour and mode. One-pixel
 * and styled pens go through ThinLineTracer with the style's dashes; wider pens become round
 * segments of half the pen width. Each entry first checks Handles() and how far the points lie
 * from the bitmap, and answers false, drawing nothing, for whatever it leaves to the painter.
 */
#include "qt/surface/DirectPen.h"

#include <algorithm>

#include "qt/surface/PenPixels.h"
#include "qt/surface/QtPenBrush.h"
#include "qt/surface/ThinLineTracer.h"
#include "qt/surface/WideLineSpans.h"

namespace plandera {
namespace {

// The pen colour 0x00BBGGRR as the bitmap's 0xAARRGGBB word.
std::uint32_t BitmapWord(ColorRef color) {
  // Red and blue swap places and alpha is forced opaque: 0x00332211 becomes 0xFF112233.
  return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

// One-pixel pens: width 0 or 1, and every styled pen, whatever its width.
bool IsThin(const SurfacePen& pen) {
  return pen.width <= 1 || pen.style != psSolid;
}

}  // namespace

DirectPen::DirectPen(std::uint32_t* bits, int wordsPerLine, int width, int height, bool rgb32)
    : bits_(bits), wordsPerLine_(wordsPerLine), width_(width), height_(height), device_{0, 0, width, height},
      rgb32_(rgb32) {}

bool DirectPen::Handles(const SurfacePen& pen) const {
  if (bits_ == nullptr || pen.style == psClear || pen.mode == pmNop) {
    return false;
  }
  // Thin pens take any mode on an RGB32 bitmap but only copy on a premultiplied one. Wide pens
  // need copy mode and a width of at most kMaxDirectWidth.
  if (IsThin(pen)) {
    return pen.mode == pmCopy || rgb32_;
  }
  return pen.mode == pmCopy && pen.width <= kMaxDirectWidth;
}

bool DirectPen::NearBitmap(PixelPoint shift, std::span<const PixelPoint> points, long long margin) const {
  for (const PixelPoint& p : points) {
    const long long x = static_cast<long long>(p.x) + shift.x;
    const long long y = static_cast<long long>(p.y) + shift.y;
    // The right and bottom limits are exclusive, so with margin 0 a point at x == width_ already
    // counts as off the bitmap.
    if (x < -margin || x >= width_ + margin || y < -margin || y >= height_ + margin) {
      return false;
    }
  }
  return true;
}

bool DirectPen::Line(const SurfacePen& pen, PixelPoint shift, PixelPoint from, PixelPoint to) {
  if (!Handles(pen)) {
    return false;
  }
  const double x1 = static_cast<double>(from.x) + shift.x;
  const double y1 = static_cast<double>(from.y) + shift.y;
  const double x2 = static_cast<double>(to.x) + shift.x;
  const double y2 = static_cast<double>(to.y) + shift.y;
  PenPixels pixels(bits_, wordsPerLine_, device_);
  pixels.SetPen(BitmapWord(pen.color), pen.mode);
  // Thin lines go to the tracer without a distance check; the tracer is given the bitmap
  // rectangle.
  if (IsThin(pen)) {
    ThinLineTracer tracer(pixels, device_);
    tracer.SetDashes(DashLengths(pen.style));
    tracer.Line(x1, y1, x2, y2);
    return true;
  }
  const PixelPoint ends[] = {from, to};
  if (!NearBitmap(shift, ends, kMaxDirectReach)) {
    return false;
  }
  // The radius is half the width, so a 5-pixel pen covers the pixel centres within 2.5 of the
  // segment.
  FillRoundSegment(pixels, x1, y1, x2, y2, pen.width / 2.0);
  return true;
}

bool DirectPen::Outline(const SurfacePen& pen, PixelPoint shift, std::span<const PixelPoint> points,
                        bool closeIt) {
  if (points.empty() || !Handles(pen)) {
    return false;
  }
  if (!IsThin(pen)) {
    // An outline of one repeated point is left to the painter, which draws no round dot for it.
    const bool onePoint =
        std::all_of(points.begin(), points.end(), [&](const PixelPoint& p) { return p == points[0]; });
    if (onePoint || !NearBitmap(shift, points, kMaxDirectReach)) {
      return false;
    }
    WideOutline(pen, shift, points, closeIt);
    return true;
  }
  // Margin 0: a thin outline with any point off the bitmap is left to the painter.
  if (!NearBitmap(shift, points, 0)) {
    return false;
  }
  PenPixels pixels(bits_, wordsPerLine_, device_);
  pixels.SetPen(BitmapWord(pen.color), pen.mode);
  ThinLineTracer tracer(pixels, device_);
  tracer.SetDashes(DashLengths(pen.style));
  tracer.Outline(points, shift, closeIt);
  return true;
}

void DirectPen::WideOutline(const SurfacePen& pen, PixelPoint shift, std::span<const PixelPoint> points,
                            bool closeIt) {
  PenPixels pixels(bits_, wordsPerLine_, device_);
  pixels.SetPen(BitmapWord(pen.color), pen.mode);
  const double halfWidth = pen.width / 2.0;
  const auto x = [&](std::size_t i) { return static_cast<double>(points[i].x) + shift.x; };
  const auto y = [&](std::size_t i) { return static_cast<double>(points[i].y) + shift.y; };
  const std::size_t n = points.size();
  // Each segment is filled with its own round ends, so neighbouring segments overlap and form
  // round joins. Only copy mode reaches here, where writing a pixel twice changes nothing.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    FillRoundSegment(pixels, x(i), y(i), x(i + 1), y(i + 1), halfWidth);
  }
  // With only two points the closing segment would just repeat the single segment, so closing
  // needs three.
  if (closeIt && n > 2) {
    FillRoundSegment(pixels, x(n - 1), y(n - 1), x(0), y(0), halfWidth);
  }
}

}  // namespace plandera
