#pragma once

#include <vector>

namespace plandera {

// Where scalable patterns draw their lines, as distances in pixels from the
// edge the pattern starts at, across an extent. Only positions inside the
// window [from, to] are given (the part of the element the clip shows), so a
// huge element costs its visible part. Steps below one pixel give none.

// Siding, tile and course lines: every step from the start edge, k·step for k ≥ 1 while below the extent.
std::vector<double> StepPositions(double extent, double step, double from, double to);

// Studs of a pattern rectangle (spacing d, stud thickness t): t; then k·d and
// k·d + t while the previous last line lies below extent − d; a last line at
// extent − t unless t is at least the distance from the far edge to the last line.
std::vector<double> StudPositions(double extent, double spacing, double thickness, double from, double to);

// Studs of a pattern polygon: pairs of lines t apart from the near edge, each
// pair d after the previous pair's second line; when less than d remains after
// a pair, one last line t + 1 before the far edge.
std::vector<double> StudPairPositions(double extent, double spacing, double thickness, double from,
                                      double to);

// The joints of course `course` (0 for the first) of a running bond of unit
// length `unit`: from unit / 2 in the first, third… course and from unit in the
// others, every unit, below `length`.
std::vector<double> JointPositions(int course, double length, double unit, double from, double to);

}  // namespace plandera
