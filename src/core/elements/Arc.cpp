/*
 * Computes an arc element's box from its three defining points and from points sampled on its
 * circle, then moves the box by BegPt.
 */
#include "core/elements/Arc.h"

#include <cmath>
#include <numbers>

#include "core/elements/ArcCalculator.h"
#include "core/model/PlanCoords.h"

namespace plandera {
namespace {

TPoint32 OnCircle(const TArcGeometry& g, double degrees) {
  double radians = degrees * std::numbers::pi / 180.0;
  // y is subtracted because angles run counter-clockwise while y grows downward.
  return {RoundToInt32(g.cx + std::nearbyint(g.r * std::cos(radians))),
          RoundToInt32(g.cy - std::nearbyint(g.r * std::sin(radians)))};
}

}  // namespace

TBox ArcBox(const TPlnRec& rec) {
  TBoxBuilder box;
  for (int i = 0; i < 3; ++i) {
    box.Add(rec.Pt(i));
  }
  if (auto g = TArcCalculator::Compute(rec.Pt(0), rec.Pt(1), rec.Pt(2))) {
    // An end angle below the start is unwrapped past 360; for example, start 350 and end 20 give
    // 380.
    double end = g->endDeg < g->startDeg ? g->endDeg + 360.0 : g->endDeg;
    for (double a = g->startDeg; a < end; a += 10.0) {
      box.Add(OnCircle(*g, a));
    }
    box.Add(OnCircle(*g, end));
    // The circle's extreme points inside the sweep, which 10° steps would miss.
    for (double a = 0.0; a < 720.0; a += 90.0) {
      if (a > g->startDeg && a < end) {
        box.Add(OnCircle(*g, a));
      }
    }
  }
  TBox b = box.box();
  // Saturating adds keep the moved box within int32.
  return {AddSat(b.x1, rec.BegPt.X), AddSat(b.y1, rec.BegPt.Y), AddSat(b.x2, rec.BegPt.X),
          AddSat(b.y2, rec.BegPt.Y)};
}

}  // namespace plandera
