#pragma once

#include "core/elements/ElementHits.h"

namespace plandera {

// A door is hit within 2 pixels of its door line (point 0 to point 1) or of its leaf
// (point 0 to point 2), the points BegPt + pts[i].
bool HitDoorElement(const TPlnRec& rec, const THitPoint& at);
std::optional<TBox> DoorHitRegion(const TPlnRec& rec, const THitView& view);

}  // namespace plandera
