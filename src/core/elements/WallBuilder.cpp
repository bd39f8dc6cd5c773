/*
 * Turns the current wall settings into the stored fields of a new wall record. TNewWalls supplies
 * the settings from its callback together with its own flipped side. TWallBuilder hands them, with
 * the click's zoom and Ctrl, to SetWallFields, which works in whole pixels and stores the corners
 * back in plan units relative to BegPt.
 */
#include "core/elements/WallBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/elements/Geometry.h"
#include "core/model/PlanCoords.h"

namespace plandera {

int TWallSpec::SignedThickness() const {
  // std::abs of the minimum int is undefined, so that value and zero both become 1; e.g. Thickness
  // -6 with Flipped gives -6.
  const int magnitude = std::max(1, Thickness == std::numeric_limits<int>::min() ? 1 : std::abs(Thickness));
  return Flipped ? -magnitude : magnitude;
}

int FramingSpacingFor(int spacing, bool ctrl) {
  return ctrl && spacing == 16 ? 24 : spacing;
}

TWallSpec TNewWalls::Current() const {
  // Flipped always comes from this object, whatever the callback returned.
  TWallSpec spec = settings_ ? settings_() : TWallSpec{};
  spec.Flipped = flipped_;
  return spec;
}

void SetWallFields(TPlnRec& rec, const TWallSpec& spec, int signedThickness, int32_t zoom, bool ctrl) {
  const int64_t z = ZoomAtLeastOne(zoom);
  // e.g. 32 units per inch at zoom 4 with thickness 6 give 48 pixels; the sign picks which side
  // the far face lies on.
  const double pixels = static_cast<double>(std::max<int32_t>(spec.UnitsPerInch, 1)) /
                        static_cast<double>(z) * static_cast<double>(signedThickness);
  const double e = static_cast<double>(RoundToInt32(pixels));
  const TPoint32 a{DivZoom(rec.BegPt.X, z), DivZoom(rec.BegPt.Y, z)};
  const TPoint32 b{DivZoom(rec.EndPt.X, z), DivZoom(rec.EndPt.Y, z)};
  const TPoint32 o = MovePoint(TPoint32{0, 0}, e, DirectionOf(a, b) - 90.0);
  auto scaled = [z](int64_t pixelsX, int64_t pixelsY) {
    return TPoint32{MulZoom(pixelsX, z), MulZoom(pixelsY, z)};
  };
  const int64_t dx = static_cast<int64_t>(b.X) - a.X;
  const int64_t dy = static_cast<int64_t>(b.Y) - a.Y;
  rec.Points.pts[0] = {0, 0};
  rec.Points.pts[1] = scaled(dx, dy);
  rec.Points.pts[2] = scaled(dx + o.X, dy + o.Y);
  rec.Points.pts[3] = scaled(o.X, o.Y);
  rec.Points.numpts = 4;
  rec.Points.pts[4] = {FramingSpacingFor(spec.FrameSpacing, ctrl), spec.FrameThickness};
  rec.Points.pts[5] = {signedThickness, 0};
  rec.Fill.color = spec.FillColor;
  rec.Fill.Index = spec.Style;
  rec.ln.color = spec.PenColor;
  if (spec.SolidOutlines) {
    rec.ln.width = 1;
    rec.ln.Style = 0;
  }
}

void TWallBuilder::Build(TPlnRec& rec, const TBuildInput& input) const {
  const TWallSpec spec = walls_ ? walls_->Current() : TWallSpec{};
  SetWallFields(rec, spec, spec.SignedThickness(), input.view.zoom, input.ctrl);
}

}  // namespace plandera
