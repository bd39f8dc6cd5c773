/*
 * Lists a record's snap points from its task, reading BegPt and EndPt once and, for point-list
 * types, each absolute vertex.
 */
#include "core/snap/ElementSnapPoints.h"

#include "core/model/ElementTypes.h"

namespace plandera {

TElementSnapPoints::TElementSnapPoints(const TPlnRec& rec) {
  const std::int32_t bx = rec.BegPt.X.value();
  const std::int32_t by = rec.BegPt.Y.value();
  const std::int32_t ex = rec.EndPt.X.value();
  const std::int32_t ey = rec.EndPt.Y.value();
  switch (rec.Task) {
    case dtLine:
    case dtDimension:
      Add(bx, by);
      Add(ex, ey);
      break;
    case dtOval:
      Add(bx, by);
      break;
    case dtRectangle:
    case dtFraming:
      Add(bx, by);
      // The corners go round the rectangle, so each one follows an edge from the one before.
      Add(ex, by);
      Add(ex, ey);
      Add(bx, ey);
      break;
    case dtPolygon:
    case dtFillPoly:
    case dtWall:
    case dtScaledFillPoly:
      for (int i = 0; i < rec.PointCount(); ++i) {
        const TPoint32 p = rec.AbsPt(i);
        Add(p.X.value(), p.Y.value());
      }
      break;
    // Any other task, including values not listed, leaves the list empty, so count() is 0.
    default:
      break;
  }
}

}  // namespace plandera
