#include "core/elements/ArcCalculator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/render/Surface.h"

namespace plandera {
namespace {

// An arc whose ends lie on one pixel is drawn as a full circle only when its sweep
// is at least this large (the drag point lies across the circle from the ends).
constexpr double kNearlyFullCircle = 180.0;

double AngleAt(const TArcGeometry& g, double x, double y) {
  double degrees = std::atan2(-(y - g.cy), x - g.cx) * 180.0 / std::numbers::pi;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

// Counter-clockwise sweep from a to b, 0 … 360.
double Sweep(double a, double b) {
  double s = b - a;
  return s < 0 ? s + 360.0 : s;
}

int ToPixel(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  return ClampToInt(std::llround(std::clamp(value, -4e18, 4e18)));
}

TArcPointD Exact(PixelPoint p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

}  // namespace

double TArcGeometry::SweepDegrees() const {
  return Sweep(startDeg, endDeg);
}

std::optional<TArcGeometry> TArcCalculator::ComputeExact(TArcPointD firstEnd, TArcPointD secondEnd,
                                                         TArcPointD drag) {
  const double ax = firstEnd.x, ay = firstEnd.y;
  const double bx = secondEnd.x, by = secondEnd.y;
  const double qx = drag.x, qy = drag.y;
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
  // Order the ends so that the counter-clockwise sweep from start to end passes the drag point.
  g.reversed = Sweep(first, through) > Sweep(first, second);
  g.startDeg = g.reversed ? second : first;
  g.endDeg = g.reversed ? first : second;
  return g;
}

std::optional<TArcGeometry> TArcCalculator::Compute(TPoint32 firstEnd, TPoint32 secondEnd, TPoint32 drag) {
  auto exact = [](TPoint32 p) {
    return TArcPointD{static_cast<double>(p.X.value()), static_cast<double>(p.Y.value())};
  };
  return ComputeExact(exact(firstEnd), exact(secondEnd), exact(drag));
}

TArcOutcome TArcCalculator::DrawGeometry(TSurface& surface, const TArcGeometry& g, PixelPoint start,
                                         PixelPoint end) {
  const PixelPoint shift = surface.ToDevice({0, 0});
  const double deviceX = g.cx + shift.x;
  const double deviceY = g.cy + shift.y;
  if (!(std::abs(deviceX) <= kArcCoordinateLimit && std::abs(deviceY) <= kArcCoordinateLimit &&
        g.r <= kArcCoordinateLimit)) {
    return TArcOutcome::BeyondLimit;
  }
  // The box whose ellipse has the circle's centre and radius to half a pixel: box shapes
  // cover left … right - 1, so the right and bottom edges lie one pixel further out.
  surface.Arc(ToPixel(g.cx - g.r), ToPixel(g.cy - g.r), ToPixel(g.cx + g.r) + 1, ToPixel(g.cy + g.r) + 1,
              start.x, start.y, end.x, end.y);
  return TArcOutcome::Drawn;
}

TArcOutcome TArcCalculator::Draw(TSurface& surface, PixelPoint firstEnd, PixelPoint secondEnd,
                                 PixelPoint drag) {
  const PixelPoint pixels[3] = {firstEnd, secondEnd, drag};
  const TArcPointD exact[3] = {Exact(firstEnd), Exact(secondEnd), Exact(drag)};
  return Draw(surface, pixels, exact);
}

TArcOutcome TArcCalculator::Draw(TSurface& surface, const PixelPoint (&pixels)[3],
                                 const TArcPointD (&exact)[3]) {
  if (auto g = ComputeExact(Exact(pixels[0]), Exact(pixels[1]), Exact(pixels[2]))) {
    return g->reversed ? DrawGeometry(surface, *g, pixels[1], pixels[0])
                       : DrawGeometry(surface, *g, pixels[0], pixels[1]);
  }
  // The pixels lie on one line; the exact points may still make a circle (a small arc seen
  // at a small zoom).
  const auto g = ComputeExact(exact[0], exact[1], exact[2]);
  if (!g) {
    return TArcOutcome::NoCircle;
  }
  if (pixels[0] == pixels[1] && g->SweepDegrees() < kNearlyFullCircle) {
    return TArcOutcome::TooSmall;  // equal radial points would draw the whole circle
  }
  return g->reversed ? DrawGeometry(surface, *g, pixels[1], pixels[0])
                     : DrawGeometry(surface, *g, pixels[0], pixels[1]);
}

}  // namespace plandera
