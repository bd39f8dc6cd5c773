/*
 * Turns one element's record into what its properties dialog shows, and turns the dialog's edits
 * back into the record. PropertiesPanels picks the caption and the visible panels from the element
 * type, and PropertyValues fills the boxes. ApplyPropertyEdits writes the changed boxes into the
 * record and rebuilds the shape's relative points through RebuildShape. AcceptProperties stores
 * the edited copy, moves it in the stacking order through MoveToStackPosition and resets the
 * selection to it. PropertiesRefusal decides beforehand whether the dialog may open at all.
 */
#include "core/editing/ElementProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "core/elements/Geometry.h"
#include "core/elements/Window.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"
#include "core/render/LineStyles.h"
#include "core/units/Rounding.h"

namespace plandera {
namespace {

// Special-button captions shared by several types: the filled shapes use the first, the scaled
// pattern types the second.
constexpr const char* kFillSpecial = " Fill Patterns ";
constexpr const char* kPatternSpecial = " Patterns ";

// Unturned means the first and fourth corners share an X, which is the layout
// RebuildRectangleCorners writes: (0,0) and (0,dy).
bool RectangleUnturned(const TPlnRec& rec) {
  return rec.Pt(0).X.value() == rec.Pt(3).X.value();
}

// True only for the exact axis-aligned layout RebuildRectangleCorners writes: four points,
// horizontal edges p0–p1 and p3–p2, vertical edges p0–p3 and p1–p2, and a non-zero width at p1.
bool FourPointRectangle(const TPlnRec& rec) {
  const TPoint32 p0 = rec.Pt(0), p1 = rec.Pt(1), p2 = rec.Pt(2), p3 = rec.Pt(3);
  return rec.Points.numpts == 4 && p1.X.value() != 0 && p0.X.value() == p3.X.value() &&
         p1.X.value() == p2.X.value() && p0.Y.value() == p1.Y.value() && p3.Y.value() == p2.Y.value();
}

// An ellipse keeps its angle in the X of its second point; only the four right angles allow width
// and height edits.
bool EllipseAtRightAngle(const TPlnRec& rec) {
  const int32_t angle = rec.Pt(1).X;
  return angle == 0 || angle == 90 || angle == 180 || angle == 270;
}

bool HasLength(uint8_t task) {
  return task == dtLine || task == dtDimension || task == dtWall || task == dtWindow;
}

// The type's own caption text, its length caption and its special button.
struct TTypePanels {
  const char* Caption;
  const char* LengthCaption;  // nullptr: no length box
  bool LineStyle;
  const char* Special;  // nullptr: none
};

// For unlisted types this answers nothing, and PropertiesPanels then shows only the generic
// caption and the layer box.
std::optional<TTypePanels> TypePanels(uint8_t task) {
  switch (task) {
    case dtLine:
      return TTypePanels{" Properties for Line", "Length", true, nullptr};
    case dtDimension:
      return TTypePanels{" Properties for Dimension", "Dimension Length", true, nullptr};
    case dtOval:
      return TTypePanels{" Properties for Ellipse", nullptr, true, kFillSpecial};
    case dtRectangle:
      return TTypePanels{" Properties for Rectangle", nullptr, true, kFillSpecial};
    case dtFraming:
      return TTypePanels{" Properties for Scaled Fill Patterns", nullptr, true, kPatternSpecial};
    case dtText:
      return TTypePanels{" Properties", nullptr, false, " Text Attributes "};
    case dtDoor:
      return TTypePanels{" Properties for door", nullptr, true, nullptr};
    case dtArc:
      return TTypePanels{" Properties for arc", nullptr, true, nullptr};
    case dtPolygon:
      return TTypePanels{" Properties for polygon", nullptr, true, kFillSpecial};
    case dtFillPoly:
      return TTypePanels{" Properties for filled polygon", nullptr, true, kFillSpecial};
    case dtWall:
      return TTypePanels{" Properties for Wall", "Wall Length", false, " Wall Attributes "};
    case dtHide:
      return TTypePanels{" Properties for Hide", nullptr, false, nullptr};
    case dtWindow:
      return TTypePanels{" Properties for Window", "Window Width", false, nullptr};
    case dtUndefined:
      return TTypePanels{" Properties for Pre-drawn Figure", nullptr, false, nullptr};
    case dtImage:
      return TTypePanels{" Properties for Bitmaps", nullptr, false, nullptr};
    case dtBezier:
      return TTypePanels{" Properties for Bezier Curve", nullptr, true, nullptr};
    case dtScaledFillPoly:
      return TTypePanels{" Properties for Scaled Fill polygons", nullptr, true, kPatternSpecial};
    default:
      return std::nullopt;
  }
}

// The point with the larger coordinate moves so that the extent becomes `size`.
void SetExtent(TLeInt32& beg, TLeInt32& end, int64_t size) {
  // When both coordinates are equal, the end point moves. Example: beg 100, end 40, size 25 gives
  // beg = 65 and leaves end at 40; the sum saturates inside the 32-bit range.
  if (end.value() >= beg.value()) {
    end = AddSat(beg.value(), size);
  } else {
    beg = AddSat(end.value(), size);
  }
}

// Shape points are stored relative to BegPt, so shifting both ends moves the whole shape without
// touching pts.
void MoveBy(TPlnRec& rec, int64_t dx, int64_t dy) {
  rec.BegPt = {AddSat(rec.BegPt.X.value(), dx), AddSat(rec.BegPt.Y.value(), dy)};
  rec.EndPt = {AddSat(rec.EndPt.X.value(), dx), AddSat(rec.EndPt.Y.value(), dy)};
}

TPoint32 Relative(TPoint32 p, TPoint32 origin) {
  return {SubSat(p.X.value(), origin.X.value()), SubSat(p.Y.value(), origin.Y.value())};
}

TPoint32 EndOffset(const TPlnRec& rec) {
  return Relative(rec.EndPt, rec.BegPt);
}

void RebuildRectangleCorners(TPlnRec& rec) {
  const TPoint32 d = EndOffset(rec);
  rec.Points.pts[0] = {0, 0};
  rec.Points.pts[1] = {d.X, 0};
  rec.Points.pts[2] = d;
  rec.Points.pts[3] = {0, d.Y};
}

// The thickness is Pt(5).X times units per inch (at least 1). The outline runs a, b, b + o, o,
// where o is a offset by that thickness at 90° to a→b. Only pts[0..3] are rewritten, so the
// thickness in pts[5] survives.
void RebuildWallOutline(TPlnRec& rec, int unitsPerInch) {
  const TPoint32 a{0, 0};
  const TPoint32 b = EndOffset(rec);
  const double thickness = static_cast<double>(rec.Pt(5).X.value()) * std::max(unitsPerInch, 1);
  const TPoint32 o = MovePoint(a, thickness, DirectionOf(a, b) - 90.0);
  rec.Points.pts[0] = a;
  rec.Points.pts[1] = b;
  rec.Points.pts[2] = {AddSat(b.X.value(), o.X.value()), AddSat(b.Y.value(), o.Y.value())};
  rec.Points.pts[3] = o;
}

// The window keeps its half-width: half the distance from pts[0] to pts[3].
void RebuildWindowBands(TPlnRec& rec) {
  // The half-width is read from the current pts[0] and pts[3] before store overwrites them.
  const double dx = static_cast<double>(rec.Pt(3).X.value()) - rec.Pt(0).X.value();
  const double dy = static_cast<double>(rec.Pt(3).Y.value()) - rec.Pt(0).Y.value();
  const double w = std::hypot(dx, dy) / 2.0;
  auto store = [&rec](int first, const std::array<TPoint32, 4>& corners) {
    for (int i = 0; i < 4; ++i) {
      rec.Points.pts[first + i] = Relative(corners[static_cast<size_t>(i)], rec.BegPt);
    }
  };
  // The first band is built with half-width w; a window with eight or more points also gets a
  // second band at 5·w in pts[4..7]. All corners are stored relative to BegPt.
  store(0, WindowCorners(rec.BegPt, rec.EndPt, w));
  if (rec.Points.numpts >= 8) {
    store(4, WindowCorners(rec.BegPt, rec.EndPt, 5.0 * w));
  }
}

void RebuildShape(TPlnRec& rec, int unitsPerInch) {
  switch (rec.Task) {
    case dtOval: {
      const TPoint32 d = EndOffset(rec);
      // The absolute value is taken in 64 bits, so INT32_MIN does not overflow, and the result is
      // then clamped back to 32 bits.
      rec.Points.pts[0] = {ClampToInt32(std::llabs(int64_t{d.X})), ClampToInt32(std::llabs(int64_t{d.Y}))};
      break;
    }
    case dtRectangle:
    case dtFraming:
      // Only the shapes that SizeApplies accepts are rebuilt; turned rectangles and other filled
      // polygons keep their points.
      if (RectangleUnturned(rec)) {
        RebuildRectangleCorners(rec);
      }
      break;
    case dtFillPoly:
      if (FourPointRectangle(rec)) {
        RebuildRectangleCorners(rec);
      }
      break;
    case dtWall:
      RebuildWallOutline(rec, unitsPerInch);
      break;
    case dtWindow:
      RebuildWindowBands(rec);
      break;
    default:
      break;
  }
}

}  // namespace

// The same test both shows the width and height boxes and makes ApplyPropertyEdits honour them.
// Pictures always qualify; types other than ellipses, rectangles, pattern rectangles, filled
// polygons and pictures never do.
bool SizeApplies(const TPlnRec& rec) {
  switch (rec.Task) {
    case dtOval:
      return EllipseAtRightAngle(rec);
    case dtRectangle:
    case dtFraming:
      return RectangleUnturned(rec);
    case dtFillPoly:
      return FourPointRectangle(rec);
    case dtImage:
      return true;
    default:
      return false;
  }
}

TPropertiesPanels PropertiesPanels(const TPlnRec& rec, int index, bool layersInUse) {
  TPropertiesPanels panels;
  const std::optional<TTypePanels> type = TypePanels(rec.Task);
  // Example: a wall at index 7 gives " Properties for Wall       element # 7".
  panels.Caption =
      std::string(type ? type->Caption : " Properties") + "       element # " + std::to_string(index);
  // The layer box depends only on layersInUse, so even an unknown type keeps it; the early return
  // leaves every other panel off.
  panels.Layer = layersInUse;
  if (!type) {
    return panels;
  }
  panels.Length = type->LengthCaption != nullptr;
  panels.LengthCaption = type->LengthCaption ? type->LengthCaption : "";
  panels.LineStyle = type->LineStyle;
  panels.SpecialCaption = type->Special ? type->Special : "";
  panels.DimEnds = rec.Task == dtDimension;
  panels.Size = SizeApplies(rec);
  const bool radii = rec.Task == dtOval;
  // Ellipses label the two boxes as radii, the other types as width and height; both captions stay
  // empty when the size boxes are hidden.
  panels.WidthCaption = panels.Size ? (radii ? "Radius 1" : "Width") : "";
  panels.HeightCaption = panels.Size ? (radii ? "Radius 2" : "Height") : "";
  return panels;
}

// At 32 units per inch, 1000 gives 31 whole inches and 8 parts, which is 2 ft 7 in 8/32. Likewise
// −1000 gives −2, −7, −8, and JoinFeetInches turns either back into its input. A unitsPerInch
// below 1 counts as 1.
TFeetInches SplitFeetInches(int64_t planUnits, int unitsPerInch) {
  const int64_t upi = std::max(unitsPerInch, 1);
  const int64_t inches = planUnits / upi;  // Trunc, as C++ division truncates toward zero
  return {inches / 12, inches % 12, planUnits % upi};
}

// The sum is linear, so boxes outside their usual ranges, such as 14 inches, still add up.
int64_t JoinFeetInches(const TFeetInches& boxes, int unitsPerInch) {
  const int64_t upi = std::max(unitsPerInch, 1);
  return boxes.Feet * 12 * upi + boxes.Inches * upi + boxes.Parts;
}

TPropertyValues PropertyValues(const TPlnRec& rec) {
  const int64_t bx = rec.BegPt.X.value(), by = rec.BegPt.Y.value();
  const int64_t ex = rec.EndPt.X.value(), ey = rec.EndPt.Y.value();
  TPropertyValues values;
  // A pre-drawn figure is anchored at BegPt whatever the direction of EndPt; other types report
  // the smaller coordinate of the two points on each axis.
  const bool figure = rec.Task == dtUndefined;
  values.Left = figure ? bx : std::min(bx, ex);
  values.Top = figure ? by : std::min(by, ey);
  values.Width = std::llabs(ex - bx);
  values.Height = std::llabs(ey - by);
  // The differences are taken in 64 bits, so points at opposite ends of the 32-bit range do not
  // overflow.
  values.Length = Round(std::hypot(static_cast<double>(ex - bx), static_cast<double>(ey - by)));
  return values;
}

void ApplyPropertyEdits(TPlnRec& rec, const TPropertyEdits& edits, int unitsPerInch) {
  // The shown values are taken before anything moves, so a Left or Top edit becomes a shift by
  // (edited − shown). Example: shown Left 200, edited 150 moves both points by −50.
  const TPropertyValues shown = PropertyValues(rec);
  MoveBy(rec, edits.Left ? *edits.Left - shown.Left : 0, edits.Top ? *edits.Top - shown.Top : 0);
  bool reshaped = false;
  // Size and length work from the moved points; size edits are ignored for types that SizeApplies
  // refuses.
  if (SizeApplies(rec)) {
    if (edits.Width) {
      SetExtent(rec.BegPt.X, rec.EndPt.X, *edits.Width);
      reshaped = true;
    }
    if (edits.Height) {
      SetExtent(rec.BegPt.Y, rec.EndPt.Y, *edits.Height);
      reshaped = true;
    }
  }
  if (edits.Length && HasLength(rec.Task)) {
    // EndPt is placed the edited distance from BegPt along the current direction, so the element
    // keeps its angle.
    rec.EndPt = MovePoint(rec.BegPt, static_cast<double>(*edits.Length), DirectionOf(rec.BegPt, rec.EndPt));
    reshaped = true;
  }
  // A move alone does not rebuild, since shifting both ends leaves the relative points valid.
  if (reshaped) {
    RebuildShape(rec, unitsPerInch);
  }
}

void SetRecordLineStyle(TPlnRec& rec, int style) {
  // Out-of-range button numbers are clamped, so −1 takes style 0 and 9 takes style 6.
  const TLineStyle& chosen = kLineStyles[static_cast<size_t>(std::clamp(style, 0, 6))];
  rec.ln.Style = chosen.Style;
  rec.ln.width = chosen.Width;
}

void SetRecordLayer(TPlnRec& rec, std::string_view layerBytes) {
  rec.Layer.Lname.SetBytes(CutToCapacity(layerBytes, kLayerNameCapacity));
}

int MoveToStackPosition(TRecs& plan, int from, int to) {
  if (!plan.ValidIndex(from)) {
    return from;
  }
  // Example: with five elements, moving from 1 to 3 means Extract leaves four and Insert at 3 puts
  // the element at index 3 of five again. A target of 10 is clamped to 4.
  const int target = std::clamp(to, 0, plan.Count() - 1);
  if (target != from) {
    plan.Insert(target, plan.Extract(from));
  }
  return target;
}

void AcceptProperties(TRecs& plan, int index, const TPlnRec& edited, int stackPosition,
                      TSelectedNumList& selection, bool& alteredSinceSnapshot) {
  if (!plan.ValidIndex(index)) {
    return;
  }
  // The edit is stored before any move, so the element carries its edits to its new position.
  plan.At(index).Rec = edited;
  // After a move the old index would name a different element, so the selection is reset to the
  // moved one.
  if (stackPosition != index) {
    const int moved = MoveToStackPosition(plan, index, stackPosition);
    selection.Clear();
    selection.Add(moved);
  }
  // Both flags are set on every accept, even when the edited copy equals the old record.
  plan.Modified = true;
  alteredSinceSnapshot = true;
}

std::optional<TPropertiesRefusal> PropertiesRefusal(const TRecs& plan, const TSelectedNumList& selection) {
  // A multiple selection is refused before the existence check, so it never reaches the
  // none-selected answer.
  if (selection.Count() > 1) {
    return TPropertiesRefusal{
        "To many elements selected",
        "Too many elements selected. Select a single element to view/adjust properties"};
  }
  // A single index that no longer exists in the plan is reported as nothing selected.
  if (selection.Count() == 0 || !plan.ValidIndex(selection.items().front())) {
    return TPropertiesRefusal{"None selected", "No elements selected!"};
  }
  return std::nullopt;
}

}  // namespace plandera
