/*
 * Formats the status-bar readouts from pixel positions. Odometer measures from the anchor to the
 * pointer, and ShowPosition measures the pointer from the ruler zero. Pixel distances are
 * multiplied by the zoom before they are formatted in the drawing's dimension styles, and a zoom
 * of 0 or less counts as 1.
 */
#include "core/tools/Readouts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/units/Angles.h"
#include "core/units/FormatLength.h"
#include "core/units/Rounding.h"
#include "core/view/ViewState.h"

namespace plandera {
namespace {

int64_t Zoomed(long long pixels, int zoom) {
  return static_cast<int64_t>(pixels) * (zoom > 0 ? zoom : 1);
}

// Where a ruler's zero lies on the bitmap: the derived offset in inch steps, div the zoom.
long long RulerZeroPixels(const DrawingUnits& units, int derivedOffset, int zoom) {
  // For example, an offset of 2 with 100 units per inch at zoom 4 puts the zero at pixel 50.
  return Div(static_cast<int64_t>(derivedOffset) * units.unitsPerInch(), zoom);
}

}  // namespace

void Odometer(TReadouts& out, const DrawingUnits& units, int zoom, PixelPoint anchor, PixelPoint p) {
  long long dx = static_cast<long long>(p.x) - anchor.x;
  long long dy = static_cast<long long>(p.y) - anchor.y;
  int usa = units.DimRec.UsaDimType;
  int metric = units.DimRec.MetricDimType;
  out.odometerActive = true;
  out.horiz = " Horiz:" + FormatLength(units, Zoomed(std::llabs(dx), zoom), usa, metric);
  out.vert = " Vert: " + FormatLength(units, Zoomed(std::llabs(dy), zoom), usa, metric);
  double pixels = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
  // The length is rounded only after scaling. For example, dx=3 and dy=4 at zoom 2 give 5 pixels
  // and a length of 10, with metres forced in metric mode.
  int64_t length = Round(pixels * (zoom > 0 ? zoom : 1));
  out.length = " Length: " + FormatLength(units, length, usa, kMetres);
  // The angle uses the signed offsets, so the direction matters even though the distances are
  // absolute.
  out.angle = AngleReadout(SegmentAngle(dx, dy));
}

void ShowPosition(TReadouts& out, const DrawingUnits& units, const ViewState& view, PixelPoint p) {
  int zoom = view.Zoom > 0 ? view.Zoom : 1;
  // The X zero comes from the top ruler's offset and the Y zero from the left ruler's offset.
  // Positions left of or above the zero give negative values.
  long long zeroX = RulerZeroPixels(units, view.Rulers.DerivedTop, zoom);
  long long zeroY = RulerZeroPixels(units, view.Rulers.DerivedLeft, zoom);
  int usa = units.DimRec.UsaDimType;
  out.x = " X = " + FormatLength(units, Zoomed(p.x - zeroX, zoom), usa, kCentimetres);
  out.y = " Y = " + FormatLength(units, Zoomed(p.y - zeroY, zoom), usa, kCentimetres);
}

}  // namespace plandera
