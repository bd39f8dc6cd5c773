/*
 * Turns a list of metes entries into a traverse of corner points in plan units, then works out the
 * area, acres and closure-error text from those corners. WorkOutTraverse chains LegEnd from the
 * start point, so each leg starts at the exact end of the one before, and it adds every
 * LegPlanLength to the perimeter. TraverseArea and TraverseAcres read only the corners.
 * ClosureErrorText compares the first and last corners and sets the gap against the perimeter.
 */
#include "core/measure/MetesTraverse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/units/DimRec.h"
#include "core/units/DrawingUnits.h"
#include "core/units/FormatFloat.h"
#include "core/units/FormatLength.h"
#include "core/units/Rounding.h"

namespace plandera {

double LegPlanLength(const TMetesEntry& entry, const DrawingUnits& units) {
  const double distance = static_cast<double>(entry.Distance);
  // Metric distances are already plan units; other distances are scaled by unitsPerInch, so a
  // distance of 12 at 10 units per inch gives 120.
  return units.metric() ? distance : distance * units.unitsPerInch();
}

TPointD LegEnd(TPointD p, const TMetesEntry& entry, const DrawingUnits& units) {
  const double length = LegPlanLength(entry, units);
  const double radians = EntryAngle(entry.Text) * std::numbers::pi / 180.0;
  // y is subtracted, so a positive angle moves toward smaller y: at 90 degrees a leg of 50 from
  // (0, 100) ends near (0, 50).
  return {p.x + length * std::cos(radians), p.y - length * std::sin(radians)};
}

TTraverse WorkOutTraverse(TPointD start, std::span<const TMetesEntry> entries, const DrawingUnits& units) {
  TTraverse traverse;
  // The start is pushed before any leg, so Corners holds one more point than there are entries;
  // with no entries the traverse is just the start and the perimeter stays 0.
  traverse.Corners.push_back(start);
  TPointD p = start;
  for (const TMetesEntry& entry : entries) {
    p = LegEnd(p, entry, units);
    traverse.Corners.push_back(p);
    traverse.Perimeter += LegPlanLength(entry, units);
  }
  return traverse;
}

double TraverseArea(const TTraverse& traverse, const DrawingUnits& units) {
  return PlanAreaInUnits(ShoelaceArea(std::span<const TPointD>(traverse.Corners)), units);
}

double TraverseAcres(const TTraverse& traverse, const DrawingUnits& units) {
  const double area = TraverseArea(traverse, units);
  // The divisor is chosen by drawing mode: 43560 square feet, or 4046.8564224 square metres, each
  // give 1 acre.
  return area / (units.metric() ? kSquareMetresPerAcre : kSquareFeetPerAcre);
}

std::string AreaMessage(double area, const DrawingUnits& units) {
  return FormatFloat("0.0000", area) + (units.metric() ? " sq meters" : "sq ft");
}

std::string AcresMessage(double acres) {
  return FormatFloat("0.0000", acres) + " acres";
}

std::string ClosureErrorText(const TTraverse& traverse, const DrawingUnits& units) {
  if (traverse.Corners.empty()) {
    return "Closure error: none";
  }
  const TPointD start = traverse.Corners.front();
  const TPointD end = traverse.Corners.back();
  const double gap = std::hypot(end.x - start.x, end.y - start.y);
  // Written as a negated >= so that a NaN gap also reports no error.
  if (!(gap >= 0.5)) {
    return "Closure error: none";
  }
  // Only the printed gap is clamped to kLongestFormattedLength; the ratio below uses the full gap,
  // so a perimeter of 1000 and a gap of 4 give "(1:250)".
  const double longest = static_cast<double>(kLongestFormattedLength);
  const std::string length = FormatLength(units, Round(std::min(gap, longest)), kFeetAndInches, kMillimetres);
  return "Closure error: " + length + "  (1:" + std::to_string(Round(traverse.Perimeter / gap)) + ")";
}

}  // namespace plandera
