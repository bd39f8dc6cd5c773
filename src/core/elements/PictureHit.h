#pragma once

#include <array>

#include "core/elements/ElementHits.h"
#include "core/render/PixelGeometry.h"

namespace plandera {

// The turned outline of a picture in surface pixels at a zoom: the centre of BegPt–EndPt in
// pixels, half the stored width and height (offsets 314, 318) in pixels times the scales
// pts[1] (percent), corners top-left, top-right, bottom-right, bottom-left, each turned about
// the centre by the turn pts[0].X as elements are turned (clockwise on the screen) unless the
// turn is 0 or 180.
std::array<PixelPoint, 4> PictureOutline(const TPlnRec& rec, int64_t zoom);

// A picture is hit within 6 pixels of its outline's edges: the turned outline when it is
// turned (neither 0 nor 180) or scaled (not 100 % each way), else the rectangle BegPt–EndPt.
bool HitPictureElement(const TPlnRec& rec, const THitPoint& at);
std::optional<TBox> PictureHitRegion(const TPlnRec& rec, const THitView& view);

}  // namespace plandera
