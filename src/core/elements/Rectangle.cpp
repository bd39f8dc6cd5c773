/*
 * Normalises rectangle-like records so BegPt is the low corner and EndPt the high one, and writes
 * their four relative corners.
 */
#include "core/elements/Rectangle.h"

#include <algorithm>

#include "core/model/PlanCoords.h"

namespace plandera {

void SetRectangleCorners(TPlnRec& rec) {
  // Example: BegPt (50,10) and EndPt (20,40) become BegPt (20,10) and EndPt (50,40), with w 30 and
  // h 30.
  TPoint32 low{std::min(rec.BegPt.X, rec.EndPt.X), std::min(rec.BegPt.Y, rec.EndPt.Y)};
  TPoint32 high{std::max(rec.BegPt.X, rec.EndPt.X), std::max(rec.BegPt.Y, rec.EndPt.Y)};
  rec.BegPt = low;
  rec.EndPt = high;
  int32_t w = SubSat(high.X, low.X);
  int32_t h = SubSat(high.Y, low.Y);
  rec.Points.pts[0] = {0, 0};
  rec.Points.pts[1] = {w, 0};
  rec.Points.pts[2] = {w, h};
  rec.Points.pts[3] = {0, h};
  rec.Points.numpts = 4;
}

// Only the record's existing BegPt and EndPt are used, so they must be set before Build.
void TRectangleBuilder::Build(TPlnRec& rec, const TBuildInput& /*input*/) const {
  SetRectangleCorners(rec);
}

}  // namespace plandera
