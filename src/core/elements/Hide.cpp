/*
 * Builds a hide element with the rectangle's corner layout and ignores the build input.
 */
#include "core/elements/Hide.h"

#include "core/elements/Rectangle.h"

namespace plandera {

void THideBuilder::Build(TPlnRec& rec, const TBuildInput& /*input*/) const {
  SetRectangleCorners(rec);
}

}  // namespace plandera
