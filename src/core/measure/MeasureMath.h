#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/render/PixelGeometry.h"
#include "core/units/DrawingMode.h"

namespace plandera {

struct DrawingUnits;

// A corner in plan units kept with its fraction (the metes-and-bounds corners).
struct TPointD {
  double x = 0.0;
  double y = 0.0;
};

// The area of the polygon through the corners, the last corner joined to the first:
// |sum(x[i] * y[i+1] - x[i+1] * y[i])| / 2 with the indices wrapping around. Fewer than
// three corners enclose nothing.
double ShoelaceArea(std::span<const PixelPoint> corners);
double ShoelaceArea(std::span<const TPointD> corners);

// Square pixels at a zoom as square feet (USA) or square metres (metric).
double PixelAreaInUnits(double squarePixels, int zoom, const DrawingUnits& units);
// Square plan units as square feet (USA) or square metres (metric).
double PlanAreaInUnits(double squarePlanUnits, const DrawingUnits& units);

// The length of the path through the points in whole pixels: each leg's straight
// distance rounded to a pixel, summed.
int64_t PathPixelLength(std::span<const PixelPoint> points);

// "12.34 sq ft" or, in metric mode, "12.34 sq m" (two decimals).
std::string AreaText(double area, DrawingMode mode);

}  // namespace plandera
