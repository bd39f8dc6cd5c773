/*
 * Computes the band corners a window is built from, and reads a stored window's rectangle and
 * clearing band back as absolute plan points.
 */
#include "core/elements/Window.h"

#include "core/elements/Geometry.h"

namespace plandera {

std::array<TPoint32, 4> WindowCorners(TPoint32 a, TPoint32 b, double w) {
  const double theta = DirectionOf(a, b);
  return {MovePoint(a, w, theta + 90.0), MovePoint(b, w, theta + 90.0), MovePoint(b, w, theta - 90.0),
          MovePoint(a, w, theta - 90.0)};
}

std::array<TPoint32, 4> WindowRectangle(const TPlnRec& window) {
  return {window.AbsPt(0), window.AbsPt(1), window.AbsPt(2), window.AbsPt(3)};
}

// Eight points are needed because the band is stored in pts[4 … 7].
bool WindowHasClearingBand(const TPlnRec& window) {
  return window.PointCount() >= 8;
}

std::array<TPoint32, 4> WindowClearingBand(const TPlnRec& window) {
  return {window.AbsPt(4), window.AbsPt(5), window.AbsPt(6), window.AbsPt(7)};
}

}  // namespace plandera
