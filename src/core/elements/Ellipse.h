#pragma once

#include "core/elements/Box.h"

namespace plandera {

// The box of an ellipse, sampled along its outline: centre BegPt, radii
// pts[0], rotation pts[1].X degrees; the points centre + (c·rx·cos t +
// s·ry·sin t, −s·rx·cos t + c·ry·sin t), t = 2πi/n, i = 1 … n, c and s the
// cosine and sine of (360 − rotation)°, each coordinate rounded. The number of
// samples grows with the radii and is capped at 720, so radii read from a file
// never hang it; only the samples next to the four extremes are evaluated.
TBox EllipseBox(const TPlnRec& rec);

// The same box found by visiting every sample (slower; the reference EllipseBox keeps to).
TBox EllipseBoxBySampling(const TPlnRec& rec);

// The number of samples for radii rx and ry: max(10, Round((rx + ry)·π/2)), at most 720.
int EllipseSampleCount(double rx, double ry);

}  // namespace plandera
