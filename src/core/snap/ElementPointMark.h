#pragma once

#include <optional>

#include "core/render/PixelGeometry.h"
#include "core/settings/Settings.h"
#include "core/snap/ElementPointFinder.h"
#include "core/snap/SnapToElementPoint.h"

namespace plandera {

class TRecs;

// The square that marks the element point "." would choose: 7 × 7 pixels centred on it. The
// window shows its outline inverted over the plan bitmap (a not-xor square in black), as an
// overlay, so the bitmap itself never holds it and no redraw or element drawn later can leave
// half a square behind.
inline constexpr int kElementPointMarkHalfSize = 3;
PixelRect ElementPointSquare(PixelPoint p);

// Where the mark goes for the pointer: the point "." would choose, while [SNAP GRID SETTINGS]
// "Mark Element Points" is on and a plan is shown; else none.
std::optional<PixelPoint> MarkedElementPoint(const SnapGridSettings& grid, const TRecs* plan,
                                             PixelPoint pointer, const ElementPointView& view,
                                             TElementPointFinder& finder);

}  // namespace plandera
