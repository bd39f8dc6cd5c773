#pragma once

#include "core/model/PlnRec.h"

namespace plandera {

// The point moved by distance d in direction degrees: (x + Round(d·cos θ),
// y + Round(−d·sin θ)); 0° points right, angles grow counter-clockwise on the
// screen. Computed in doubles and held inside the 32-bit range.
TPoint32 MovePoint(TPoint32 p, double d, double degrees);

// Direction of the segment from a to b in degrees, 0 … 360, in the same convention.
double DirectionOf(TPoint32 a, TPoint32 b);

}  // namespace plandera
