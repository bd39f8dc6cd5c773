#pragma once

#include "core/model/PlnRec.h"

namespace plandera {

// Whether a record may be added to a plan or saved: an arc needs three
// distinct consecutive points, text and figures always pass, polygons, filled
// polygons, Bezier curves and scalable filled polygons need more than two
// points, every other type needs BegPt ≠ EndPt.
bool IsValidElement(const TPlnRec& rec);

}  // namespace plandera
