#pragma once

#include "core/elements/Box.h"

namespace plandera {

// The box of an ellipse, sampled along its outline: centre BegPt, radii
// pts[0], rotation pts[1].X degrees. The number of samples grows with the
// radii and is capped at 720, so radii read from a file never hang it.
TBox EllipseBox(const TPlnRec& rec);

// The number of samples for radii rx and ry: max(10, Round((rx + ry)·π/2)), at most 720.
int EllipseSampleCount(double rx, double ry);

}  // namespace plandera
