#include "core/snap/ElementPointFinder.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/elements/Extents.h"
#include "core/model/Recs.h"
#include "core/tools/ToolSeams.h"

namespace plandera {
namespace {

// Plan units a point may lie outside its element's extent and still be found through the
// index: a wall's stored corners and the outline its extent is worked out from may differ by
// rounding, and a few units must not put every wall on the stray list. The pointer's box is
// widened by as much.
constexpr int64_t kStrayMargin = 256;

// The plan-unit box holding every plan point whose pixel (plan div zoom − origin) lies within
// the tolerance of the pointer: div truncates toward zero, so a pixel q covers plan values up
// to a whole zoom either side of q × zoom; one zoom of margin each way keeps the box a superset.
TBox NeighbourhoodBox(PixelPoint pointer, const ElementPointView& view) {
  // In doubles and then held to the record's 32-bit range: far-off pointers or huge zooms
  // simply give a box reaching the edge of the plan space.
  const double zoom = std::max(view.zoom, 1);
  const double x = static_cast<double>(pointer.x) + view.origin.x;
  const double y = static_cast<double>(pointer.y) + view.origin.y;
  const double t = kElementPointTolerance;
  auto unit = [](double v) {
    return static_cast<int32_t>(std::clamp(v, double{INT32_MIN}, double{INT32_MAX}));
  };
  const double margin = zoom + kStrayMargin;
  return {unit((x - t) * zoom - margin), unit((y - t) * zoom - margin), unit((x + t) * zoom + margin),
          unit((y + t) * zoom + margin)};
}

// Whether every point of the element lies inside its extent widened by the stray margin
// (nothing to find, when it has none).
bool PointsInsideExtent(const TPlnRec& rec, const ExtentContext& context) {
  const TElementSnapPoints points(rec);
  if (points.count() == 0) {
    return true;
  }
  const std::optional<TBox> box = ElementBox(rec, context);
  if (!box) {
    return false;
  }
  return std::all_of(points.begin(), points.end(), [&box](const PlanPoint& p) {
    return p.x >= box->x1 - kStrayMargin && p.x <= box->x2 + kStrayMargin && p.y >= box->y1 - kStrayMargin &&
           p.y <= box->y2 + kStrayMargin;
  });
}

}  // namespace

void TElementPointFinder::Sync(const TRecs& plan, const THitView& view) {
  index_.Sync(plan, view);
  if (strayPlan_ == &plan && strayVersion_ == plan.Version() && strayZoom_ == view.extent.zoom) {
    return;
  }
  strays_.clear();
  for (int i = 0; i < plan.Count(); ++i) {
    if (!PointsInsideExtent(plan.At(i).Rec, view.extent)) {
      strays_.push_back(i);
    }
  }
  strayPlan_ = &plan;
  strayVersion_ = plan.Version();
  strayZoom_ = view.extent.zoom;
}

std::optional<ElementPointHit> TElementPointFinder::Find(const TRecs& plan, PixelPoint pointer,
                                                         const ElementPointView& view) {
  THitView hitView;
  hitView.extent.zoom = std::max(view.zoom, 1);
  Sync(plan, hitView);
  index_.CandidatesIn(NeighbourhoodBox(pointer, view), candidates_);
  if (!strays_.empty()) {
    candidates_.insert(candidates_.end(), strays_.begin(), strays_.end());
    std::sort(candidates_.begin(), candidates_.end());
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
  }
  // Candidates come in ascending index order: the first near point is the scan's answer.
  for (const int i : candidates_) {
    if (!plan.ValidIndex(i)) {
      continue;
    }
    if (const std::optional<PixelPoint> near = NearElementPoint(plan.At(i).Rec, pointer, view)) {
      return ElementPointHit{i, *near};
    }
  }
  return std::nullopt;
}

std::optional<PixelPoint> TElementPointFinder::SnapToElementPoint(const TRecs& plan, PixelPoint pointer,
                                                                  const ElementPointView& view,
                                                                  TPointerWarp& warp) {
  const std::optional<ElementPointHit> hit = Find(plan, pointer, view);
  if (!hit) {
    return std::nullopt;
  }
  warp.WarpCursor(hit->point);
  return hit->point;
}

}  // namespace plandera
