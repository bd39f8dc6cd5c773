#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/elements/Box.h"
#include "core/elements/ExtentContext.h"
#include "core/model/PlnRec.h"
#include "core/render/PixelGeometry.h"

namespace plandera {

// How the screen shows the plan to a hit test: the zoom, unit and text scaling of the
// extents (ExtentContext) and the view origin of a magnified view, in bitmap pixels.
struct THitView {
  ExtentContext extent;
  PixelPoint origin;
};

// The point a hit test asks about: the mouse pixel with the view origin added, the
// same point in plan units (pixel × zoom) and the view. All in 64 bits, so no
// coordinate of a record overflows.
struct THitPoint {
  int64_t x = 0;  // pixels, view origin added
  int64_t y = 0;
  int64_t planX = 0;  // x × zoom
  int64_t planY = 0;
  int64_t zoom = 1;  // at least 1
  const THitView* view = nullptr;
};

// The hit test of one element type: whether the point lies on the element.
using TElementHitFn = bool (*)(const TPlnRec& rec, const THitPoint& at);
// The plan-unit box outside which the type's hit test is always false at the view's
// zoom and text scaling (a superset: the spatial index only needs to miss nothing);
// nothing when the element can never be hit.
using TElementHitRegionFn = std::optional<TBox> (*)(const TPlnRec& rec, const THitView& view);

// The per-type hit tests, keyed by Task. Each type keeps its test beside its geometry in
// this folder; selection, the spatial index and snapping ask the table instead of
// switching over types. A code with nothing registered is never hit.
class TElementHits {
 public:
  struct Entry {
    TElementHitFn hit = nullptr;
    TElementHitRegionFn region = nullptr;
  };

  void Register(uint8_t task, Entry entry) { entries_[task] = entry; }
  // The entry of a type, or nullptr when the type is never hit.
  const Entry* Find(uint8_t task) const {
    const Entry& e = entries_[task];
    return e.hit != nullptr ? &e : nullptr;
  }

  // Every element type of plans: lines and dimensions, ellipses, texts, doors, arcs,
  // figures, pictures, curves and the closed outlines (rectangles, patterns, polygons,
  // filled polygons, walls, hide areas, windows). Codes with bit 7 set stay empty.
  static const TElementHits& Standard();

 private:
  std::array<Entry, 256> entries_{};
};

// Builds the hit point of a mouse pixel (before the view origin).
THitPoint MakeHitPoint(PixelPoint mouse, const THitView& view);

}  // namespace plandera
