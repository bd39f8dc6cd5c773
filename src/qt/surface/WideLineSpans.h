#pragma once

#include "qt/surface/PenPixels.h"

namespace plandera {

// Fills the pixels a wide solid pen with round ends covers along one segment:
// every pixel whose sample point lies within half the pen width of the
// segment, row by row as spans. The sample point of pixel (x, y) is its
// centre (x + 1/2, y + 1/2) pulled a hair up and to the left, so that a pixel
// whose centre lies exactly on the edge belongs to the line when the edge is
// below or right of it, as with the painter's filled strokes (a 3-pixel pen
// along y = 10 covers rows 9, 10 and 11). Joins of an outline drawn segment by
// segment come out round, as the union of the segments' shapes.
//
// Points are device coordinates; `pixels` cuts to its clip.
void FillRoundSegment(PenPixels& pixels, double ax, double ay, double bx, double by, double halfWidth);

}  // namespace plandera
