/*
 * Measures plan elements as boxes in plan units and moves a whole plan by its extent. ElementBox
 * picks a box rule by element type and hands most types to the box functions of their own element
 * files. WidenExtent skips dropped records and elements on invisible layers, then grows a running
 * extent. PlanElementsExtent feeds every element through it, and SelectionExtent feeds the
 * selected indices. ShiftPlan measures with PlanElementsExtent first and then moves each record's
 * BegPt and EndPt.
 */
#include "core/elements/Extents.h"

#include "core/elements/Arc.h"
#include "core/elements/Ellipse.h"
#include "core/elements/Image.h"
#include "core/elements/ScaledPattern.h"
#include "core/elements/Text.h"
#include "core/elements/Wall.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"

namespace plandera {
namespace {

// Collects count points through AbsPt. When count is zero or less the loop adds nothing, and the
// box falls back to the single point BegPt.
TBox PointsBox(const TPlnRec& rec, int first, int count) {
  TBoxBuilder box;
  for (int i = first; i < first + count; ++i) {
    box.Add(rec.AbsPt(i));
  }
  if (box.empty()) {
    box.Add(rec.BegPt);
  }
  return box.box();
}

// The rule for every type without one of its own: the box of the two ends.
TBox EndsBox(const TPlnRec& rec) {
  TBoxBuilder box;
  box.Add(rec.BegPt);
  box.Add(rec.EndPt);
  return box.box();
}

}  // namespace

std::optional<TBox> ElementBox(const TPlnRec& rec, const ExtentContext& context) {
  switch (rec.Task) {
    case dtHeader:
      return std::nullopt;
    case dtOval:
      return EllipseBox(rec);
    case dtRectangle:
    case dtFraming:
    case dtHide:
    case dtWindow:
      // These types keep four stored points.
      return PointsBox(rec, 0, 4);
    case dtText:
      return TextBox(rec, context);
    case dtDoor:
      return PointsBox(rec, 0, 3);
    case dtArc:
      return ArcBox(rec);
    case dtPolygon:
    case dtFillPoly:
    case dtBezier:
      // The element's own point count. If it is zero, PointsBox gives the box of BegPt alone.
      return PointsBox(rec, 0, rec.PointCount());
    case dtScaledFillPoly:
      // Only the outline points count here, not the pattern's framing words that follow them.
      return PointsBox(rec, 0, PatternPolygonPointCount(rec));
    case dtWall:
      return WallBox(rec, context.unitsPerInch);
    case dtUndefined:
      // A figure has a box only when the context supplies figureBox; without it the figure adds
      // nothing to an extent.
      return context.figureBox ? context.figureBox(rec) : std::nullopt;
    case dtImage:
      return ImageBox(rec);
    default:
      return EndsBox(rec);
  }
}

void WidenExtent(TExtent& extent, const TPlnRec& rec, const TLayerObj& layers, const ExtentContext& context) {
  if (rec.Task == dtHeader || !layers.IsVisible(rec.Layer.Lname.View())) {
    return;
  }
  if (auto box = ElementBox(rec, context)) {
    extent.Widen(*box);
  }
}

TExtent PlanElementsExtent(const TRecs& plan, const ExtentContext& context) {
  TExtent extent;
  for (int i = 0; i < plan.Count(); ++i) {
    WidenExtent(extent, plan.At(i).Rec, plan.Layers(), context);
  }
  return extent;
}

TExtent SelectionExtent(const TRecs& plan, const TSelectedNumList& selection, const ExtentContext& context) {
  TExtent extent;
  for (int index : selection.items()) {
    if (const TRecObj* obj = plan.Item(index)) {
      WidenExtent(extent, obj->Rec, plan.Layers(), context);
    }
  }
  return extent;
}

TPoint32 ShiftPlan(TRecs& plan, TPoint32 target, const ExtentContext& context) {
  TExtent extent = PlanElementsExtent(plan, context);
  // The corner is read before the untouched check, so an empty plan answers whatever the extent's
  // min fields hold.
  TPoint32 corner{extent.minX, extent.minY};
  if (extent.untouched()) {
    return corner;
  }
  // Works in 64 bits so the difference cannot overflow. For example, minX 150 and target.X 100
  // give dx 50, and every X moves 50 to the left. SubSat keeps each result inside the 32-bit
  // range.
  const int64_t dx = int64_t{extent.minX} - target.X;
  const int64_t dy = int64_t{extent.minY} - target.Y;
  for (int i = 0; i < plan.Count(); ++i) {
    TPlnRec& rec = plan.At(i).Rec;
    rec.BegPt = {SubSat(rec.BegPt.X, dx), SubSat(rec.BegPt.Y, dy)};
    rec.EndPt = {SubSat(rec.EndPt.X, dx), SubSat(rec.EndPt.Y, dy)};
  }
  // Marks the plan modified only when something actually moved.
  if (dx != 0 || dy != 0) {
    plan.Modified = true;
  }
  return corner;
}

}  // namespace plandera
