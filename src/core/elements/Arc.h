#pragma once

#include "core/elements/Box.h"

namespace plandera {

// The box of an arc element: points of its circle every 10° from the start
// angle, the end angle itself, the circle's extreme points (0°, 90°, 180°,
// 270°) that lie on the arc, and the three defining points, moved by BegPt.
// Three points on a line give the box of the three points.
TBox ArcBox(const TPlnRec& rec);

}  // namespace plandera
