#pragma once

#include "core/elements/Box.h"

namespace plandera {

// The box of a picture element: BegPt–EndPt for a rotation (pts[0].X) of 0,
// 90, 180, 270 or 360 degrees; for any other rotation the four corners of that
// rectangle turned about its centre, counter-clockwise on the screen.
TBox ImageBox(const TPlnRec& rec);

}  // namespace plandera
