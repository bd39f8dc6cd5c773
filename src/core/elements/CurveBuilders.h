#pragma once

#include "core/elements/ElementBuilder.h"

namespace plandera {

// The ellipse (2): centre BegPt, the second click EndPt, the semi-axes in pts[0]
// (|EndPt − BegPt| on each axis), rotation 0 in pts[1].X, numpts 1, no fill.
class TEllipseBuilder final : public TElementBuilder {
 public:
  void Build(TPlnRec& rec, const TBuildInput& input) const override;
};

// The arc (7) from the tool's three marks (start, end, through-point): BegPt the start,
// EndPt the end, pts[0] = (0, 0), pts[1] = end − start, pts[2] = through − start,
// numpts 3. Fewer marks leave a record the validity test refuses.
class TArcBuilder final : public TElementBuilder {
 public:
  void Build(TPlnRec& rec, const TBuildInput& input) const override;
};

// The Bezier curve (35) from the tool's four marks (first end, last end, first and
// second control point): BegPt the first end, EndPt the last, pts[0..3] the marks
// relative to BegPt, numpts 4. Fewer marks leave a record the validity test refuses.
class TBezierBuilder final : public TElementBuilder {
 public:
  void Build(TPlnRec& rec, const TBuildInput& input) const override;
};

// Registers the three builders under their tool codes.
void RegisterCurveBuilders(TElementBuilders& builders);

}  // namespace plandera
