/*
 * Puts a single plan element on a surface. It checks the layer, applies the view origin, and sets
 * the pen and brush from the record and the context. It then hands the element to the drawer
 * registered for its type. PenBrushKeeper restores the surface's pen, brush and background colour
 * on every exit, so drawers may change them. The public helpers expose the colour and pen rules,
 * so other callers get the same choices.
 */
#include "core/render/DrawElement.h"

#include <algorithm>

#include "core/model/ColourRule.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/ElementDrawers.h"
#include "core/render/RenderCoords.h"
#include "core/render/Surface.h"

namespace plandera {
namespace {

// Keeps the surface's pen, brush and background colour and puts them back,
// however the drawing of the element ends.
class PenBrushKeeper {
 public:
  explicit PenBrushKeeper(TSurface& surface)
      : surface_(surface),
        pen_(surface.Pen()),
        brush_(surface.Brush()),
        background_(surface.BackgroundColor()) {}
  ~PenBrushKeeper() {
    surface_.SetPen(pen_);
    surface_.SetBrush(brush_);
    surface_.SetBackgroundColor(background_);
  }
  PenBrushKeeper(const PenBrushKeeper&) = delete;
  PenBrushKeeper& operator=(const PenBrushKeeper&) = delete;

 private:
  TSurface& surface_;
  SurfacePen pen_;
  SurfaceBrush brush_;
  ColorRef background_;
};

bool HiddenBySwitch(uint8_t task, const TRenderContext& ctx) {
  // Only dimensions, text and pictures have display switches; every other type draws.
  switch (task) {
    case dtDimension:
      return ctx.HideDimensions;
    case dtText:
      return ctx.HideText;
    case dtImage:
      return ctx.HidePictures;
    default:
      return false;
  }
}

}  // namespace

ColorRef StoredColour(int32_t value) {
  // Only the low 24 bits of the palette result are kept, the BGR part of a ColorRef.
  return static_cast<ColorRef>(ColourOf(value)) & 0x00FFFFFFu;
}

ColorRef ElementPenColor(const TPlnRec& element, const TRenderContext& ctx, bool highlight) {
  if (highlight) {
    return kHighlightColor;
  }
  return ctx.BlackAndWhite ? kBlack : StoredColour(element.ln.color);
}

SurfacePen ElementPen(const TPlnRec& element, const TRenderContext& ctx, bool highlight, bool rubber) {
  SurfacePen pen;
  pen.mode = rubber ? pmNotXor : PenModeFromByte(element.ln.Mode);
  // A stored width of 250 draws at 100.
  pen.width = std::min<int32_t>(element.ln.width, kMaxPenWidth);
  pen.color = ElementPenColor(element, ctx, highlight);
  pen.style = PenStyleFromByte(element.ln.Style);
  return pen;
}

void ApplyViewOrigin(TSurface& surface, const TRenderContext& ctx) {
  // The origin is negated after widening to long long, so the most negative origin cannot
  // overflow; ClampToInt then brings the result back into int range.
  surface.SetViewportOrigin(ClampToInt(-static_cast<long long>(ctx.ViewOrigin.x)),
                            ClampToInt(-static_cast<long long>(ctx.ViewOrigin.y)));
}

bool ElementLayerVisible(const TPlnRec& element, const TRecs* plan) {
  return plan == nullptr || plan->Layers().IsVisible(element.Layer.Lname.View());
}

void DrawElement(TPlnRec& element, TSurface& surface, bool highlight, bool rubber, TRenderContext& ctx,
                 const TRecs* plan) {
  if (!ElementLayerVisible(element, plan)) {
    return;
  }
  // A zero origin leaves the surface's current viewport origin as it is.
  if (!ctx.Printing && (ctx.ViewOrigin.x != 0 || ctx.ViewOrigin.y != 0)) {
    ApplyViewOrigin(surface, ctx);
  }
  // Created before the brush, background and pen changes below, so the caller's values come back
  // even on the early returns further down.
  PenBrushKeeper keeper(surface);
  surface.ClearBrushPattern();
  surface.SetBrushStyle(bsClear);
  if (ctx.Printing) {
    surface.SetBackgroundColor(kWhite);
  }
  const SurfacePen pen = ElementPen(element, ctx, highlight, rubber);
  surface.SetPen(pen);
  if (ctx.BlackAndWhite && !highlight) {
    surface.SetFontColor(kBlack);
  }
  if (HiddenBySwitch(element.Task, ctx)) {
    return;
  }
  const TElementDrawers& drawers = ctx.Drawers != nullptr ? *ctx.Drawers : TElementDrawers::BuiltIn();
  // With ScaledFillPolyAsOutline set, a scaled fill polygon is looked up as a plain polygon and
  // drawn as its outline.
  const bool outline = ctx.ScaledFillPolyAsOutline && element.Task == dtScaledFillPoly;
  const TElementDrawFn* draw = drawers.Find(outline ? std::uint8_t{dtPolygon} : element.Task);
  // A type with no registered drawer, such as a clone, draws nothing.
  if (draw == nullptr) {
    return;
  }
  // The begin and end points are converted once here and the pen colour is passed along, so
  // drawers need not work them out again.
  TDrawCall call{element,
                 surface,
                 ctx,
                 plan,
                 highlight,
                 rubber,
                 LinePoint(ctx, element.BegPt),
                 LinePoint(ctx, element.EndPt),
                 pen.color};
  (*draw)(call);
}

}  // namespace plandera
