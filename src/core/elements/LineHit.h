#pragma once

#include "core/elements/ElementHits.h"

namespace plandera {

// Lines and dimensions are hit within 1 pixel of the segment BegPt → EndPt; a line of length
// 0 never is.
bool HitLineElement(const TPlnRec& rec, const THitPoint& at);
std::optional<TBox> LineHitRegion(const TPlnRec& rec, const THitView& view);

}  // namespace plandera
