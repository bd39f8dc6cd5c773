#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/measure/MeasureMath.h"
#include "core/measure/MetesEntry.h"

namespace plandera {

struct DrawingUnits;

// Square metres in an acre (the international acre), and square feet in one.
inline constexpr double kSquareMetresPerAcre = 4046.8564224;
inline constexpr double kSquareFeetPerAcre = 43560.0;

// A traverse worked out in plan units with the fractions kept: the start, then the end of
// every leg, each leg starting at the exact end of the one before, so that the corners and
// what is computed from them do not depend on the zoom.
struct TTraverse {
  std::vector<TPointD> Corners;  // start first
  double Perimeter = 0.0;        // plan units
};

// The length of a leg in plan units: inches x UnitsPerInch (USA), millimetres (metric).
double LegPlanLength(const TMetesEntry& entry, const DrawingUnits& units);
// The end of a leg from p: (x + len cos a, y - len sin a), a the entry's angle.
TPointD LegEnd(TPointD p, const TMetesEntry& entry, const DrawingUnits& units);

TTraverse WorkOutTraverse(TPointD start, std::span<const TMetesEntry> entries, const DrawingUnits& units);

// The enclosed area in square feet (USA) or square metres (metric), and in acres.
double TraverseArea(const TTraverse& traverse, const DrawingUnits& units);
double TraverseAcres(const TTraverse& traverse, const DrawingUnits& units);

// The messages of the "&Calculate" menu: "1234.5678sq ft" / "12.3456 sq meters", "0.2296 acres".
std::string AreaMessage(double area, const DrawingUnits& units);
std::string AcresMessage(double acres);

// The line under the list: "Closure error: " + the gap from the last end back to the start
// + "  (1:" + Round(perimeter / gap) + ")", or "Closure error: none" for a gap under half a
// plan unit.
std::string ClosureErrorText(const TTraverse& traverse, const DrawingUnits& units);

}  // namespace plandera
