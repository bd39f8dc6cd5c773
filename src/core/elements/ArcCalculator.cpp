#include "core/elements/ArcCalculator.h"

#include <cmath>
#include <numbers>

namespace plandera {
namespace {

double AngleAt(const TArcGeometry& g, double x, double y) {
  double degrees = std::atan2(-(y - g.cy), x - g.cx) * 180.0 / std::numbers::pi;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

// Counter-clockwise sweep from a to b, 0 … 360.
double Sweep(double a, double b) {
  double s = b - a;
  return s < 0 ? s + 360.0 : s;
}

}  // namespace

std::optional<TArcGeometry> TArcCalculator::Compute(TPoint32 firstEnd, TPoint32 secondEnd, TPoint32 drag) {
  const double ax = firstEnd.X, ay = firstEnd.Y;
  const double bx = secondEnd.X, by = secondEnd.Y;
  const double qx = drag.X, qy = drag.Y;
  const double d = 2.0 * (ax * (by - qy) + bx * (qy - ay) + qx * (ay - by));
  if (d == 0.0 || !std::isfinite(d)) {
    return std::nullopt;
  }
  const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, q2 = qx * qx + qy * qy;
  TArcGeometry g;
  g.cx = (a2 * (by - qy) + b2 * (qy - ay) + q2 * (ay - by)) / d;
  g.cy = (a2 * (qx - bx) + b2 * (ax - qx) + q2 * (bx - ax)) / d;
  g.r = std::hypot(ax - g.cx, ay - g.cy);
  if (!std::isfinite(g.cx) || !std::isfinite(g.cy) || !std::isfinite(g.r)) {
    return std::nullopt;
  }
  const double first = AngleAt(g, ax, ay);
  const double second = AngleAt(g, bx, by);
  const double through = AngleAt(g, qx, qy);
  if (Sweep(first, through) <= Sweep(first, second)) {
    g.startDeg = first, g.endDeg = second;
  } else {
    g.startDeg = second, g.endDeg = first;
  }
  return g;
}

}  // namespace plandera
