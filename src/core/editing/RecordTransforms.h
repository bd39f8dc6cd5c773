#pragma once

#include <cstdint>

#include "core/elements/ExtentContext.h"
#include "core/model/PlnRec.h"

namespace plandera {

// The geometric alterations of one element record: turn, mirror, scale and shift, each by the
// element's Task. They are plain functions on a record so that the alterations of the selection,
// the move and resize tools and the placing of figures all change elements the same way.
//
// Every function computes in doubles and 64-bit integers and answers whether the result stays
// inside the plan's range (kPlanRange). When it would not, the record is left exactly as it was
// (and the caller refuses the whole alteration), so a huge resize or a far move can never wrap a
// 32-bit coordinate. Coordinates checked are BegPt, EndPt and, for the types that keep points
// relative to BegPt, every such point made absolute, and an ellipse's radii; scale percentages
// of figures and pictures need only stay storable.
//
// Points relative to BegPt: Tasks 3, 4, 6, 7, 8, 9, 10, 12, 13, 35, 36 use pts[0 .. numpts − 1];
// a scalable pattern rectangle (4) and a wall (10) at most four of them, a scalable filled
// polygon (36) at most 32, because the slots after them hold settings.

// The bound on every coordinate an alteration may produce, in plan units (either sign).
inline constexpr int64_t kPlanRange = int64_t{1} << 28;

// Whether every position of the record (as above) lies within ±kPlanRange.
bool RecordWithinPlanRange(const TPlnRec& rec);

// Turns one element by `degrees` about `centre` (plan units). With y growing downward a positive
// turn is clockwise on the screen; a counter-clockwise turn of d is the caller's 360 − d.
// BegPt and EndPt are turned about the centre (each coordinate rounded), then by Task:
//   2 ellipse:    its turn pts[1].X += degrees, brought into 0 … 360;
//   3, 4, 6, 7, 8, 9, 10, 12, 13, 35, 36: the relative points turned about (0, 0);
//   5 text:       Recfont.Deg −= 10 · degrees, brought into 0 … 3600; Fill.Index := −1 so the
//                 next drawing measures the text's extent again;
//   14 figure:    its turn pts[2].X += degrees, brought into 0 … 360;
//   34 picture:   its turn pts[0].X += degrees, brought into 0 … 360, and the box rebuilt around
//                 the middle of the turned BegPt/EndPt as the bounding box of the picture's
//                 stored width and height (offsets 314 and 318) turned by that angle;
//   others:       only BegPt and EndPt.
bool TurnRecord(TPlnRec& rec, int degrees, TPoint32 centre);

// A picture (34) set to an absolute turn, as the picture rotation dialog does: its turn
// pts[0].X := angle brought into 0 … 360, the box rebuilt around the middle of the old BegPt/
// EndPt from the stored width and height turned by that angle, then scaled about its centre by
// the picture's scale percentages (pts[1].X horizontally, pts[1].Y vertically). Other types are
// left alone (answers true).
bool SetPictureTurn(TPlnRec& rec, int angle);

// Which way a mirror goes: Horizontal mirrors X (x ↦ axisSum − x), Vertical mirrors Y.
enum class MirrorAxis { Horizontal, Vertical };

// What mirroring needs besides the record.
struct RecordMirrorContext {
  int32_t unitsPerInch = 32;  // plan units per inch: the flip measures at one inch per pixel
  // Measures a text's width and height in pixels in its whole font (96 DPI), as extents do.
  // Without one a text's stored extent (EndPt − BegPt) is taken as its size in plan units.
  const TextBoxMeasure* textMeasure = nullptr;
};

// Mirrors one element about the line x = axisSum / 2 (horizontal) or y = axisSum / 2 (vertical);
// the flip of a selection passes L + R or T + B of the selection's extent. By Task (horizontal;
// the vertical flip swaps the roles of X and Y):
//   0, 1, 34:  BegPt.X and EndPt.X mirrored (a picture is not mirrored inside);
//   2 ellipse: both X mirrored; its turn pts[1].X := 360 − turn, brought into 0 … 360;
//   5 text:    both X mirrored; Recfont.Deg brought into 0 … 3600; then both X move left by the
//              text's width (half its height, rounded, at 900 and 2700) × unitsPerInch. The
//              vertical flip moves both Y down by half the height (the width at 900 and 2700).
//              The characters are not mirrored;
//   10 wall:   the drawn line BegPt + pts[0] → BegPt + pts[1] mirrored, the signed thickness
//              negated and the outline corners rebuilt from the line and the new thickness, so
//              the wall lies on the mirrored side;
//   14 figure: both X mirrored; the turn, taken in 0 … 360, changes by the table (horizontal:
//              45, 225 → −90; 90, 270 → +180; 135, 315 → +90; vertical: 0, 180, 360 → +180;
//              45, 225 → +90; 135, 315 → −90); the figure's drawing is not mirrored;
//   3, 4, 6, 7, 8, 9, 12, 13, 35, 36: every relative point mirrored as an absolute point and
//              stored relative to BegPt again; BegPt and EndPt stay;
//   others (11, 15 … 33, 37 and above): unchanged.
bool MirrorRecord(TPlnRec& rec, MirrorAxis axis, int64_t axisSum, const RecordMirrorContext& context);

// A resize: S(P) = (Round((P.x − c0.x) · sx) + c1.x, Round((P.y − c0.y) · sy) + c1.y), with
// the factors in single precision as the resize frame keeps them and c0, c1 the old and new
// frame centres in plan units.
struct RecordScale {
  float sx = 1.0f;
  float sy = 1.0f;
  TPoint32 c0{0, 0};
  TPoint32 c1{0, 0};
};

// Scales one element by S. By Task:
//   0, 1, 5:   BegPt := S(BegPt), EndPt := S(EndPt) (a text keeps its font size);
//   2 ellipse: both points by S; radii pts[0] := (Round(rx · sx), Round(ry · sy));
//   3, 4:      both points by S; the corners rebuilt upright from them: (0, 0),
//              (EndPt.X − BegPt.X, 0), EndPt − BegPt, (0, EndPt.Y − BegPt.Y);
//   6, 7, 8, 9, 12, 13, 35, 36: every relative point p := S(BegPt + p) − BegPt; BegPt and EndPt
//              stay;
//   10 wall:   both points by S; the outline corners rebuilt from them and the signed
//              thickness × unitsPerInch;
//   14 figure: both points moved by c1 − c0 without scaling; its scale percentages pts[1] :=
//              (Round(pts[1].X · sx), Round(pts[1].Y · sy)), the factors exchanged when its
//              turn pts[2].X is 90 or 270;
//   34 picture: both points by S; its scale percentages pts[1] multiplied (no exchange);
//   others:    unchanged.
bool ScaleRecord(TPlnRec& rec, const RecordScale& scale, int32_t unitsPerInch);

// Moves one element by (dx, dy) plan units: BegPt and EndPt; relative points go with BegPt.
bool ShiftRecord(TPlnRec& rec, int64_t dx, int64_t dy);

}  // namespace plandera
