/*
 * Computes a picture element's box, turning its corners when the rotation is not a right angle.
 */
#include "core/elements/Image.h"

#include <cmath>
#include <numbers>

#include "core/model/PlanCoords.h"

namespace plandera {

TBox ImageBox(const TPlnRec& rec) {
  const int32_t rotation = rec.Pt(0).X;
  TBoxBuilder box;
  // Right-angle rotations take the BegPt–EndPt box as it stands.
  if (rotation == 0 || rotation == 90 || rotation == 180 || rotation == 270 || rotation == 360) {
    box.Add(rec.BegPt);
    box.Add(rec.EndPt);
    return box.box();
  }
  const double cx = (static_cast<double>(rec.BegPt.X) + rec.EndPt.X) / 2.0;
  const double cy = (static_cast<double>(rec.BegPt.Y) + rec.EndPt.Y) / 2.0;
  // Reduces the rotation modulo 360, so 405 acts as 45. A negative value keeps its sign and turns
  // the other way.
  const double radians = (rotation % 360) * std::numbers::pi / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const TPoint32 corners[4] = {rec.BegPt, {rec.EndPt.X, rec.BegPt.Y}, rec.EndPt, {rec.BegPt.X, rec.EndPt.Y}};
  for (const TPoint32& p : corners) {
    const double dx = p.X - cx, dy = p.Y - cy;
    // Rotates each corner about the centre. With y growing downward, a positive angle turns
    // counter-clockwise on the screen.
    box.Add({RoundToInt32(cx + dx * c + dy * s), RoundToInt32(cy - dx * s + dy * c)});
  }
  return box.box();
}

}  // namespace plandera
