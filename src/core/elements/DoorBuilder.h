#pragma once

#include <functional>

#include "core/elements/ElementBuilder.h"

namespace plandera {

// The door settings new doors are built with: [DRAWING OPTIONS] "Draw Doors with Thin
// Lines" and "Doors Open 90 Degrees".
struct TDoorSpec {
  bool ThinLines = true;
  bool OpenRightAngle = true;
};

// Fills the door fields of a record whose BegPt (hinge) and EndPt (latch) are set, from the
// direction point in plan units: pts[0] = (0, 0), pts[1] = latch − hinge, pts[2] = the
// direction point − hinge, numpts 3. With doors opening 90 degrees and Ctrl not held, the
// direction point becomes the point |HL| from the hinge at right angles to the door on the
// clicked side; thin lines give width 1, solid.
void SetDoorFields(TPlnRec& rec, TPoint32 direction, const TDoorSpec& spec, bool ctrl);

// The door (6): the three marks are the build input's points (hinge, latch, direction) in
// bitmap pixels; the direction point is converted as the ends were.
class TDoorBuilder final : public TElementBuilder {
 public:
  explicit TDoorBuilder(std::function<TDoorSpec()> spec) : spec_(std::move(spec)) {}
  void Build(TPlnRec& rec, const TBuildInput& input) const override;

 private:
  std::function<TDoorSpec()> spec_;
};

}  // namespace plandera
