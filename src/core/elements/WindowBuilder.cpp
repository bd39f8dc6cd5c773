/*
 * Turns the window settings into a window record. SetWindowFields computes the window and its
 * clearing band in pixels, stores them relative to BegPt in plan units and sets the outline pen;
 * TWindowBuilder feeds it the current settings.
 */
#include "core/elements/WindowBuilder.h"

#include <algorithm>

#include "core/elements/Window.h"
#include "core/model/PlanCoords.h"
#include "core/units/Rounding.h"

namespace plandera {
namespace {

void SetOutlinePen(TPlnRec& rec, int outlineType) {
  switch (outlineType) {
    case 0:  // thin solid
      rec.ln.width = 1;
      rec.ln.Style = 0;
      break;
    case 1:  // dotted
      rec.ln.width = 1;
      rec.ln.Style = 2;
      break;
    case 2:  // thick
      rec.ln.width = 3;
      rec.ln.Style = 0;
      break;
    // Outline type 3 and any other value keep the record's width and style.
    default:  // the current pen
      break;
  }
}

}  // namespace

void SetWindowFields(TPlnRec& rec, const TWindowSpec& spec, int32_t zoom) {
  const int64_t z = ZoomAtLeastOne(zoom);
  // e.g. 32 units per inch at zoom 2 with thickness 2 give w = 32 pixels and a clearing band of
  // half-width 160.
  const double w = static_cast<double>(Round(static_cast<double>(std::max<int32_t>(spec.UnitsPerInch, 1)) /
                                             static_cast<double>(z) * static_cast<double>(spec.Thickness)));
  const TPoint32 a{DivZoom(rec.BegPt.X, z), DivZoom(rec.BegPt.Y, z)};
  const TPoint32 b{DivZoom(rec.EndPt.X, z), DivZoom(rec.EndPt.Y, z)};
  auto store = [&](int first, const std::array<TPoint32, 4>& corners) {
    for (int i = 0; i < 4; ++i) {
      rec.Points.pts[first + i] = {MulZoom(static_cast<int64_t>(corners[i].X) - a.X, z),
                                   MulZoom(static_cast<int64_t>(corners[i].Y) - a.Y, z)};
    }
  };
  store(0, WindowCorners(a, b, w));
  store(4, WindowCorners(a, b, 5.0 * w));
  // Eight points make WindowHasClearingBand true.
  rec.Points.numpts = 8;
  rec.ln.color = spec.OutlineColor;
  SetOutlinePen(rec, spec.OutlineType);
}

void TWindowBuilder::Build(TPlnRec& rec, const TBuildInput& input) const {
  SetWindowFields(rec, spec_ ? spec_() : TWindowSpec{}, input.view.zoom);
}

}  // namespace plandera
