#pragma once

#include "core/elements/ElementBuilder.h"

namespace plandera {

// A line keeps only its two ends and the pen.
class TLineBuilder final : public TElementBuilder {
 public:
  void Build(TPlnRec& rec, const TBuildInput& input) const override;
};

}  // namespace plandera
