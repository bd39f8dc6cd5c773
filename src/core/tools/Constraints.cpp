/*
 * Pure pixel geometry for the drawing constraints: a square connect-distance test, level/plumb
 * snapping to the dominant axis, and a slope-one diagonal through the anchor.
 */
#include "core/tools/Constraints.h"

#include <cstdlib>

namespace plandera {

bool WithinConnectDistance(PixelPoint p, PixelPoint end) {
  return std::llabs(static_cast<long long>(p.x) - end.x) <= kConnectDistance &&
         std::llabs(static_cast<long long>(p.y) - end.y) <= kConnectDistance;
}

PixelPoint LevelPlumbPoint(PixelPoint anchor, PixelPoint p) {
  long long dx = std::llabs(static_cast<long long>(p.x) - anchor.x);
  long long dy = std::llabs(static_cast<long long>(p.y) - anchor.y);
  // Ties go to level: anchor (0,0) and p (5,5) give (5,0).
  return dx >= dy ? PixelPoint{p.x, anchor.y} : PixelPoint{anchor.x, p.y};
}

PixelPoint CircleConstraint(PixelPoint anchor, PixelPoint p) {
  return {p.x, ClampToInt(static_cast<long long>(anchor.y) + p.x - anchor.x)};
}

}  // namespace plandera
