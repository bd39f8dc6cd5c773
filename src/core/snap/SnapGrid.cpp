/*
 * Answers snap queries from the live settings, mode and zoom, and leaves points alone while GridOn
 * is off.
 */
#include "core/snap/SnapGrid.h"

#include "core/snap/SnapPoint.h"
#include "core/snap/SnapSpacing.h"

namespace plandera {

PixelPoint TSnapGrid::SnapPoint(PixelPoint p) const {
  return grid_.GridOn ? SnapToGrid(p, Step()) : p;
}

int TSnapGrid::Spacing() const {
  return GridSpacing(grid_, units_.mode(), units_.unitsPerInch(), view_.Zoom);
}

// The step that SnapToGrid rounds to, which can differ from Spacing.
int TSnapGrid::Step() const {
  return SnapStep(grid_, units_.mode(), units_.unitsPerInch(), view_.Zoom);
}

}  // namespace plandera
