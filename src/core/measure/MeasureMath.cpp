/*
 * Area and length arithmetic for the measuring tools: the shoelace area of a polygon, square
 * pixels or plan units turned into square feet or metres, the rounded length of a clicked path,
 * and the area as text.
 */
#include "core/measure/MeasureMath.h"

#include <cmath>
#include <cstdio>

#include "core/units/DrawingUnits.h"
#include "core/units/Rounding.h"

namespace plandera {
namespace {

template <typename Point>
double Shoelace(std::span<const Point> corners) {
  const size_t n = corners.size();
  if (n < 3) {
    return 0.0;
  }
  double sum = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % n];
    sum += static_cast<double>(a.x) * static_cast<double>(b.y) -
           static_cast<double>(b.x) * static_cast<double>(a.y);
  }
  // Example: the square (0,0), (2,0), (2,2), (0,2) sums 0 + 4 + 4 + 0 = 8, giving 4; the absolute
  // value makes clockwise and counter-clockwise corners give the same area.
  return std::fabs(sum) / 2.0;
}

}  // namespace

double ShoelaceArea(std::span<const PixelPoint> corners) {
  return Shoelace(corners);
}

double ShoelaceArea(std::span<const TPointD> corners) {
  return Shoelace(corners);
}

double PixelAreaInUnits(double squarePixels, int zoom, const DrawingUnits& units) {
  const double z = zoom > 0 ? zoom : 1;
  // Each pixel spans zoom plan units per side, so the area scales by zoom squared.
  return PlanAreaInUnits(squarePixels * z * z, units);
}

double PlanAreaInUnits(double squarePlanUnits, const DrawingUnits& units) {
  if (units.metric()) {
    return squarePlanUnits * 1e-6;  // plan units are millimetres
  }
  const double perInch = units.unitsPerInch();
  // Dividing by units per inch squared gives square inches, and 144 of those make a square foot.
  return squarePlanUnits / (perInch * perInch) / 144.0;
}

int64_t PathPixelLength(std::span<const PixelPoint> points) {
  int64_t total = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const double dx = static_cast<double>(points[i].x) - points[i - 1].x;
    const double dy = static_cast<double>(points[i].y) - points[i - 1].y;
    // Each leg is rounded on its own: (0,0), (1,1), (2,2) gives 1 + 1 = 2, not the rounded 2.83 of
    // the whole path.
    total += Round(std::hypot(dx, dy));
  }
  return total;
}

std::string AreaText(double area, DrawingMode mode) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %s", area, mode == DrawingMode::Metric ? "sq m" : "sq ft");
  return text;
}

}  // namespace plandera
