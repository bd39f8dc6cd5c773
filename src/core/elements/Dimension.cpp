/*
 * Builds a dimension record with width 1 and the end style read at build time, using 0 when no
 * source is given.
 */
#include "core/elements/Dimension.h"

namespace plandera {

void TDimensionBuilder::Build(TPlnRec& rec, const TBuildInput& /*input*/) const {
  rec.ln.width = 1;
  const int ends = whichEnds_ ? whichEnds_() : 0;
  rec.Points.pts[kDimensionEndsSlot].X = ends == 1 ? 1 : 0;
}

}  // namespace plandera
