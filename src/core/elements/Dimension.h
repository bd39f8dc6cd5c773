#pragma once

#include <functional>

#include "core/elements/ElementBuilder.h"

namespace plandera {

// The slot of a dimension's end style: pts[16].X, 0 arrows, 1 abscissa ends (slashes).
inline constexpr int kDimensionEndsSlot = 16;

// A dimension (1): width 1 and the end style of the dimension settings ("Which
// Dimension Ends") at the time it is built; its ends are the common BegPt and EndPt.
class TDimensionBuilder final : public TElementBuilder {
 public:
  explicit TDimensionBuilder(std::function<int()> whichEnds) : whichEnds_(std::move(whichEnds)) {}
  void Build(TPlnRec& rec, const TBuildInput& input) const override;

 private:
  std::function<int()> whichEnds_;
};

}  // namespace plandera
