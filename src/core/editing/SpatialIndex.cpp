/*
 * Files each plan element under a uniform grid of square cells, so point and box queries scan only
 * the elements near them. Sync builds a key from the plan, its version and the view's extent
 * settings, and calls Build only when that key differs. Build gives each element a box and sizes
 * the grid from the spread of the box centres. It then fills a compressed table in which
 * cellStart_ holds offsets into cellItems_. Elements covering more than 64 cells go to large_, and
 * dtText and dtUndefined records whose extents would need measuring go to boxAlways_. The queries
 * answer nothing until a build has finished, and always answer ascending indices.
 */
#include "core/editing/SpatialIndex.h"

#include <algorithm>
#include <cmath>

#include "core/elements/Extents.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"

namespace plandera {
namespace {

constexpr int64_t kMaxGridSide = 2048;       // columns and rows at most
constexpr int64_t kMaxCellsPerElement = 64;  // beyond that an element is checked on every query
constexpr uint8_t kHiddenCodeBit = 0x80;

// Types whose hit region always contains their extent: lines and dimensions (the ends), ellipses
// (the centre plus the larger radius), doors (their three points) and arcs (the arc's box).
bool RegionHoldsExtent(uint8_t task) {
  return task == dtLine || task == dtDimension || task == dtOval || task == dtDoor || task == dtArc;
}

// Smallest box covering both, assuming each box has x1 <= x2 and y1 <= y2.
TBox Join(const TBox& a, const TBox& b) {
  return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

// Inclusive on all four edges, so a point on a border counts as inside.
bool Contains(const TBox& box, int64_t x, int64_t y) {
  return x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2;
}

// The value at a fraction of the sorted order (the vector is reordered).
int64_t Quantile(std::vector<int64_t>& values, double fraction) {
  // k is fraction × size, clamped to the last slot; with 10 values, 0.99 gives k = 9 and 0.01
  // gives k = 0. The vector must not be empty, since size() - 1 would wrap.
  const size_t k =
      std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
  return values[k];
}

}  // namespace

void TSpatialIndex::Sync(const TRecs& plan, const THitView& view) {
  const ExtentContext& e = view.extent;
  // figureBox counts only as set or unset, so replacing one figure-box function with another does
  // not cause a rebuild.
  const Key key{&plan,
                plan.Version(),
                e.zoom,
                e.unitsPerInch,
                e.textsScaleWithPlan,
                e.printing,
                e.textMeasure,
                static_cast<bool>(e.figureBox)};
  if (built_ && key == key_) {
    return;
  }
  built_ = false;  // a build that fails half way is never used
  Build(plan, view);
  key_ = key;
  built_ = true;
  // Counts only builds that returned.
  ++builds_;
}

void TSpatialIndex::Build(const TRecs& plan, const THitView& view) {
  const int count = plan.Count();
  const bool measuredTexts = view.extent.textMeasure != nullptr;
  const bool figureBoxes = static_cast<bool>(view.extent.figureBox);
  // Both vectors are indexed by element index over the whole plan, so headers and unfiled elements
  // keep a zero box with filed_ 0.
  boxes_.assign(static_cast<size_t>(count), TBox{});
  filed_.assign(static_cast<size_t>(count), 0);
  large_.clear();
  boxAlways_.clear();
  for (int i = 0; i < count; ++i) {
    const TPlnRec& rec = plan.At(i).Rec;
    if (rec.Task == dtHeader) {
      continue;
    }
    std::optional<TBox> box;
    // Types without a registered entry, and codes with kHiddenCodeBit set, get no hit-region box
    // here.
    if (const TElementHits::Entry* entry = hits_->Find(rec.Task);
        entry != nullptr && (rec.Task & kHiddenCodeBit) == 0) {
      box = entry->region(rec, view);
    }
    // Costly elements are listed in boxAlways_ and are filed only by their hit region, never
    // joined with ElementBox.
    const bool costlyExtent =
        (rec.Task == dtText && measuredTexts) || (rec.Task == dtUndefined && figureBoxes);
    if (costlyExtent) {
      boxAlways_.push_back(i);
    } else if (box && RegionHoldsExtent(rec.Task)) {
      // The hit region already covers the extent.
    } else if (std::optional<TBox> extent = ElementBox(rec, view.extent)) {
      // An element left with no box is never filed; unless it is in boxAlways_, no query returns
      // it.
      box = box ? Join(*box, *extent) : *extent;
    }
    if (box) {
      boxes_[static_cast<size_t>(i)] = *box;
      filed_[static_cast<size_t>(i)] = 1;
    }
  }

  // The grid covers the middle 98 % of the element centres (outliers land in the border
  // cells), with cells sized so that there are about two elements per cell.
  std::vector<int64_t> xs, ys, sizes;
  for (int i = 0; i < count; ++i) {
    if (filed_[static_cast<size_t>(i)] != 0) {
      const TBox& b = boxes_[static_cast<size_t>(i)];
      // The sums are taken in int64, so two int32 coordinates cannot overflow.
      xs.push_back((int64_t{b.x1} + b.x2) / 2);
      ys.push_back((int64_t{b.y1} + b.y2) / 2);
      sizes.push_back(std::max(int64_t{b.x2} - b.x1, int64_t{b.y2} - b.y1));
    }
  }
  // With no filed element, the grid is a single cell at the origin.
  columns_ = rows_ = 1;
  originX_ = originY_ = 0;
  cellSize_ = 1;
  if (!xs.empty()) {
    const int64_t x1 = Quantile(xs, 0.01), x2 = Quantile(xs, 0.99);
    const int64_t y1 = Quantile(ys, 0.01), y2 = Quantile(ys, 0.99);
    const double width = static_cast<double>(std::max<int64_t>(1, x2 - x1));
    const double height = static_cast<double>(std::max<int64_t>(1, y2 - y1));
    // This is the side of a square that holds about two centres; for example, a 1000 × 1000 spread
    // with 500 elements gives sqrt(4000), about 63.
    const double spread = std::sqrt(width * height * 2.0 / static_cast<double>(xs.size()));
    const double typical = static_cast<double>(Quantile(sizes, 0.5));
    // The median element size wins when it is larger, e.g. 100 over 63. Width / 2048 keeps columns
    // within kMaxGridSide.
    double cell = std::max({1.0, spread, typical, width / kMaxGridSide, height / kMaxGridSide});
    cellSize_ = static_cast<int64_t>(std::ceil(cell));
    originX_ = x1;
    originY_ = y1;
    // For example, a width of 1000 with a cell of 100 gives 11 columns.
    columns_ = std::clamp<int64_t>((x2 - x1) / cellSize_ + 1, 1, kMaxGridSide);
    rows_ = std::clamp<int64_t>((y2 - y1) / cellSize_ + 1, 1, kMaxGridSide);
  }

  // Counting pass, then filling in ascending index order, so each cell lists its elements
  // ascending.
  cellStart_.assign(static_cast<size_t>(columns_ * rows_ + 1), 0);
  std::vector<uint8_t> isLarge(static_cast<size_t>(count), 0);
  for (int i = 0; i < count; ++i) {
    if (filed_[static_cast<size_t>(i)] == 0) {
      continue;
    }
    const Cells c = CellsOf(boxes_[static_cast<size_t>(i)]);
    // For example, a box over 9 × 8 = 72 cells exceeds 64 and is listed in large_, which is
    // ascending because i only grows.
    if ((c.x2 - c.x1 + 1) * (c.y2 - c.y1 + 1) > kMaxCellsPerElement) {
      isLarge[static_cast<size_t>(i)] = 1;
      large_.push_back(i);
      continue;
    }
    // Counts go one slot ahead, so the prefix sum below turns them into start offsets.
    ForEachCell(c, [&](int64_t cell) { ++cellStart_[static_cast<size_t>(cell) + 1]; });
  }
  // After this pass, cellStart_[c] is the first slot of cell c and back() is the total.
  for (size_t k = 1; k < cellStart_.size(); ++k) {
    cellStart_[k] += cellStart_[k - 1];
  }
  cellItems_.assign(cellStart_.back(), 0);
  // Filling in ascending i leaves each cell's list ascending, which the merge in CandidatesAt
  // relies on.
  std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (int i = 0; i < count; ++i) {
    if (filed_[static_cast<size_t>(i)] == 0 || isLarge[static_cast<size_t>(i)] != 0) {
      continue;
    }
    ForEachCell(CellsOf(boxes_[static_cast<size_t>(i)]),
                [&](int64_t cell) { cellItems_[fill[static_cast<size_t>(cell)]++] = i; });
  }
}

TSpatialIndex::Cells TSpatialIndex::CellsOf(const TBox& box) const {
  // Clamping sends anything outside the grid to the border cells, so a box is never lost.
  auto column = [&](int64_t x) { return std::clamp<int64_t>(Floor(x - originX_), 0, columns_ - 1); };
  auto row = [&](int64_t y) { return std::clamp<int64_t>(Floor(y - originY_), 0, rows_ - 1); };
  return {column(box.x1), row(box.y1), column(box.x2), row(box.y2)};
}

int64_t TSpatialIndex::Floor(int64_t offset) const {
  // Division rounding toward minus infinity: points left of the grid land in column 0.
  const int64_t q = offset / cellSize_;
  // For example, with a cell of 10, an offset of -1 gives q = 0 and remainder -1, so -1; an offset
  // of -10 divides exactly to -1.
  return (offset % cellSize_ != 0 && offset < 0) ? q - 1 : q;
}

template <typename Visit>
void TSpatialIndex::ForEachCell(const Cells& cells, Visit&& visit) const {
  for (int64_t r = cells.y1; r <= cells.y2; ++r) {
    for (int64_t c = cells.x1; c <= cells.x2; ++c) {
      // Cells are numbered row-major.
      visit(r * columns_ + c);
    }
  }
}

void TSpatialIndex::CandidatesAt(int64_t planX, int64_t planY, std::vector<int>& out) const {
  out.clear();
  if (!built_) {
    return;
  }
  // Clamped because the box below holds int32 coordinates.
  const int64_t x = ClampToInt32(planX), y = ClampToInt32(planY);
  const TBox point{static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(x),
                   static_cast<int32_t>(y)};
  const Cells c = CellsOf(point);
  const int64_t cell = c.y1 * columns_ + c.x1;
  // Point queries test only filed boxes; boxAlways_ does not take part.
  auto keep = [&](int i) { return Contains(boxes_[static_cast<size_t>(i)], x, y); };
  // Both lists are ascending: merge them, keeping only boxes that hold the point.
  size_t ai = cellStart_[static_cast<size_t>(cell)], aEnd = cellStart_[static_cast<size_t>(cell) + 1];
  size_t li = 0;
  // An element is either in the cells or in large_, never both, so the merge yields no duplicates.
  while (ai < aEnd || li < large_.size()) {
    int next;
    if (li >= large_.size() || (ai < aEnd && cellItems_[ai] < large_[li])) {
      next = cellItems_[ai++];
    } else {
      next = large_[li++];
    }
    if (keep(next)) {
      out.push_back(next);
    }
  }
}

void TSpatialIndex::CandidatesIn(const TBox& box, std::vector<int>& out) const {
  out.clear();
  if (!built_) {
    return;
  }
  // An element spanning several cells is met once per cell; the sort and unique below remove the
  // repeats.
  ForEachCell(CellsOf(box), [&](int64_t cell) {
    for (uint32_t k = cellStart_[static_cast<size_t>(cell)]; k < cellStart_[static_cast<size_t>(cell) + 1];
         ++k) {
      const int i = cellItems_[k];
      if (BoxesOverlap(boxes_[static_cast<size_t>(i)], box)) {
        out.push_back(i);
      }
    }
  });
  for (int i : large_) {
    if (BoxesOverlap(boxes_[static_cast<size_t>(i)], box)) {
      out.push_back(i);
    }
  }
  // boxAlways_ elements are added without any overlap test.
  out.insert(out.end(), boxAlways_.begin(), boxAlways_.end());
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace plandera
