#pragma once

#include <array>
#include <cstdint>

#include "core/elements/Wall.h"
#include "core/model/PlnRec.h"

namespace plandera {

// The direction from a to b in whole degrees, counter-clockwise with y up (the screen's y
// grows downward), rounded and brought into 0 … 359: a direction that rounds to 360 is 0.
// Coincident points give 0.
int WholeDegreeDirection(int64_t ax, int64_t ay, int64_t bx, int64_t by);
int WholeDegreeDirection(TPoint32 a, TPoint32 b);

// Which way a door swings, from the whole-degree directions c (hinge → latch) and a
// (hinge → direction point), both 0 … 359. The swing runs counter-clockwise from Start to
// Start + Sweep degrees: from the latch to the direction point when LatchFirst, else from
// the direction point to the latch. Perpendicular is the side the door opens to (c + 90
// or c − 90, 0 … 359). A direction point on the door line itself sweeps 0 or 180 degrees.
struct TDoorSwing {
  bool LatchFirst = true;
  int Perpendicular = 90;
  int Start = 0;
  int Sweep = 0;
  friend bool operator==(const TDoorSwing&, const TDoorSwing&) = default;
};
TDoorSwing DoorSwing(int c, int a);

// The direction point of a door opening 90 degrees: the point round(|HL|) from the hinge
// in the perpendicular the clicked direction point chooses.
TPoint32 RightAngleDirection(TPoint32 hinge, TPoint32 latch, TPoint32 direction);

// The width a door label shows, in plan units: |pts[1] − pts[0]|, exact for level and plumb
// doors, else the rounded distance.
int64_t DoorWidth(const TPlnRec& door);

// The lines of a stored door in plan units, for hit tests and snapping: the door line
// (hinge to latch) and the leaf (hinge to the end of the swing). Reads only BegPt and
// pts[0 … 2].
struct TDoorSegments {
  TWallLine DoorLine;
  TWallLine Leaf;
};
TDoorSegments DoorSegments(const TPlnRec& door);

}  // namespace plandera
