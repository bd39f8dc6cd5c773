#include "qt/surface/WideLineSpans.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plandera {
namespace {

// How far sample points sit up and left of the pixel centres: far above the
// rounding error of the arithmetic on bitmap coordinates, far below a pixel.
constexpr double kEdgeBias = 1.0 / 65536;
// How many rows ahead the bitmap is fetched.
constexpr int kRowsAhead = 4;

// floor and ceil of values within a few pixels of the bitmap (|v| < 2^24),
// without the library calls: truncation of a positive value is its floor.
constexpr double kFloorOffset = 1 << 24;
int FloorNear(double v) {
  return static_cast<int>(v + kFloorOffset) - static_cast<int>(kFloorOffset);
}
int CeilNear(double v) {
  return -FloorNear(-v);
}

// The part of one sample row a segment's shape covers, grown piece by piece;
// the shape is convex, so the pieces always join up.
struct RowCover {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  void Add(double a, double b) {
    lo = std::min(lo, a);
    hi = std::max(hi, b);
  }
  bool Empty() const { return lo > hi; }
};

// The round end about (cx, cy) on the sample row sy, whose distance dy from
// the centre is at most the radius.
void AddDisk(RowCover& cover, double cx, double dy, double radius) {
  const double half = std::sqrt(radius * radius - dy * dy);
  cover.Add(cx - half, cx + half);
}

// The band of half-width r along a segment from (ax, ay) by (dx, dy), between
// the perpendiculars through its ends. On the sample row sy (ry = sy - ay) it
// covers x - ax in [lo(ry), hi(ry)], the overlap of
//   0 <= dx (x - ax) + dy ry <= dx^2 + dy^2          (between the ends)
//   |dx ry - dy (x - ax)| <= r |(dx, dy)|             (near the line)
// each a pair of bounds linear in ry, set up once per segment.
class Band {
 public:
  Band(double dx, double dy, double radius) {
    const double length2 = dx * dx + dy * dy;
    if (dx != 0) {
      endsSlope_ = -dy / dx;
      endsWidth_ = length2 / dx;
    } else {
      endsOnlyRows_ = true;
      dy_ = dy;
      length2_ = length2;
    }
    const double reach = radius * std::sqrt(length2);
    if (dy != 0) {
      sideSlope_ = dx / dy;
      sideHalf_ = std::abs(reach / dy);
    } else {
      sidesOnlyRows_ = true;
      dx_ = dx;
      reach_ = reach;
    }
  }

  void AddTo(RowCover& cover, double ax, double ry) const {
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    if (endsOnlyRows_) {
      if (dy_ * ry < 0 || dy_ * ry > length2_) {
        return;
      }
    } else {
      const double t0 = endsSlope_ * ry;
      const double t1 = t0 + endsWidth_;
      lo = std::min(t0, t1);
      hi = std::max(t0, t1);
    }
    if (sidesOnlyRows_) {
      if (std::abs(dx_ * ry) > reach_) {
        return;
      }
    } else {
      const double mid = sideSlope_ * ry;
      lo = std::max(lo, mid - sideHalf_);
      hi = std::min(hi, mid + sideHalf_);
    }
    if (lo <= hi) {
      cover.Add(ax + lo, ax + hi);
    }
  }

 private:
  bool endsOnlyRows_ = false;   // a vertical segment: the ends bound rows, not x
  bool sidesOnlyRows_ = false;  // a horizontal segment: the sides bound rows, not x
  double endsSlope_ = 0, endsWidth_ = 0, dy_ = 0, length2_ = 0;
  double sideSlope_ = 0, sideHalf_ = 0, dx_ = 0, reach_ = 0;
};

}  // namespace

void FillRoundSegment(PenPixels& pixels, double ax, double ay, double bx, double by, double halfWidth) {
  const PixelRect& clip = pixels.clip();
  // Rows whose sample y (y + 1/2 - bias) lies within the shape's height.
  const double top = std::min(ay, by) - halfWidth;
  const double bottom = std::max(ay, by) + halfWidth;
  const double firstRow = std::max<double>(clip.top, std::ceil(top - 0.5 + kEdgeBias));
  const double lastRow = std::min<double>(clip.bottom - 1.0, std::floor(bottom - 0.5 + kEdgeBias));
  if (firstRow > lastRow) {
    return;
  }
  const bool hasBand = ax != bx || ay != by;
  const Band band(bx - ax, by - ay, halfWidth);
  for (int y = static_cast<int>(firstRow); y <= static_cast<int>(lastRow); ++y) {
    const double sy = y + 0.5 - kEdgeBias;
    RowCover cover;
    if (std::abs(sy - ay) <= halfWidth) {
      AddDisk(cover, ax, sy - ay, halfWidth);
    }
    if (std::abs(sy - by) <= halfWidth) {
      AddDisk(cover, bx, sy - by, halfWidth);
    }
    if (hasBand) {
      band.AddTo(cover, ax, sy - ay);
    }
    if (cover.Empty()) {
      continue;
    }
    // Pixels whose sample x (x + 1/2 - bias) lies in the cover, cut to the clip.
    const int x0 = CeilNear(std::clamp(cover.lo - 0.5 + kEdgeBias, clip.left - 2.0, clip.right + 1.0));
    const int x1 = FloorNear(std::clamp(cover.hi - 0.5 + kEdgeBias, clip.left - 2.0, clip.right + 1.0));
    if (x0 <= x1) {
      // Ask for the bitmap row a few rows on early: a segment writes a few
      // pixels per row and would otherwise wait for memory on every one.
      if (y + kRowsAhead < clip.bottom) {
        __builtin_prefetch(pixels.At(std::clamp(x0, clip.left, clip.right - 1), y + kRowsAhead), 1);
      }
      pixels.Span(y, x0, x1 + 1);
    }
  }
}

}  // namespace plandera
