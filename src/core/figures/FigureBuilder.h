#pragma once

#include <memory>

#include "core/elements/ElementBuilder.h"
#include "core/figures/CurrentFigure.h"

namespace plandera {

// Builds a figure element (Task 14) from the current figure: BegPt is the click (the common
// builder converts it), pts[0] = (key, index), pts[1] = both scales in percent, pts[2].X = turn.
class TFigureBuilder final : public TElementBuilder {
 public:
  explicit TFigureBuilder(std::shared_ptr<const TCurrentFigure> current) : current_(std::move(current)) {}
  void Build(TPlnRec& rec, const TBuildInput& input) const override;

 private:
  std::shared_ptr<const TCurrentFigure> current_;
};

}  // namespace plandera
