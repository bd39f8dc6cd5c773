#pragma once

#include <optional>

#include "core/elements/Box.h"
#include "core/elements/ElementHits.h"
#include "core/model/LayerObj.h"
#include "core/model/PlnRec.h"
#include "core/render/PixelGeometry.h"

namespace plandera {

// Whether the element lies under the mouse pixel (bitmap pixels before the view origin):
// never for a dropped record (Task 16), for a code with bit 7 set or for an element on an
// invisible layer; otherwise the test its type registered in TElementHits.
bool HitTest(const TPlnRec& rec, const TLayerObj& layers, PixelPoint mouse, const THitView& view,
             const TElementHits& hits = TElementHits::Standard());

// The element's box in plan units by the plan's extent rule; nothing for a dropped record
// and for an element on an invisible layer.
std::optional<TBox> ElementExtent(const TPlnRec& rec, const TLayerObj& layers, const ExtentContext& context);

// A plan-unit box in bitmap pixels: each corner div zoom.
TBox BoxInPixels(const TBox& box, int64_t zoom);

}  // namespace plandera
