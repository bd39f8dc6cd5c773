/*
 * Converts between a step of distance and direction and plan points. Y grows downward, so angles
 * run counter-clockwise on the screen.
 */
#include "core/elements/Geometry.h"

#include <cmath>
#include <numbers>

#include "core/model/PlanCoords.h"

namespace plandera {

TPoint32 MovePoint(TPoint32 p, double d, double degrees) {
  double radians = degrees * std::numbers::pi / 180.0;
  // Each offset is rounded before it is added. For example, d 10 at 90° gives about (0, −10),
  // which moves the point 10 units up.
  return {RoundToInt32(p.X + static_cast<double>(RoundToInt32(d * std::cos(radians)))),
          RoundToInt32(p.Y + static_cast<double>(RoundToInt32(-d * std::sin(radians))))};
}

double DirectionOf(TPoint32 a, TPoint32 b) {
  double dx = static_cast<double>(b.X) - a.X;
  double dy = static_cast<double>(b.Y) - a.Y;
  double degrees = std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
  // atan2 answers −180…180, so negative angles are shifted up. For example, b 10 below a gives
  // −90, which becomes 270.
  return degrees < 0 ? degrees + 360.0 : degrees;
}

}  // namespace plandera
