/*
 * Maps between pixel points and parametric angles of the ellipse inscribed in a box, for arcs and
 * pies given by a box and two radial points. RadialAngle and EllipsePoint use the same frame from
 * FrameOf, so an angle taken from a point maps back onto that outline. RadialArcSweep builds a
 * start angle and a counter-clockwise sweep from two such angles.
 */
#include "core/render/ArcGeometry.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace plandera {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Centre and semi-axes of the ellipse a box holds: the outline runs through
// the pixels left .. right - 1 and top .. bottom - 1.
struct EllipseFrame {
  double cx, cy, a, b;
};

EllipseFrame FrameOf(const PixelRect& box) {
  // A box from 0 to 11 gives a = 5 and centre 5, so the outline spans pixels 0 … 10.
  const double a = (static_cast<double>(box.right) - box.left - 1) / 2.0;
  const double b = (static_cast<double>(box.bottom) - box.top - 1) / 2.0;
  return {box.left + a, box.top + b, a, b};
}

double Normalized(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) {
    d += 360.0;
  }
  // A tiny negative angle plus 360 can round to exactly 360; it folds to 0 to keep the result in
  // [0, 360).
  return d >= 360.0 ? 0.0 : d;
}

}  // namespace

PixelRect NormalizedBox(int x1, int y1, int x2, int y2) {
  if (x1 > x2) {
    std::swap(x1, x2);
  }
  if (y1 > y2) {
    std::swap(y1, y2);
  }
  return {x1, y1, x2, y2};
}

double RadialAngle(const PixelRect& box, PixelPoint point) {
  const EllipseFrame f = FrameOf(box);
  double dx = point.x - f.cx;
  double dy = f.cy - point.y;  // upward is positive on the screen
  if (f.a > 0 && f.b > 0) {
    // Dividing by the semi-axes turns the ray's direction into the parametric angle; a box with no
    // height or width keeps the plain angle.
    dx /= f.a;
    dy /= f.b;
  }
  if (dx == 0 && dy == 0) {
    return 0;
  }
  return Normalized(std::atan2(dy, dx) * kDegreesPerRadian);
}

ArcSweep RadialArcSweep(const PixelRect& box, PixelPoint start, PixelPoint end) {
  const double from = RadialAngle(box, start);
  const double to = RadialAngle(box, end);
  double sweep = Normalized(to - from);
  if (sweep < 1e-9) {
    sweep = 360.0;
  }
  return {from, sweep};
}

PixelPoint EllipsePoint(const PixelRect& box, double degrees) {
  const EllipseFrame f = FrameOf(box);
  const double r = degrees / kDegreesPerRadian;
  return {static_cast<int>(std::lround(f.cx + f.a * std::cos(r))),
          static_cast<int>(std::lround(f.cy - f.b * std::sin(r)))};
}

}  // namespace plandera
