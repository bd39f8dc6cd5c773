#pragma once

#include <optional>

#include "core/render/PixelGeometry.h"
#include "core/snap/ElementSnapPoints.h"

namespace plandera {

class TPointerWarp;
class TRecs;

// How near (in bitmap pixels, on each axis, inclusive) a point must be to the pointer.
inline constexpr int kElementPointTolerance = 6;

// The view element points are seen through: plan units per pixel and the view origin of a
// magnified view, so that pixel = plan div zoom − origin, the way elements are drawn.
struct ElementPointView {
  int zoom = 1;  // below 1 counts as 1
  PixelPoint origin;
};

// The element point chosen for the pointer: the element's index and the point's pixel.
struct ElementPointHit {
  int index = -1;
  PixelPoint point;
  friend bool operator==(const ElementPointHit&, const ElementPointHit&) = default;
};

// A plan point as a bitmap pixel of the view.
PixelPoint ElementPointPixel(PlanPoint p, const ElementPointView& view);

// The first point of one element near the pointer, in the element's order of points.
std::optional<PixelPoint> NearElementPoint(const TPlnRec& rec, PixelPoint pointer,
                                           const ElementPointView& view);

// The element point "." chooses: the elements are tried in list order, lowest index first,
// and the first with a near point wins. Nothing when none is near.
std::optional<ElementPointHit> FindElementPoint(const TRecs& plan, PixelPoint pointer,
                                                const ElementPointView& view);

// "." on the plan: moves the pointer onto the element point chosen for it and answers that
// point; nothing happens (and nothing is answered) when none is near.
std::optional<PixelPoint> SnapToElementPoint(const TRecs& plan, PixelPoint pointer,
                                             const ElementPointView& view, TPointerWarp& warp);

}  // namespace plandera
