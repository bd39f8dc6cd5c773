#pragma once

#include "core/render/PixelGeometry.h"

namespace plandera {

// One coordinate rounded to the nearest multiple of step (a step below 1 counts as 1): halves
// go away from zero, 0 stays 0, and the grid is anchored at pixel 0 of the plan bitmap. The
// result is held inside the int range, however large the step.
int SnapCoordinate(int v, int step);

// Both coordinates of a bitmap pixel rounded to the grid.
PixelPoint SnapToGrid(PixelPoint p, int step);

}  // namespace plandera
