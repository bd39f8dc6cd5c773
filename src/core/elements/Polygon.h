#pragma once

#include "core/elements/ElementBuilder.h"

namespace plandera {

// A polygon: BegPt is the first vertex given, pts hold every vertex relative
// to it (at most 33; the tools give at most 32). Without vertices the two
// gesture points are taken, which makes no valid polygon.
class TPolygonBuilder final : public TElementBuilder {
 public:
  void Build(TPlnRec& rec, const TBuildInput& input) const override;
};

}  // namespace plandera
