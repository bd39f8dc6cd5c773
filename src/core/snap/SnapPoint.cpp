#include "core/snap/SnapPoint.h"

#include <cstdint>
#include <cstdlib>

namespace plandera {

int SnapCoordinate(int v, int step) {
  const std::int64_t s = step < 1 ? 1 : step;
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(v));
  // sign(v) × Trunc(s × Int(|v| / s + 0.5)), exactly: Int(|v| / s + 0.5) = (2|v| + s) div 2s.
  const std::int64_t steps = (2 * magnitude + s) / (2 * s);
  const std::int64_t snapped = steps * s;
  return ClampToInt(v < 0 ? -snapped : snapped);
}

PixelPoint SnapToGrid(PixelPoint p, int step) {
  return {SnapCoordinate(p.x, step), SnapCoordinate(p.y, step)};
}

}  // namespace plandera
