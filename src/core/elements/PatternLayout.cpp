/*
 * Computes where scalable pattern lines fall along one axis, clipped to a visible window [from,
 * to]. Each function first rejects unusable input through Usable. It then starts its loop at the
 * first index that can reach the window, found by FirstIndex, and stops once a position passes the
 * extent or the window's end.
 */
#include "core/elements/PatternLayout.h"

#include <algorithm>
#include <cmath>

namespace plandera {
namespace {

// The first k ≥ kMin with start + k·step ≥ from.
double FirstIndex(double start, double step, double from, double kMin) {
  // Example: start 0, step 10, from 25, kMin 1 gives ceil(2.5) = 3, so position 30. A from below
  // start gives kMin instead.
  return std::max(kMin, std::ceil((from - start) / step));
}

// A step of at least 1 also keeps FirstIndex from dividing by zero. A non-positive or non-finite
// extent yields no positions.
bool Usable(double extent, double step) {
  return std::isfinite(extent) && std::isfinite(step) && step >= 1.0 && extent > 0;
}

void AddIfInside(std::vector<double>& out, double p, double from, double to) {
  if (p >= from && p <= to) {
    out.push_back(p);
  }
}

}  // namespace

std::vector<double> StepPositions(double extent, double step, double from, double to) {
  std::vector<double> out;
  if (!Usable(extent, step)) {
    return out;
  }
  // Example: extent 35, step 10, window 0…100 gives 10, 20, 30. Neither 0 nor the extent itself is
  // ever produced.
  for (double k = FirstIndex(0, step, from, 1); k * step < extent && k * step <= to; ++k) {
    out.push_back(k * step);
  }
  return out;
}

std::vector<double> StudPositions(double extent, double spacing, double thickness, double from, double to) {
  std::vector<double> out;
  if (!Usable(extent, spacing)) {
    return out;
  }
  const double t = std::max(0.0, thickness);
  AddIfInside(out, t, from, to);
  // Step k is taken while the line before it lies below extent − d, that is while k·d + t < extent.
  const double kLast = std::ceil((extent - t) / spacing) - 1;
  // The loop starts from from − t, so the k·d + t line is still found when k·d lies just before
  // the window.
  for (double k = FirstIndex(0, spacing, from - t, 1); k <= kLast && k * spacing <= to; ++k) {
    AddIfInside(out, k * spacing, from, to);
    AddIfInside(out, k * spacing + t, from, to);
  }
  const double last = kLast >= 1 ? kLast * spacing + t : t;
  // The far line is added only when more than t lies past the last line. In the example 2 < 100 −
  // 98 fails, so 98 is not added a second time.
  if (t < extent - last) {
    AddIfInside(out, extent - t, from, to);
  }
  return out;
}

std::vector<double> StudPairPositions(double extent, double spacing, double thickness, double from,
                                      double to) {
  std::vector<double> out;
  if (!Usable(extent, spacing)) {
    return out;
  }
  const double t = std::max(0.0, thickness);
  const double period = t + spacing;
  // Pair i starts at i·period; it is the last pair when less than d remains after its second line.
  const double iLast = std::max(0.0, std::floor((extent - t - spacing) / period) + 1);
  for (double i = FirstIndex(0, period, from - t, 0); i <= iLast && i * period <= to; ++i) {
    AddIfInside(out, i * period, from, to);
    AddIfInside(out, i * period + t, from, to);
  }
  // The closing line is added whenever it falls inside the window; for extent 100 and t 2 it is
  // 97.
  AddIfInside(out, extent - t - 1, from, to);
  return out;
}

std::vector<double> JointPositions(int course, double length, double unit, double from, double to) {
  std::vector<double> out;
  if (!Usable(length, unit)) {
    return out;
  }
  // Even courses (0, 2…) start at floor(unit/2), odd ones at unit. Example: unit 15 gives 7 in
  // course 0 and 15 in course 1.
  const double start = course % 2 == 0 ? std::floor(unit / 2) : unit;
  // kMin 0 lets the start joint itself count.
  for (double k = FirstIndex(start, unit, from, 0); start + k * unit < length && start + k * unit <= to;
       ++k) {
    out.push_back(start + k * unit);
  }
  return out;
}

}  // namespace plandera
