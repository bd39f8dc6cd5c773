#pragma once

#include "core/render/PixelGeometry.h"

namespace plandera {

// How near (pixels, inclusive, on each axis separately) a new start must lie to
// the end of the previous segment for connect-if-close to join them.
inline constexpr int kConnectDistance = 10;

// Whether p lies within kConnectDistance of `end` on both axes.
bool WithinConnectDistance(PixelPoint p, PixelPoint end);

// Level or plumb: the point keeps the anchor's y when it is at least as far
// from it horizontally as vertically (level), else the anchor's x (plumb).
PixelPoint LevelPlumbPoint(PixelPoint anchor, PixelPoint p);

// The ellipse tool's circle with Shift held: y = anchor.y + (x − anchor.x).
PixelPoint CircleConstraint(PixelPoint anchor, PixelPoint p);

}  // namespace plandera
