#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/editing/SpatialIndex.h"
#include "core/snap/SnapToElementPoint.h"

namespace plandera {

// The element point "." chooses, found through the selection's spatial index instead of the
// whole list: only the elements whose box meets the pointer's 13 × 13-pixel neighbourhood are
// tried, in list order, so the answer is the list-order scan's (FindElementPoint). The index
// files elements by their extents; a damaged record whose points lie well outside its own
// extent (a rectangle whose EndPt disagrees with its corners, say) is kept on a list of strays
// that every query tries as well. Index and strays are brought up to date from the plan's version on every
// query, so they are never stale after a change; the first query after a change pays for the
// rebuild. Keep one per window (or test) and reuse it.
class TElementPointFinder {
 public:
  std::optional<ElementPointHit> Find(const TRecs& plan, PixelPoint pointer, const ElementPointView& view);

  // "." through the index: moves the pointer onto the point and answers it, or nothing.
  std::optional<PixelPoint> SnapToElementPoint(const TRecs& plan, PixelPoint pointer,
                                               const ElementPointView& view, TPointerWarp& warp);

  int indexBuilds() const { return index_.builds(); }
  int strayCount() const { return static_cast<int>(strays_.size()); }

 private:
  // Brings the index and the strays up to date for the plan at this view.
  void Sync(const TRecs& plan, const THitView& view);

  TSpatialIndex index_;
  std::vector<int> candidates_;
  std::vector<int> strays_;  // elements with points outside their extent, ascending
  const TRecs* strayPlan_ = nullptr;
  uint64_t strayVersion_ = 0;
  int32_t strayZoom_ = 0;
};

}  // namespace plandera
