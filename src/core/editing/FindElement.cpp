/*
 * Finds the plan elements under a mouse point or inside a dragged box given in screen pixels. Each
 * search comes as a plain scan and as an indexed form, which syncs a TSpatialIndex with the plan
 * and view and asks it for candidates. The indexed form then runs the same exact test on them:
 * HitTest for points, BoxTakes for boxes. A point search answers the first hit or −1; box searches
 * answer lists of indices.
 */
#include "core/editing/FindElement.h"

#include <algorithm>

#include "core/editing/SpatialIndex.h"
#include "core/model/PlanCoords.h"

namespace plandera {
namespace {

struct TRange {
  int first = 0;
  int last = -1;
};

// On an empty plan, last becomes −1, which leaves every caller's range empty.
TRange Clamped(const TRecs& plan, int first, int last) {
  return {std::max(first, 0), std::min(last, plan.Count() - 1)};
}

// The box between two corners in pixels with the view origin added.
TBox PixelBox(PixelPoint a, PixelPoint b, const THitView& view) {
  // The origin is added in 64 bits before clamping; min and max let the corners arrive in any
  // order.
  const int64_t ax = int64_t{a.x} + view.origin.x, ay = int64_t{a.y} + view.origin.y;
  const int64_t bx = int64_t{b.x} + view.origin.x, by = int64_t{b.y} + view.origin.y;
  return {ClampToInt32(std::min(ax, bx)), ClampToInt32(std::min(ay, by)), ClampToInt32(std::max(ax, bx)),
          ClampToInt32(std::max(ay, by))};
}

bool BoxTakes(const TRecs& plan, int index, const TBox& box, TBoxMode mode, const THitView& view) {
  const TPlnRec& rec = plan.At(index).Rec;
  const std::optional<TBox> extent = ElementExtent(rec, plan.Layers(), view.extent);
  if (!extent) {
    return false;
  }
  const TBox pixels = BoxInPixels(*extent, ZoomAtLeastOne(view.extent.zoom));
  // Inside needs the whole pixel extent within the box; Overlap takes any element that meets it.
  // Elements without an extent are never taken.
  return mode == TBoxMode::Inside ? BoxInside(pixels, box) : BoxesOverlap(pixels, box);
}

}  // namespace

int ScanElementAt(const TRecs& plan, PixelPoint mouse, int first, int last, const THitView& view) {
  const TRange range = Clamped(plan, first, last);
  // The scan runs from the lowest index, so the first element in range under the mouse wins.
  for (int i = range.first; i <= range.last; ++i) {
    if (HitTest(plan.At(i).Rec, plan.Layers(), mouse, view)) {
      return i;
    }
  }
  return -1;
}

int FindElementAtIndexed(const TRecs& plan, PixelPoint mouse, int first, int last, const THitView& view,
                         TSpatialIndex& index) {
  const TRange range = Clamped(plan, first, last);
  if (range.first > range.last) {
    return -1;
  }
  index.Sync(plan, view);
  const THitPoint at = MakeHitPoint(mouse, view);
  std::vector<int> candidates;
  index.CandidatesAt(at.planX, at.planY, candidates);
  // The continue and break rely on candidates arriving in ascending index order, which keeps the
  // answer the lowest hit in range.
  for (int i : candidates) {
    if (i < range.first) {
      continue;
    }
    if (i > range.last) {
      break;
    }
    if (HitTest(plan.At(i).Rec, plan.Layers(), mouse, view)) {
      return i;
    }
  }
  return -1;
}

TBoxMode BoxModeOf(int selectionModeSetting) {
  // Only setting 1 selects overlap; every other value falls back to inside.
  return selectionModeSetting == 1 ? TBoxMode::Overlap : TBoxMode::Inside;
}

std::vector<int> ScanElementsInBox(const TRecs& plan, PixelPoint a, PixelPoint b, TBoxMode mode,
                                   const THitView& view) {
  const TBox box = PixelBox(a, b, view);
  std::vector<int> taken;
  for (int i = 0; i < plan.Count(); ++i) {
    if (BoxTakes(plan, i, box, mode, view)) {
      taken.push_back(i);
    }
  }
  return taken;
}

std::vector<int> ElementsInBoxIndexed(const TRecs& plan, PixelPoint a, PixelPoint b, TBoxMode mode,
                                      const THitView& view, TSpatialIndex& index) {
  const TBox box = PixelBox(a, b, view);
  index.Sync(plan, view);
  // An extent meets the pixel box only if it meets the box in plan units widened by the
  // truncation of div zoom on either side.
  const int64_t zoom = ZoomAtLeastOne(view.extent.zoom);
  // At zoom 4, a pixel box starting at x = 10 gives a plan bound of (10 − 2) · 4 = 32. The
  // two-pixel margin widens the candidate set, and BoxTakes then does the exact test.
  const TBox plan2{MulZoom(int64_t{box.x1} - 2, zoom), MulZoom(int64_t{box.y1} - 2, zoom),
                   MulZoom(int64_t{box.x2} + 2, zoom), MulZoom(int64_t{box.y2} + 2, zoom)};
  std::vector<int> candidates;
  index.CandidatesIn(plan2, candidates);
  std::vector<int> taken;
  for (int i : candidates) {
    if (BoxTakes(plan, i, box, mode, view)) {
      taken.push_back(i);
    }
  }
  return taken;
}

}  // namespace plandera
