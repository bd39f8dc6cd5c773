/*
 * Builds the shared table that maps each element Task to its hit test and hit region, and turns a
 * mouse pixel into the point those tests take; Standard builds the table once, on first use.
 */
#include "core/elements/ElementHits.h"

#include "core/elements/ArcHit.h"
#include "core/elements/DoorHit.h"
#include "core/elements/EllipseHit.h"
#include "core/elements/LineHit.h"
#include "core/elements/OutlineHit.h"
#include "core/elements/PictureHit.h"
#include "core/elements/TextHit.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"

namespace plandera {
namespace {

TElementHits MakeStandard() {
  TElementHits hits;
  hits.Register(dtLine, {HitLineElement, LineHitRegion});
  hits.Register(dtDimension, {HitLineElement, LineHitRegion});
  hits.Register(dtOval, {HitEllipseElement, EllipseHitRegion});
  hits.Register(dtText, {HitTextElement, TextHitRegion});
  hits.Register(dtDoor, {HitDoorElement, DoorHitRegion});
  hits.Register(dtArc, {HitArcElement, ArcHitRegion});
  // Undefined elements are tested as figures.
  hits.Register(dtUndefined, {HitFigureElement, FigureHitRegion});
  hits.Register(dtImage, {HitPictureElement, PictureHitRegion});
  hits.Register(dtBezier, {HitCurveElement, CurveHitRegion});
  for (uint8_t task :
       {dtRectangle, dtFraming, dtPolygon, dtFillPoly, dtWall, dtHide, dtWindow, dtScaledFillPoly}) {
    // All the closed outlines share one test and one region.
    hits.Register(task, {HitOutlineElement, OutlineHitRegion});
  }
  return hits;
}

}  // namespace

const TElementHits& TElementHits::Standard() {
  static const TElementHits standard = MakeStandard();
  return standard;
}

THitPoint MakeHitPoint(PixelPoint mouse, const THitView& view) {
  THitPoint at;
  // The zoom is held at 1 or more, so plan coordinates are pixels times a positive factor.
  at.zoom = ZoomAtLeastOne(view.extent.zoom);
  at.x = int64_t{mouse.x} + view.origin.x;
  at.y = int64_t{mouse.y} + view.origin.y;
  // At zoom 4, mouse x 100 with origin 20 gives x 120 and planX 480.
  at.planX = at.x * at.zoom;
  at.planY = at.y * at.zoom;
  // The point keeps only the view's address, so the view must outlive it.
  at.view = &view;
  return at;
}

}  // namespace plandera
