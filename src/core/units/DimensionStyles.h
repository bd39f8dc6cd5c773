#pragma once

#include "core/units/DrawingUnits.h"

namespace plandera {

// The dimension-style key (F7): the style of the drawing mode's lengths advances, USA
// 0 → 1 → 2 → 3 → 0 and metric 0 → 1 → 2 → 0. With Convert Dimensions on, the other
// system's lengths are the ones shown, so both styles advance. A style outside its range is
// left as it is (a settings file may hold anything).
void CycleDimensionStyles(DrawingUnits& units);

}  // namespace plandera
