#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/elements/Box.h"

namespace plandera {

// The outline of a wall drawn from a to b with the given thickness in plan
// units: a, b, then b and a moved by the thickness at right angles to the
// drawn line, to its right as seen walking from a to b on the screen (a
// negative thickness puts the wall on the other side).
std::array<TPoint32, 4> WallOutline(TPoint32 a, TPoint32 b, double thickness);

// The box of a wall element: the outline from BegPt + pts[0], BegPt + pts[1]
// and the wall thickness pts[5].X setting units × unitsPerInch.
TBox WallBox(const TPlnRec& rec, int32_t unitsPerInch);

// A straight line between two plan points.
struct TWallLine {
  TPoint32 A{0, 0};
  TPoint32 B{0, 0};
  friend bool operator==(const TWallLine&, const TWallLine&) = default;
};

// The three lines of a stored wall, in plan units: the drawn face (BegPt +
// pts[0] to BegPt + pts[1]), the other face (BegPt + pts[3] to BegPt + pts[2])
// and the centre line half way between them.
struct TWallLines {
  TWallLine Drawn;
  TWallLine Other;
  TWallLine Centre;
};
TWallLines WallLines(const TPlnRec& rec);

// Whether two directions in degrees are parallel: they differ by less than 10°
// either way round, opposite directions included (350° and 5°, 2° and 185°).
bool DirectionsParallel(double degrees1, double degrees2);

// Whether two walls run parallel (their BegPt → EndPt directions).
bool WallsParallel(const TPlnRec& wall1, const TPlnRec& wall2);

// The foot of the perpendicular from p to the line through a and b, rounded to
// whole plan units (a when a and b coincide). Done by projection, so plumb and
// level lines are as exact as slanted ones.
TPoint32 FootOnLine(TPoint32 p, TPoint32 a, TPoint32 b);

// Which lines a dimension between two parallel walls measures between.
enum class TWallDimKind { Inside, Outside, CenterToCenter };

// The line of each wall a dimension of that kind ends on: Inside takes, for each
// wall, the face nearer the other wall's centre line; Outside the farther face;
// Center to Center the centre lines.
std::array<TWallLine, 2> WallDimensionLines(const TPlnRec& wall1, const TPlnRec& wall2, TWallDimKind kind);

// The start and end of a dimension between two walls clicked at p: the foot of
// p on the first wall's line, then the foot of that start on the second's.
TWallLine WallDimensionEnds(const TPlnRec& wall1, const TPlnRec& wall2, TWallDimKind kind, TPoint32 p);

// Distances from the start of the drawn face at which framing draws its cross
// lines, for a wall of length `length`, stud spacing `spacing`, stud thickness
// `frame` and wall thickness `thickness` (all pixels): `frame`; then k·spacing
// and k·spacing + frame for k = 1, 2, … while k·spacing + frame ≤ length; last
// length − frame, unless `frame` is at least the distance from the far corner
// of the wall's end to the last far line's point on the face. Only positions
// within [from, to] are given, so a huge wall costs its visible part; spacing
// below one pixel gives none (the outline alone), a negative frame counts as 0.
std::vector<double> FramingPositions(double length, double spacing, double frame, double thickness,
                                     double from, double to);

}  // namespace plandera
