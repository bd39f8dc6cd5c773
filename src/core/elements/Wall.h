#pragma once

#include <array>

#include "core/elements/Box.h"

namespace plandera {

// The outline of a wall drawn from a to b with the given thickness in plan
// units: a, b, then b and a moved by the thickness at right angles to the
// drawn line, to its right as seen walking from a to b on the screen (a
// negative thickness puts the wall on the other side).
std::array<TPoint32, 4> WallOutline(TPoint32 a, TPoint32 b, double thickness);

// The box of a wall element: the outline from BegPt + pts[0], BegPt + pts[1]
// and the wall thickness pts[5].X setting units × unitsPerInch.
TBox WallBox(const TPlnRec& rec, int32_t unitsPerInch);

}  // namespace plandera
