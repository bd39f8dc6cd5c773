/*
 * Keeps a measuring tool's clicked marks in plan units and shows each as a cross drawn with the
 * inverting pen, so one drawing call both shows a cross and removes it. Add draws a cross, Clear
 * draws the shown crosses again to take them off, and RedrawAll puts every cross back after the
 * image was redrawn.
 */
#include "core/measure/CalcMarks.h"

#include "core/render/ColorRef.h"
#include "core/render/Surface.h"

namespace plandera {
namespace {

// A zoom of zero or below counts as 1, so the multiply in Add and the divide in PixelAt stay
// defined.
int SafeZoom(int zoom) {
  return zoom > 0 ? zoom : 1;
}

}  // namespace

PixelPoint TCalcMarks::PixelAt(int i, int zoom) const {
  // Any index out of range gives the default point; this includes LastPixel when there are no
  // marks.
  if (i < 0 || i >= count_) {
    return {};
  }
  const int64_t z = SafeZoom(zoom);
  // Integer division of the stored plan value: pixel (10, 20) added at zoom 4 is kept as (40, 80)
  // and reads back as (20, 40) at zoom 2.
  return {ClampToInt(points_[i].x / z), ClampToInt(points_[i].y / z)};
}

bool TCalcMarks::Add(PixelPoint p, int zoom, TSurface* surface) {
  if (Full()) {
    return false;
  }
  const int64_t z = SafeZoom(zoom);
  points_[count_] = {int64_t{p.x} * z, int64_t{p.y} * z};
  shown_[count_] = surface != nullptr;
  if (surface != nullptr) {
    DrawCross(*surface, p);
  }
  ++count_;
  return true;
}

void TCalcMarks::Clear(TSurface* surface, int zoom) {
  for (int i = 0; i < count_; ++i) {
    // Clear must get the zoom the crosses were drawn at, or the second inverting draw lands
    // elsewhere and the first cross stays on the image.
    if (shown_[i] && surface != nullptr) {
      DrawCross(*surface, PixelAt(i, zoom));
    }
    shown_[i] = false;
  }
  count_ = 0;
}

void TCalcMarks::RedrawAll(TSurface& surface, int zoom) {
  for (int i = 0; i < count_; ++i) {
    DrawCross(surface, PixelAt(i, zoom));
    shown_[i] = true;
  }
}

void TCalcMarks::DrawCross(TSurface& surface, PixelPoint p) {
  const SurfacePen saved = surface.Pen();
  surface.SetPen(SurfacePen{RGBColor(255, 0, 0), 1, psSolid, pmNotXor});
  surface.MoveTo(p.x - 2, p.y - 2);
  surface.LineTo(p.x + 4, p.y + 4);
  surface.MoveTo(p.x + 2, p.y - 2);
  surface.LineTo(p.x - 4, p.y + 4);
  surface.SetPen(saved);
}

}  // namespace plandera
