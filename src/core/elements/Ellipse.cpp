#include "core/elements/Ellipse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/model/PlanCoords.h"

namespace plandera {

int EllipseSampleCount(double rx, double ry) {
  double n = std::nearbyint((rx + ry) * std::numbers::pi / 2.0);
  if (!(n > 10.0)) {
    return 10;
  }
  return n > 720.0 ? 720 : static_cast<int>(n);
}

TBox EllipseBox(const TPlnRec& rec) {
  const double rx = rec.Pt(0).X;
  const double ry = rec.Pt(0).Y;
  const double turn = (360.0 - rec.Pt(1).X) * std::numbers::pi / 180.0;
  const double c = std::cos(turn);
  const double s = std::sin(turn);
  const int n = EllipseSampleCount(rx, ry);
  TBoxBuilder box;
  for (int i = 1; i <= n; ++i) {
    double t = 2.0 * std::numbers::pi * i / n;
    double x = c * rx * std::cos(t) + s * ry * std::sin(t);
    double y = -s * rx * std::cos(t) + c * ry * std::sin(t);
    box.Add({RoundToInt32(rec.BegPt.X + x), RoundToInt32(rec.BegPt.Y + y)});
  }
  return box.box();
}

}  // namespace plandera
