/*
 * Decides, per Task, which geometric condition a record must meet, comparing its points or its
 * stored point count.
 */
#include "core/model/ValidElement.h"

#include "core/model/ElementTypes.h"

namespace plandera {

bool IsValidElement(const TPlnRec& rec) {
  switch (rec.Task) {
    case dtArc:
      return !(rec.BegPt == rec.EndPt) && !(rec.Pt(1) == rec.Pt(2)) && !(rec.Pt(0) == rec.Pt(1));
    case dtText:
    case dtUndefined:
      return true;
    case dtPolygon:
    case dtFillPoly:
    case dtBezier:
    case dtScaledFillPoly:
      return rec.Points.numpts > 2;
    default:
      return !(rec.BegPt == rec.EndPt);
  }
}

}  // namespace plandera
