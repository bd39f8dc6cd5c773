/*
 * Commands that read, change and create wall records in a plan from the current selection.
 * SpecOfFirstSelectedWall fills the wall dialog from a selected wall, and ChangeWallSpecs writes
 * the dialog's result back into every selected wall. The two conversions replace a selected line
 * or rectangle with walls built by WallFrom through SetWallFields. Each command marks the plan
 * modified only when it changed it.
 */
#include "core/elements/WallCommands.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "core/elements/Geometry.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"
#include "core/model/ValidElement.h"

namespace plandera {
namespace {

// std::abs of the minimum int32 would overflow, so that value is read as the maximum.
int Magnitude(int32_t thickness) {
  return thickness == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max()
                                                          : std::abs(thickness);
}

// A wall from a to b (plan units) quantised to the zoom, with the pen and layer of `source`.
TPlnRec WallFrom(const TPlnRec& source, TPoint32 a, TPoint32 b, const TWallSpec& spec, int signedThickness,
                 int32_t zoom) {
  const int64_t z = ZoomAtLeastOne(zoom);
  TPlnRec rec = BlankRecord();
  rec.Task = dtWall;
  rec.Kind = 1;
  // Dividing and then multiplying by the zoom puts each end on the pixel grid that the wall's
  // corners are computed on.
  rec.BegPt = {MulZoom(DivZoom(a.X, z), z), MulZoom(DivZoom(a.Y, z), z)};
  rec.EndPt = {MulZoom(DivZoom(b.X, z), z), MulZoom(DivZoom(b.Y, z), z)};
  rec.ln = source.ln;
  rec.ln.Mode = 4;
  rec.Layer = source.Layer;
  rec.Layer.id = 1;
  // Ctrl is passed as false, so the frame spacing is stored as given.
  SetWallFields(rec, spec, signedThickness, zoom, false);
  return rec;
}

}  // namespace

std::optional<TWallSpec> SpecOfFirstSelectedWall(const TRecs& plan, const TSelectedNumList& selection,
                                                 const TWallSpec& base) {
  if (selection.Count() == 0 || plan.ElementType(selection.items().front()) != dtWall) {
    return std::nullopt;
  }
  const TPlnRec& wall = plan.At(selection.items().front()).Rec;
  TWallSpec spec = base;
  // The sign is dropped and Flipped cleared, so the dialog sees only the magnitude; UnitsPerInch
  // and SolidOutlines stay those of `base`.
  spec.Thickness = std::max(1, Magnitude(wall.Pt(5).X));
  spec.FrameSpacing = wall.Pt(4).X;
  spec.FrameThickness = wall.Pt(4).Y;
  spec.FillColor = wall.Fill.color;
  spec.PenColor = wall.ln.color;
  spec.Style = wall.Fill.Index;
  spec.Flipped = false;
  return spec;
}

TWallCommandResult ChangeWallSpecs(TRecs& plan, const TSelectedNumList& selection, const TWallSpec& spec) {
  TWallCommandResult result;
  const int magnitude = std::max(1, Magnitude(spec.Thickness));
  for (const int index : selection.items()) {
    if (plan.ElementType(index) != dtWall) {
      continue;
    }
    TPlnRec& wall = plan.At(index).Rec;
    // Each wall keeps its own side: a negative stored thickness stays negative, while zero or
    // positive becomes positive.
    const int thickness = wall.Pt(5).X < 0 ? -magnitude : magnitude;
    wall.Points.pts[4] = {spec.FrameSpacing, spec.FrameThickness};
    wall.Points.pts[5].X = thickness;
    wall.Fill.color = spec.FillColor;
    wall.ln.color = spec.PenColor;
    wall.Fill.Index = spec.Style;
    const TPoint32 a = wall.Pt(0);
    const TPoint32 b = wall.Pt(1);
    // The far face is computed in plan units without the zoom, e.g. thickness -6 at 32 units per
    // inch moves it 192 units from pts[1] and pts[0]; AddSat keeps the sums within range.
    const double planThickness = static_cast<double>(thickness) * std::max<int32_t>(spec.UnitsPerInch, 1);
    const TPoint32 o = MovePoint(TPoint32{0, 0}, planThickness, DirectionOf(a, b) - 90.0);
    wall.Points.pts[2] = {AddSat(b.X, o.X), AddSat(b.Y, o.Y)};
    wall.Points.pts[3] = {AddSat(a.X, o.X), AddSat(a.Y, o.Y)};
    result.changed = true;
  }
  if (result.changed) {
    plan.Modified = true;
  }
  return result;
}

TWallCommandResult ConvertLineToWall(TRecs& plan, TSelectedNumList& selection, const TWallSpec& spec,
                                     int32_t zoom) {
  if (selection.Count() == 0) {
    return {};
  }
  const int index = selection.items().front();
  // Only the first selected element is looked at; other selected elements are left as they are.
  if (plan.ElementType(index) != dtLine) {
    return {};
  }
  const TPlnRec line = plan.At(index).Rec;
  TWallSpec unflipped = spec;
  unflipped.Flipped = false;
  // Negating the unflipped thickness always gives a negative thickness, whatever the spec's
  // Flipped.
  const TPlnRec wall = WallFrom(line, line.BegPt, line.EndPt, spec, -unflipped.SignedThickness(), zoom);
  // A refused wall leaves the plan and the selection unchanged.
  if (!IsValidElement(wall)) {
    return {false, kLineTooShortNotice};
  }
  plan.Append(std::make_unique<TRecObj>(wall));
  plan.DeleteElement(index);
  selection.Clear();
  plan.Modified = true;
  return {true, {}};
}

TWallCommandResult ConvertRectangleToWalls(TRecs& plan, TSelectedNumList& selection, const TWallSpec& spec,
                                           int32_t zoom) {
  if (selection.Count() != 1) {
    return {};
  }
  const int index = selection.items().front();
  if (plan.ElementType(index) != dtRectangle) {
    return {};
  }
  const TPlnRec rectangle = plan.At(index).Rec;
  TWallSpec unflipped = spec;
  unflipped.Flipped = false;
  std::vector<TPlnRec> walls;
  // All four walls are built and checked before anything is appended, so a refusal leaves the plan
  // untouched; (i + 1) % 4 closes the loop from corner 3 back to corner 0.
  for (int i = 0; i < 4; ++i) {
    const TPlnRec wall = WallFrom(rectangle, rectangle.AbsPt(i), rectangle.AbsPt((i + 1) % 4), spec,
                                  unflipped.SignedThickness(), zoom);
    if (!IsValidElement(wall)) {
      return {false, kRectangleTooSmallNotice};
    }
    walls.push_back(wall);
  }
  for (const TPlnRec& wall : walls) {
    plan.Append(std::make_unique<TRecObj>(wall));
  }
  plan.DeleteElement(index);
  selection.Clear();
  plan.Modified = true;
  return {true, {}};
}

}  // namespace plandera
