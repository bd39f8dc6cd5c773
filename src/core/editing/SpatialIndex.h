#pragma once

#include <cstdint>
#include <vector>

#include "core/elements/Box.h"
#include "core/elements/ElementHits.h"
#include "core/model/Recs.h"

namespace plandera {

// A grid over a plan's elements in plan units, so that a click or a box looks at the few
// elements near it instead of the whole list. Each element is filed under the box of its hit
// region at the view's zoom (tolerances included) joined with its extent; texts and figures,
// whose extents need measuring, are filed by their hit region and always offered to box
// queries. The grid is rebuilt whenever the plan, its Version() or the zoom, units or text
// scaling differ from what it was built for, so it is never stale; the view origin and layer
// visibility do not matter to it (the exact tests check them). Candidates come out in
// ascending index order and are a superset of what the exact tests take.
class TSpatialIndex {
 public:
  explicit TSpatialIndex(const TElementHits& hits = TElementHits::Standard()) : hits_(&hits) {}

  // Brings the grid up to date for the plan at this view (nothing when it is).
  void Sync(const TRecs& plan, const THitView& view);

  // Elements whose hit region may hold the plan point, ascending.
  void CandidatesAt(int64_t planX, int64_t planY, std::vector<int>& out) const;
  // Elements whose hit region or extent may meet the plan-unit box (borders included), ascending.
  void CandidatesIn(const TBox& box, std::vector<int>& out) const;

  // How often the grid was built (for tests and benchmarks).
  int builds() const { return builds_; }

 private:
  struct Key {
    const TRecs* plan = nullptr;
    uint64_t version = 0;
    int32_t zoom = 0;
    int32_t unitsPerInch = 0;
    bool textsScale = false;
    bool printing = false;
    const void* measure = nullptr;
    bool figures = false;
    bool operator==(const Key&) const = default;
  };
  struct Cells {
    int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive, clamped to the grid
  };

  void Build(const TRecs& plan, const THitView& view);
  Cells CellsOf(const TBox& box) const;
  int64_t Floor(int64_t offset) const;
  template <typename Visit>
  void ForEachCell(const Cells& cells, Visit&& visit) const;

  const TElementHits* hits_;
  Key key_;
  bool built_ = false;
  int builds_ = 0;
  int64_t originX_ = 0, originY_ = 0, cellSize_ = 1;
  int64_t columns_ = 1, rows_ = 1;
  std::vector<uint32_t> cellStart_;  // columns_ × rows_ + 1 offsets into cellItems_
  std::vector<int> cellItems_;
  std::vector<TBox> boxes_;     // each element's filed box
  std::vector<uint8_t> filed_;  // 1 when the element has a box
  std::vector<int> large_;      // elements spanning too many cells: always candidates
  std::vector<int> boxAlways_;  // texts and figures: always candidates of box queries
};

}  // namespace plandera
