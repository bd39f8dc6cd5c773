/*
 * Finds an element point near the pointer and moves the pointer onto it. FindElementPoint walks
 * the plan's elements in index order and asks NearElementPoint of each. NearElementPoint turns
 * each snap point into a view pixel through ElementPointPixel and tests it against the pointer on
 * both axes. The first hit ends the search, so an earlier element wins over a nearer point of a
 * later one.
 */
#include "core/snap/SnapToElementPoint.h"

#include <cstdint>
#include <cstdlib>

#include "core/model/Recs.h"
#include "core/tools/ToolSeams.h"
#include "core/units/Rounding.h"

namespace plandera {

PixelPoint ElementPointPixel(PlanPoint p, const ElementPointView& view) {
  const std::int64_t zoom = view.zoom < 1 ? 1 : view.zoom;
  // Example: at zoom 4 with origin x 10, plan x 100 becomes pixel 25 − 10 = 15; ClampToInt keeps
  // far points inside the int range.
  return {ClampToInt(Div(p.x, zoom) - view.origin.x), ClampToInt(Div(p.y, zoom) - view.origin.y)};
}

std::optional<PixelPoint> NearElementPoint(const TPlnRec& rec, PixelPoint pointer,
                                           const ElementPointView& view) {
  const TElementSnapPoints points(rec);
  for (const PlanPoint& p : points) {
    const PixelPoint pixel = ElementPointPixel(p, view);
    // 64-bit differences: points near the int limits never overflow.
    const std::int64_t dx = static_cast<std::int64_t>(pixel.x) - pointer.x;
    const std::int64_t dy = static_cast<std::int64_t>(pixel.y) - pointer.y;
    // The test is inclusive, so a point exactly 6 pixels off on both axes still counts.
    if (std::llabs(dx) <= kElementPointTolerance && std::llabs(dy) <= kElementPointTolerance) {
      return pixel;
    }
  }
  return std::nullopt;
}

std::optional<ElementPointHit> FindElementPoint(const TRecs& plan, PixelPoint pointer,
                                                const ElementPointView& view) {
  for (int i = 0; i < plan.Count(); ++i) {
    if (const std::optional<PixelPoint> near = NearElementPoint(plan.At(i).Rec, pointer, view)) {
      return ElementPointHit{i, *near};
    }
  }
  return std::nullopt;
}

std::optional<PixelPoint> SnapToElementPoint(const TRecs& plan, PixelPoint pointer,
                                             const ElementPointView& view, TPointerWarp& warp) {
  const std::optional<ElementPointHit> hit = FindElementPoint(plan, pointer, view);
  if (!hit) {
    return std::nullopt;
  }
  warp.WarpCursor(hit->point);
  return hit->point;
}

}  // namespace plandera
