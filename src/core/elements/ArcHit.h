#pragma once

#include "core/elements/ElementHits.h"

namespace plandera {

// An arc is hit where the point (plan units) lies inside the arc's box and its distance d in
// pixels from the arc's centre satisfies r − 4 < d < r + 4, r the radius in pixels (centre and
// radius from the three points). Three points on one line are never hit.
bool HitArcElement(const TPlnRec& rec, const THitPoint& at);
std::optional<TBox> ArcHitRegion(const TPlnRec& rec, const THitView& view);

}  // namespace plandera
