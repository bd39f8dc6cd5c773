/*
 * Registers the drawers for filled polygons, pattern rectangles and pattern polygons with the
 * element drawer table.
 */
#include "core/elements/FillElementDrawers.h"

#include "core/elements/FilledPolygon.h"
#include "core/elements/ScaledPatternDrawing.h"
#include "core/model/ElementTypes.h"

namespace plandera {

void RegisterFillElementDrawers(TElementDrawers& drawers) {
  drawers.Register(dtFillPoly, DrawFilledPolygonElement);
  drawers.Register(dtFraming, DrawPatternRectangleElement);
  drawers.Register(dtScaledFillPoly, DrawPatternPolygonElement);
}

}  // namespace plandera
