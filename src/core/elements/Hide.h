#pragma once

#include "core/elements/ElementBuilder.h"

namespace plandera {

// A hide element: an erase area stored as a rectangle.
class THideBuilder final : public TElementBuilder {
 public:
  void Build(TPlnRec& rec, const TBuildInput& input) const override;
};

}  // namespace plandera
