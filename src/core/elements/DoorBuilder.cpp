/*
 * Fills a door record from a door gesture: Build picks the settings and the direction point, and
 * SetDoorFields stores hinge, latch and direction as offsets from BegPt.
 */
#include "core/elements/DoorBuilder.h"

#include "core/elements/Door.h"
#include "core/model/PlanCoords.h"

namespace plandera {

void SetDoorFields(TPlnRec& rec, TPoint32 direction, const TDoorSpec& spec, bool ctrl) {
  if (spec.OpenRightAngle && !ctrl) {
    // Holding Ctrl keeps the clicked direction point, so the leaf may open at any angle.
    direction = RightAngleDirection(rec.BegPt, rec.EndPt, direction);
  }
  rec.Points.pts[0] = {0, 0};
  rec.Points.pts[1] = {SubSat(rec.EndPt.X, rec.BegPt.X), SubSat(rec.EndPt.Y, rec.BegPt.Y)};
  rec.Points.pts[2] = {SubSat(direction.X, rec.BegPt.X), SubSat(direction.Y, rec.BegPt.Y)};
  rec.Points.numpts = 3;
  if (spec.ThinLines) {
    rec.ln.width = 1;
    rec.ln.Style = 0;
  }
}

void TDoorBuilder::Build(TPlnRec& rec, const TBuildInput& input) const {
  // Without a settings source the defaults apply: thin lines, opening 90 degrees.
  const TDoorSpec spec = spec_ ? spec_() : TDoorSpec{};
  // A door built without a third mark takes the latch as its direction point.
  const TPoint32 direction = input.points.size() >= 3 ? ScreenToPlan(input.points[2], input.view) : rec.EndPt;
  SetDoorFields(rec, direction, spec, input.ctrl);
}

}  // namespace plandera
