#pragma once

#include <array>

#include "core/elements/ElementHits.h"
#include "core/elements/HitGeometry.h"

namespace plandera {

// The turned rectangle a text is hit in, plan units: corner BegPt, side w along the text's
// angle (Recfont.Deg tenths of a degree) and side h along the angle + 270°, w and h the
// stored |EndPt − BegPt| per axis, times zoom / UnitsPerInch when texts keep their screen
// size (they do not scale with the plan). Corners in order round the rectangle.
std::array<THitXY, 4> TextHitCorners(const TPlnRec& rec, const ExtentContext& context);

// A text is hit anywhere inside that rectangle, its edges included.
bool HitTextElement(const TPlnRec& rec, const THitPoint& at);
std::optional<TBox> TextHitRegion(const TPlnRec& rec, const THitView& view);

}  // namespace plandera
