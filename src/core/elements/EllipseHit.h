#pragma once

#include "core/elements/ElementHits.h"

namespace plandera {

// An ellipse (centre BegPt, radii pts[0], turned pts[1].X degrees) is hit on a band about 4
// pixels wide each side of its outline: the point, un-turned into the ellipse's own axes,
// lies inside the ellipse whose radii are both 4·zoom larger and not strictly inside the one
// whose radii are both 4·zoom smaller (no inner ellipse when a radius would be 0 or less, so a
// zero-size ellipse keeps a disc of 4 pixels). Computed exactly, in plan units.
bool HitEllipseElement(const TPlnRec& rec, const THitPoint& at);
std::optional<TBox> EllipseHitRegion(const TPlnRec& rec, const THitView& view);

}  // namespace plandera
