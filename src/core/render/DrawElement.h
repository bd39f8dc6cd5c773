#pragma once

#include <cstdint>

#include "core/model/PlnRec.h"
#include "core/render/ColorRef.h"
#include "core/render/RenderContext.h"
#include "core/render/SurfacePen.h"

namespace plandera {

class TRecs;
class TSurface;

// Pen widths from records are device pixels; wider ones draw at this width.
inline constexpr int kMaxPenWidth = 100;

// The one way an element reaches a surface. In order:
//  1. nothing when the element's layer is hidden in `plan` (no plan: every layer shows);
//  2. the view origin of a magnified view becomes the surface's viewport origin
//     (not while printing: the print dialog placed the page);
//  3. pen and brush are saved (and restored at the end, also when the drawing
//     of the type throws); the brush becomes clear, and while printing the
//     background colour white;
//  4. BegPt and EndPt are converted;
//  5. the pen is set up: mode not-xor for a rubber band, else the stored mode
//     (unknown: copy); the stored width (at most kMaxPenWidth); the colour of
//     ElementPenColor; the stored style (unknown: solid);
//  6. the drawing registered for the element's type draws it, unless a display
//     switch hides the type (dimensions, text, pictures).
// A highlighted element draws in the highlight colour; a rubber element drawn
// twice leaves the surface as it was.
void DrawElement(TPlnRec& element, TSurface& surface, bool highlight, bool rubber, TRenderContext& ctx,
                 const TRecs* plan = nullptr);

// The pen colour of step 5: the highlight colour; else black in black-and-white
// mode; else the stored colour through the main palette.
ColorRef ElementPenColor(const TPlnRec& element, const TRenderContext& ctx, bool highlight);

// A stored colour field as drawn: the main palette for 1 … 15, else the value as it stands.
ColorRef StoredColour(int32_t value);

// The pen of step 5 for an element.
SurfacePen ElementPen(const TPlnRec& element, const TRenderContext& ctx, bool highlight, bool rubber);

// The view origin of a magnified view as the surface's viewport origin: the
// surface shows logical pixel (x, y) at device pixel (0, 0).
void ApplyViewOrigin(TSurface& surface, const TRenderContext& ctx);

// Whether the element's layer is visible in the plan (always, without a plan).
bool ElementLayerVisible(const TPlnRec& element, const TRecs* plan);

}  // namespace plandera
