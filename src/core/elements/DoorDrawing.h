#pragma once

#include "core/render/ElementDrawers.h"
#include "core/render/PixelGeometry.h"

namespace plandera {

class TSurface;

// Doors wider than this many device pixels (only a damaged record comes near it) draw nothing.
inline constexpr double kLargestDoorRadius = 16777216.0;  // 2^24

// Where and how a door label is written: the text's top-left point and its angle in degrees.
struct TDoorLabelPlace {
  PixelPoint At;
  int Degrees = 0;
  friend bool operator==(const TDoorLabelPlace&, const TDoorLabelPlace&) = default;
};

// The angle of a door label for a door in whole-degree direction c: c, less 180 when
// 90 < c < 270, and 90 for anything between 260 and 280.
int DoorLabelAngle(int c);

// The label of a door with hinge h, radius r and whole-degree direction c opening toward the
// perpendicular f, for a text `textWidth` × `textHeight` pixels: the angle g is c, less 180
// when 90 < c < 270 (the text width then counts negative, so the text still reads from the
// hinge side's left); the point is h moved by `along` − w/2 in direction c, then by half
// the text height in direction f; a g between 260 and 280 becomes 90 and the point moves
// down by w, so plumb labels read upward. `along` is r/2 on the screen.
TDoorLabelPlace DoorLabelPlace(PixelPoint h, double along, int c, int f, int textWidth, int textHeight);

// The swing of a door as a not-xor ghost (the door tool shows where a door will open):
// the arc and the leaf of a door with hinge h, latch l and direction point d, in the
// surface's current pen with mode not-xor; drawn twice it leaves the surface as it was.
void DrawDoorGhost(TSurface& surface, PixelPoint h, PixelPoint l, PixelPoint d);

// Door (6): the opening painted out in white (the band 10 setting units deep on the
// opening side, the pie of the swing, the hinge-latch line, 6 wide while printing), then
// the swing arc and the leaf with the element's pen, and the width label when labels are
// on. Reads only BegPt and pts[0 … 2].
void DrawDoorElement(TDrawCall& call);

}  // namespace plandera
