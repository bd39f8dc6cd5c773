#pragma once

#include "core/render/PixelGeometry.h"

namespace plandera {

// The sweep of an arc or pie given in the radial-point form: parametric angles
// of the ellipse in degrees, counter-clockwise on the screen (y grows downward),
// start in [0, 360), sweep in (0, 360].
struct ArcSweep {
  double startDegrees = 0;
  double sweepDegrees = 360;
};

// A box given by two corners in any order, with right and bottom outside it.
PixelRect NormalizedBox(int x1, int y1, int x2, int y2);

// The parametric angle at which the ray from the centre of the ellipse in `box`
// through `point` meets the ellipse; a point at the centre answers 0.
double RadialAngle(const PixelRect& box, PixelPoint point);

// The counter-clockwise sweep from the start ray to the end ray; rays in the
// same direction (equal points included) sweep the whole ellipse.
ArcSweep RadialArcSweep(const PixelRect& box, PixelPoint start, PixelPoint end);

// The point of the ellipse in `box` at a parametric angle, rounded to pixels.
PixelPoint EllipsePoint(const PixelRect& box, double degrees);

}  // namespace plandera
