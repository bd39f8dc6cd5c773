#pragma once

#include "core/elements/ElementBuilder.h"

namespace plandera {

// Puts BegPt at the corner with the smaller X and Y, EndPt at the opposite
// corner, and the four corners, relative to BegPt, in pts[0..3]:
// (0,0), (w,0), (w,h), (0,h). Shared by the rectangle-like types.
void SetRectangleCorners(TPlnRec& rec);

// A rectangle: the corners above.
class TRectangleBuilder final : public TElementBuilder {
 public:
  void Build(TPlnRec& rec, const TBuildInput& input) const override;
};

}  // namespace plandera
