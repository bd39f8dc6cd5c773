#include "core/elements/Wall.h"

#include "core/elements/Geometry.h"

namespace plandera {

std::array<TPoint32, 4> WallOutline(TPoint32 a, TPoint32 b, double thickness) {
  const double side = DirectionOf(a, b) - 90.0;
  return {a, b, MovePoint(b, thickness, side), MovePoint(a, thickness, side)};
}

TBox WallBox(const TPlnRec& rec, int32_t unitsPerInch) {
  const double thickness = static_cast<double>(rec.Pt(5).X) * unitsPerInch;
  TBoxBuilder box;
  for (TPoint32 p : WallOutline(rec.AbsPt(0), rec.AbsPt(1), thickness)) {
    box.Add(p);
  }
  return box.box();
}

}  // namespace plandera
