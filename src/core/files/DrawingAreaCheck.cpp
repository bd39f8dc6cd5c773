#include "core/files/DrawingAreaCheck.h"

#include <algorithm>

#include "core/files/PlanBounds.h"
#include "core/units/Rounding.h"
#include "core/view/PlnSz.h"

namespace plandera {
namespace {

// The plan bitmap's width and height in pixels.
constexpr int64_t kBitmapPixels = 1200;

// Whether a length in plan units, drawn at a drawing-area value, fits the bitmap.
bool Fits(int64_t length, int value) {
  return Round(Fraction{length, std::max(value, 1)}) <= kBitmapPixels;
}

// The first table entry at which the extent fits the bitmap (the view's fit rule); the last
// entry when none does, the default for an empty plan.
int SmallestAreaHolding(const TPlnSzObj& table, const TExtent& extent) {
  if (extent.maxX < extent.minX || extent.maxY < extent.minY) {
    return table.DefaultIndex;
  }
  const int64_t width = int64_t{extent.maxX} - extent.minX;
  const int64_t height = int64_t{extent.maxY} - extent.minY;
  for (int i = 0; i < table.Count; ++i) {
    if (Fits(width, table.Entries[static_cast<size_t>(i)].Value) &&
        Fits(height, table.Entries[static_cast<size_t>(i)].Value)) {
      return i;
    }
  }
  return std::max(table.Count - 1, 0);
}

}  // namespace

bool DrawingAreaValuesFit(const TRecs& plan, const DrawingUnits& units) {
  const TPlnSzObj table = BuildPlnSzObj(units);
  std::optional<int> area = table.IndexOf(plan.DrawArea);
  if (!area) {
    return false;
  }
  return table.IndexOf(plan.ZoomOut).has_value() || plan.ZoomOut == table.ZoomOutAt(*area);
}

bool CheckDrawingArea(TRecs& plan, const DrawingUnits& units, const ExtentContext& context) {
  if (DrawingAreaValuesFit(plan, units)) {
    return false;
  }
  const TPlnSzObj table = BuildPlnSzObj(units);
  int index = SmallestAreaHolding(table, PlanBoundsInPlanUnits(plan, context));
  plan.DrawArea = table.Entry(index).Value;
  plan.ZoomOut = table.ZoomOutAt(index);
  return true;
}

}  // namespace plandera
