/*
 * Answers per-element questions for picking and box selection: HitTest screens out header records,
 * hidden codes and invisible layers, then runs the element type's registered test. ElementExtent
 * gives a visible element's plan-unit box, and BoxInPixels divides a box by zoom.
 */
#include "core/editing/HitTest.h"

#include "core/elements/Extents.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"

namespace plandera {
namespace {
// Codes with bit 7 set are never drawn, so they are never hit either.
constexpr uint8_t kHiddenCodeBit = 0x80;
}  // namespace

bool HitTest(const TPlnRec& rec, const TLayerObj& layers, PixelPoint mouse, const THitView& view,
             const TElementHits& hits) {
  // These checks run before the registry lookup, so no registered test ever sees a header or
  // hidden-code record.
  if (rec.Task == dtHeader || (rec.Task & kHiddenCodeBit) != 0) {
    return false;
  }
  const TElementHits::Entry* entry = hits.Find(rec.Task);
  if (entry == nullptr || !layers.IsVisible(rec.Layer.Lname.View())) {
    return false;
  }
  return entry->hit(rec, MakeHitPoint(mouse, view));
}

std::optional<TBox> ElementExtent(const TPlnRec& rec, const TLayerObj& layers, const ExtentContext& context) {
  if (rec.Task == dtHeader || !layers.IsVisible(rec.Layer.Lname.View())) {
    return std::nullopt;
  }
  return ElementBox(rec, context);
}

TBox BoxInPixels(const TBox& box, int64_t zoom) {
  return {DivZoom(box.x1, zoom), DivZoom(box.y1, zoom), DivZoom(box.x2, zoom), DivZoom(box.y2, zoom)};
}

}  // namespace plandera
