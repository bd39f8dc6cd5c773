#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/PlnRec.h"
#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"

namespace plandera {

// What the properties dialog of one element shows besides the stacking order,
// the position and (with layers in use) the layer: its caption, which length
// boxes, the line-style buttons, the dimension ends and the type's special button.
struct TPropertiesPanels {
  std::string Caption;
  bool Length = false;
  std::string LengthCaption;
  bool Size = false;
  std::string WidthCaption;
  std::string HeightCaption;
  bool LineStyle = false;
  bool DimEnds = false;
  std::string SpecialCaption;  // empty: the type has no special button
  bool Layer = false;
};

// The panels for the element at `index`: the caption is the type's own text
// (" Properties for Wall"), or " Properties" for types without one, followed by
// "       element # " and the index.
TPropertiesPanels PropertiesPanels(const TPlnRec& rec, int index, bool layersInUse);

// A length as the three USA boxes show it: feet, inches and parts of an inch
// (32nds). Each carries the sign of the length, as mod and Trunc give them.
struct TFeetInches {
  int64_t Feet = 0;
  int64_t Inches = 0;
  int64_t Parts = 0;
  friend bool operator==(const TFeetInches&, const TFeetInches&) = default;
};
TFeetInches SplitFeetInches(int64_t planUnits, int unitsPerInch);
int64_t JoinFeetInches(const TFeetInches& boxes, int unitsPerInch);

// The values the boxes show on opening, in plan units: left and top are the
// smaller of BegPt and EndPt per axis (BegPt itself for a figure), width and
// height |EndPt − BegPt| per axis, length the rounded distance BegPt–EndPt.
struct TPropertyValues {
  int64_t Left = 0;
  int64_t Top = 0;
  int64_t Width = 0;
  int64_t Height = 0;
  int64_t Length = 0;
  friend bool operator==(const TPropertyValues&, const TPropertyValues&) = default;
};
TPropertyValues PropertyValues(const TPlnRec& rec);

// The boxes the user changed (a box counts as changed only when it differs
// from what it showed on opening), in plan units.
struct TPropertyEdits {
  std::optional<int64_t> Left;
  std::optional<int64_t> Top;
  std::optional<int64_t> Width;
  std::optional<int64_t> Height;
  std::optional<int64_t> Length;
};

// Applies the changed boxes to a record, in order: position (both points move
// by the difference), width and height (the point with the larger coordinate
// moves), length (EndPt moves along BegPt → EndPt; lines, dimensions, walls and
// windows only). When a size or length changed the shape is rebuilt from the
// new points: an ellipse's radii, an unturned rectangle's (or pattern
// rectangle's, or 4-point filled polygon's) corners, a wall's outline from its
// thickness, a window's bands from its half-width. Everything is done in 64
// bits and held inside the 32-bit range.
void ApplyPropertyEdits(TPlnRec& rec, const TPropertyEdits& edits, int unitsPerInch);

// Whether the width and height boxes apply to the record (they are shown only
// for unturned rectangles, ellipses at right angles, and pictures).
bool SizeApplies(const TPlnRec& rec);

// The line-style buttons, 0 … 6 (solid thin, medium, thick, dashed, dotted,
// dash-dot, dash-dot-dot): the record takes the pen style and width.
void SetRecordLineStyle(TPlnRec& rec, int style);

// The layer box: the record's layer name, cut to 10 characters (Windows-1252 bytes).
void SetRecordLayer(TPlnRec& rec, std::string_view layerBytes);

// Puts the element at `from` at stacking position `to` (clamped to the list);
// answers its new index. An invalid `from` moves nothing and answers it.
int MoveToStackPosition(TRecs& plan, int from, int to);

// " &Accept ": the edited copy replaces the record at `index`; when the stacking
// position differs the element moves there and becomes the only selection at its
// new index. The plan is marked modified and the alteration flag set.
void AcceptProperties(TRecs& plan, int index, const TPlnRec& edited, int stackPosition,
                      TSelectedNumList& selection, bool& alteredSinceSnapshot);

// Why the properties of the selection cannot be shown (heading and text), or
// nothing when exactly one existing element is selected.
struct TPropertiesRefusal {
  std::string Heading;
  std::string Text;
};
std::optional<TPropertiesRefusal> PropertiesRefusal(const TRecs& plan, const TSelectedNumList& selection);

// The lengths the boxes accept: feet, inches and 32nds (positions may be negative), millimetres.
inline constexpr int kMaxFeetBox = 1600;
inline constexpr int kMaxInchesBox = 1500;
inline constexpr int kMaxPartsBox = 32;
inline constexpr int kMaxMillimetreBox = 10'000'000;

}  // namespace plandera
