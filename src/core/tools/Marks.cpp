/*
 * Keeps up to kMaxMarks vertex marks and draws each one as a small square with a not-xor pen, so
 * drawing a mark twice restores the screen; Move and Erase rely on that to take squares off before
 * changing or forgetting points.
 */
#include "core/tools/Marks.h"

#include "core/render/Surface.h"

namespace plandera {

bool TMarks::Add(PixelPoint p, TSurface* surface) {
  if (Full()) {
    return false;
  }
  points_.push_back(p);
  if (surface != nullptr) {
    DrawMark(*surface, p);
  }
  return true;
}

void TMarks::Move(int index, PixelPoint p, TSurface* surface) {
  if (index < 0 || index >= Count()) {
    return;
  }
  PixelPoint& mark = points_[static_cast<size_t>(index)];
  if (surface != nullptr) {
    // The old square is drawn again to take it off, then the square is drawn at p.
    DrawMark(*surface, mark);
    DrawMark(*surface, p);
  }
  mark = p;
}

void TMarks::Erase(TSurface* surface) {
  if (surface != nullptr) {
    DrawAll(*surface);
  }
  points_.clear();
}

void TMarks::DrawAll(TSurface& surface) const {
  for (PixelPoint p : points_) {
    DrawMark(surface, p);
  }
}

void TMarks::DrawMark(TSurface& surface, PixelPoint p) {
  // The pen and brush are saved and restored, so the caller's drawing state is unchanged.
  SurfacePen saved = surface.Pen();
  SurfaceBrush savedBrush = surface.Brush();
  surface.SetPen(SurfacePen{kBlack, 1, psSolid, pmNotXor});
  surface.SetBrushStyle(bsClear);
  const long long x = p.x;
  const long long y = p.y;
  surface.Rectangle(ClampToInt(x - 2), ClampToInt(y - 2), ClampToInt(x + 3), ClampToInt(y + 3));
  surface.SetBrush(savedBrush);
  surface.SetPen(saved);
}

}  // namespace plandera
