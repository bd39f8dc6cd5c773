/*
 * Wall geometry in plan units: the outline and box of a stored wall, its drawn, other and centre
 * lines, and the parallel test. It also gives perpendicular feet, the lines a wall-to-wall
 * dimension ends on, and the positions of framing cross lines. WallDimensionEnds builds on
 * WallDimensionLines, which picks faces or centre lines by FaceBy's distances to the other wall's
 * centre line.
 */
#include "core/elements/Wall.h"

#include <algorithm>
#include <cmath>

#include "core/elements/Geometry.h"
#include "core/model/PlanCoords.h"

namespace plandera {
namespace {

struct Vec {
  double x = 0;
  double y = 0;
};

Vec Minus(TPoint32 a, TPoint32 b) {
  return {static_cast<double>(a.X) - b.X, static_cast<double>(a.Y) - b.Y};
}

TPoint32 Middle(TPoint32 a, TPoint32 b) {
  // Summed in double before halving, so large coordinates cannot overflow int32.
  return {RoundToInt32((static_cast<double>(a.X) + b.X) / 2.0),
          RoundToInt32((static_cast<double>(a.Y) + b.Y) / 2.0)};
}

// Distance from p to the endless line through the given line (to its first point
// when the line has no length).
double DistanceToLine(TPoint32 p, const TWallLine& line) {
  const Vec d = Minus(line.B, line.A);
  const Vec v = Minus(p, line.A);
  const double length = std::hypot(d.x, d.y);
  // A zero-length line has no direction, so the distance to its point is used.
  if (length == 0) {
    return std::hypot(v.x, v.y);
  }
  // The magnitude of the cross product divided by the length is the perpendicular distance.
  return std::abs(d.x * v.y - d.y * v.x) / length;
}

// The face of a wall nearer to (or farther from) the other wall's centre line.
TWallLine FaceBy(const TWallLines& own, const TWallLine& otherCentre, bool nearer) {
  const double drawn = DistanceToLine(Middle(own.Drawn.A, own.Drawn.B), otherCentre);
  const double other = DistanceToLine(Middle(own.Other.A, own.Other.B), otherCentre);
  // On a tie, the drawn face counts as nearer.
  const bool drawnIsNearer = drawn <= other;
  return drawnIsNearer == nearer ? own.Drawn : own.Other;
}

TWallLine LineOfKind(const TWallLines& own, const TWallLines& other, TWallDimKind kind) {
  switch (kind) {
    case TWallDimKind::Inside:
      return FaceBy(own, other.Centre, true);
    case TWallDimKind::Outside:
      return FaceBy(own, other.Centre, false);
    case TWallDimKind::CenterToCenter:
      break;
  }
  // CenterToCenter falls through the switch to the centre line.
  return own.Centre;
}

}  // namespace

std::array<TPoint32, 4> WallOutline(TPoint32 a, TPoint32 b, double thickness) {
  // The thickness moves the far corners along the direction turned by -90°.
  const double side = DirectionOf(a, b) - 90.0;
  return {a, b, MovePoint(b, thickness, side), MovePoint(a, thickness, side)};
}

TBox WallBox(const TPlnRec& rec, int32_t unitsPerInch) {
  // pts[5].X holds the thickness in setting units; the multiply is done in double.
  const double thickness = static_cast<double>(rec.Pt(5).X) * unitsPerInch;
  TBoxBuilder box;
  for (TPoint32 p : WallOutline(rec.AbsPt(0), rec.AbsPt(1), thickness)) {
    box.Add(p);
  }
  return box.box();
}

TWallLines WallLines(const TPlnRec& rec) {
  TWallLines lines;
  lines.Drawn = {rec.AbsPt(0), rec.AbsPt(1)};
  // The other face runs pts[3]→pts[2], so its A lies opposite Drawn.A and Centre pairs A with A
  // and B with B.
  lines.Other = {rec.AbsPt(3), rec.AbsPt(2)};
  lines.Centre = {Middle(lines.Drawn.A, lines.Other.A), Middle(lines.Drawn.B, lines.Other.B)};
  return lines;
}

bool DirectionsParallel(double degrees1, double degrees2) {
  // Non-finite inputs are never parallel.
  if (!std::isfinite(degrees1) || !std::isfinite(degrees2)) {
    return false;
  }
  const double d = std::fmod(std::abs(degrees1 - degrees2), 180.0);
  // Example: 2° and 185° differ by 183; modulo 180 that is 3, so they are parallel.
  return std::min(d, 180.0 - d) < 10.0;
}

bool WallsParallel(const TPlnRec& wall1, const TPlnRec& wall2) {
  return DirectionsParallel(DirectionOf(wall1.BegPt, wall1.EndPt), DirectionOf(wall2.BegPt, wall2.EndPt));
}

TPoint32 FootOnLine(TPoint32 p, TPoint32 a, TPoint32 b) {
  const Vec d = Minus(b, a);
  const double squared = d.x * d.x + d.y * d.y;
  if (squared == 0) {
    return a;
  }
  const Vec v = Minus(p, a);
  // t is the projection parameter: 0 at a, 1 at b, and values outside that range extend the line
  // beyond the segment.
  const double t = (v.x * d.x + v.y * d.y) / squared;
  return {RoundToInt32(a.X + t * d.x), RoundToInt32(a.Y + t * d.y)};
}

std::array<TWallLine, 2> WallDimensionLines(const TPlnRec& wall1, const TPlnRec& wall2, TWallDimKind kind) {
  const TWallLines lines1 = WallLines(wall1);
  const TWallLines lines2 = WallLines(wall2);
  return {LineOfKind(lines1, lines2, kind), LineOfKind(lines2, lines1, kind)};
}

TWallLine WallDimensionEnds(const TPlnRec& wall1, const TPlnRec& wall2, TWallDimKind kind, TPoint32 p) {
  const auto lines = WallDimensionLines(wall1, wall2, kind);
  const TPoint32 start = FootOnLine(p, lines[0].A, lines[0].B);
  // The end is the foot of the start, not of p, so the dimension line is perpendicular to the
  // second wall's line.
  return {start, FootOnLine(start, lines[1].A, lines[1].B)};
}

std::vector<double> FramingPositions(double length, double spacing, double frame, double thickness,
                                     double from, double to) {
  std::vector<double> positions;
  // The negated comparison also rejects a NaN spacing.
  if (!(spacing >= 1.0) || !std::isfinite(spacing) || !std::isfinite(length) || !std::isfinite(from) ||
      !std::isfinite(to)) {
    return positions;
  }
  frame = std::isfinite(frame) ? std::max(frame, 0.0) : 0.0;
  auto add = [&](double s) {
    if (s >= from && s <= to) {
      positions.push_back(s);
    }
  };
  add(frame);
  // The loop goes on while the previous far line lies at most one spacing before the end,
  // that is while k·spacing + frame ≤ length.
  const double lastK = std::floor((length - frame) / spacing);
  double lastFar = frame;
  if (lastK >= 1) {
    lastFar = lastK * spacing + frame;
    // Only the k whose lines can fall in [from, to] are visited, so the loop cost follows the
    // visible range; add still filters each position.
    const double firstVisible = std::max(1.0, std::floor((from - frame) / spacing));
    const double lastVisible = std::min(lastK, std::ceil(to / spacing));
    for (double k = firstVisible; k <= lastVisible; ++k) {
      add(k * spacing);
      add(k * spacing + frame);
    }
  }
  // The closing line is skipped when frame reaches the diagonal from lastFar to the far corner.
  // With the example above and thickness 10, hypot(2, 10) ≈ 10.2 > 2, so length − frame = 98 is
  // added.
  if (frame < std::hypot(length - lastFar, thickness)) {
    add(length - frame);
  }
  return positions;
}

}  // namespace plandera
