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

namespace {

// One sample of the outline: i of n, turned by (c, s).
struct EllipseSampler {
  double cx, cy, rx, ry, c, s;
  int n;
  TPoint32 At(int i) const {
    double t = 2.0 * std::numbers::pi * i / n;
    double x = c * rx * std::cos(t) + s * ry * std::sin(t);
    double y = -s * rx * std::cos(t) + c * ry * std::sin(t);
    return {RoundToInt32(cx + x), RoundToInt32(cy + y)};
  }
  // The samples next to the angle theta, where a coordinate of the form
  // a·cos t + b·sin t is largest; cos is unimodal there, so the extreme sample
  // is among them.
  void AddAround(TBoxBuilder& box, double theta) const {
    double turns = theta / (2.0 * std::numbers::pi);
    turns -= std::floor(turns);
    long nearest = std::lround(turns * n);
    for (long k = nearest - 1; k <= nearest + 1; ++k) {
      long i = ((k % n) + n) % n;
      box.Add(At(i == 0 ? n : static_cast<int>(i)));
    }
  }
};

}  // namespace

TBox EllipseBox(const TPlnRec& rec) {
  const double turn = (360.0 - rec.Pt(1).X) * std::numbers::pi / 180.0;
  const EllipseSampler sampler{static_cast<double>(rec.BegPt.X),
                               static_cast<double>(rec.BegPt.Y),
                               static_cast<double>(rec.Pt(0).X),
                               static_cast<double>(rec.Pt(0).Y),
                               std::cos(turn),
                               std::sin(turn),
                               EllipseSampleCount(rec.Pt(0).X, rec.Pt(0).Y)};
  // The box of the samples is the box of the extreme samples: x = ax·cos t +
  // bx·sin t peaks at atan2(bx, ax) and dips half a turn later, likewise y.
  const double ax = sampler.c * sampler.rx, bx = sampler.s * sampler.ry;
  const double ay = -sampler.s * sampler.rx, by = sampler.c * sampler.ry;
  TBoxBuilder box;
  for (double theta : {std::atan2(bx, ax), std::atan2(by, ay)}) {
    sampler.AddAround(box, theta);
    sampler.AddAround(box, theta + std::numbers::pi);
  }
  return box.box();
}

TBox EllipseBoxBySampling(const TPlnRec& rec) {
  const double turn = (360.0 - rec.Pt(1).X) * std::numbers::pi / 180.0;
  const EllipseSampler sampler{static_cast<double>(rec.BegPt.X),
                               static_cast<double>(rec.BegPt.Y),
                               static_cast<double>(rec.Pt(0).X),
                               static_cast<double>(rec.Pt(0).Y),
                               std::cos(turn),
                               std::sin(turn),
                               EllipseSampleCount(rec.Pt(0).X, rec.Pt(0).Y)};
  TBoxBuilder box;
  for (int i = 1; i <= sampler.n; ++i) {
    box.Add(sampler.At(i));
  }
  return box.box();
}

}  // namespace plandera
