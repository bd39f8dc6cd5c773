/*
 * Finds where the element point mark goes and the square that outlines it.
 */
#include "core/snap/ElementPointMark.h"

#include "core/model/Recs.h"

namespace plandera {

PixelRect ElementPointSquare(PixelPoint p) {
  const long long x = p.x;
  const long long y = p.y;
  constexpr int h = kElementPointMarkHalfSize;
  // Worked in long long so that x + 4 near the int limit cannot overflow before ClampToInt; right
  // and bottom lie one past the square, which makes it 2 × 3 + 1 = 7 wide.
  return {ClampToInt(x - h), ClampToInt(y - h), ClampToInt(x + h + 1), ClampToInt(y + h + 1)};
}

std::optional<PixelPoint> MarkedElementPoint(const SnapGridSettings& grid, const TRecs* plan,
                                             PixelPoint pointer, const ElementPointView& view,
                                             TElementPointFinder& finder) {
  if (!grid.MarkElementPoints || plan == nullptr) {
    return std::nullopt;
  }
  // Uses the same finder as ".", so the mark sits on the very point "." would move to.
  const std::optional<ElementPointHit> hit = finder.Find(*plan, pointer, view);
  if (!hit) {
    return std::nullopt;
  }
  return hit->point;
}

}  // namespace plandera
