/*
 * Door geometry in whole degrees: directions from atan2 with y flipped, the swing chosen from the
 * latch and direction-point angles, and the door's width and lines in plan units.
 * RightAngleDirection uses DoorSwing to pick the opening side, while DoorSegments points the leaf
 * straight at the direction point.
 */
#include "core/elements/Door.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/elements/Geometry.h"
#include "core/units/Rounding.h"

namespace plandera {
namespace {

int Normalised(int degrees) {
  // % keeps the sign of a negative input (e.g. −90 % 360 is −90), hence the +360.
  degrees %= 360;
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

int WholeDegreeDirection(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
  const double dx = static_cast<double>(bx) - static_cast<double>(ax);
  const double dy = static_cast<double>(by) - static_cast<double>(ay);
  if (dx == 0 && dy == 0) {
    return 0;
  }
  const double degrees = std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
  // atan2 yields −180 … 180; Normalised folds e.g. −90 to 270.
  return Normalised(static_cast<int>(Round(degrees)));
}

int WholeDegreeDirection(TPoint32 a, TPoint32 b) {
  return WholeDegreeDirection(a.X, a.Y, b.X, b.Y);
}

TDoorSwing DoorSwing(int c, int a) {
  c = Normalised(c);
  a = Normalised(a);
  bool latchFirst = false;
  // latchFirst is set when a lies within the half-turn counter-clockwise from c. For example, c 30
  // and a 100 give Start 30, Sweep 70, Perpendicular 120; c 200 and a 100 give Start 100, Sweep
  // 100, Perpendicular 110.
  if (c < 180) {
    latchFirst = c <= a && a <= c + 180;
  } else {
    latchFirst = !(c - 180 < a && a < c);
  }
  TDoorSwing swing;
  swing.LatchFirst = latchFirst;
  swing.Perpendicular = Normalised(latchFirst ? c + 90 : c - 90);
  swing.Start = latchFirst ? c : a;
  swing.Sweep = Normalised(latchFirst ? a - c : c - a);
  return swing;
}

TPoint32 RightAngleDirection(TPoint32 hinge, TPoint32 latch, TPoint32 direction) {
  const int c = WholeDegreeDirection(hinge, latch);
  const int a = WholeDegreeDirection(hinge, direction);
  const double length =
      std::hypot(static_cast<double>(latch.X) - hinge.X, static_cast<double>(latch.Y) - hinge.Y);
  return MovePoint(hinge, static_cast<double>(Round(length)), DoorSwing(c, a).Perpendicular);
}

int64_t DoorWidth(const TPlnRec& door) {
  const int64_t dx = static_cast<int64_t>(door.Pt(1).X) - door.Pt(0).X;
  const int64_t dy = static_cast<int64_t>(door.Pt(1).Y) - door.Pt(0).Y;
  // For a level or plumb door one of dx, dy is zero, so their sum is the exact signed length. For
  // example, dx 0 and dy −250 give 250.
  if (dx == 0 || dy == 0) {
    return std::llabs(dx + dy);
  }
  return Round(std::hypot(static_cast<double>(dx), static_cast<double>(dy)));
}

TDoorSegments DoorSegments(const TPlnRec& door) {
  const TPoint32 hinge = door.AbsPt(0);
  const TPoint32 latch = door.AbsPt(1);
  const TPoint32 direction = door.AbsPt(2);
  const double radius =
      std::hypot(static_cast<double>(latch.X) - hinge.X, static_cast<double>(latch.Y) - hinge.Y);
  const int a = WholeDegreeDirection(hinge, direction);
  return {{hinge, latch}, {hinge, MovePoint(hinge, static_cast<double>(Round(radius)), a)}};
}

}  // namespace plandera
