#include "qt/surface/ThinLineTracer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace plandera {
namespace {

// Directions a segment is traced in; a turn back along the same axis widens
// the joint by half a pixel.
constexpr int kNoDirection = 0;
constexpr int kTopToBottom = 0x1;
constexpr int kBottomToTop = 0x2;
constexpr int kVerticalMask = 0x3;
constexpr int kLeftToRight = 0x4;
constexpr int kRightToLeft = 0x8;
constexpr int kHorizontalMask = 0xC;

// How many pixels ahead a steep line fetches its bitmap rows.
constexpr int kRowsAhead = 4;

// A device coordinate in 26.6 fixed point, truncated toward zero.
int ToFixed(double value) {
  return static_cast<int>(value * 64.0);
}

// minor / major in 16.16 fixed point, truncated toward zero (|minor| <= |major|). Divided in
// doubles, which is exact here and several times quicker than a 64-bit integer division: the
// quotient is at most 2^16, so its rounding error stays below 2^-37, while a quotient that is
// not whole lies at least 1 / |major| > 2^-31 from the nearest whole number.
int FixedSlope(int minor, int major) {
  return static_cast<int>(static_cast<double>(minor) * 65536.0 / static_cast<double>(major));
}

// The cap flags of a segment traced the other way round.
int SwapCaps(int caps) {
  return ((caps & 1) << 1) | ((caps & 2) >> 1);
}

// A segment's coordinates along its longer axis (u) and its shorter one (v).
struct AxisSegment {
  bool vertical;
  int u1, v1, u2, v2;
  int forward, backward, mask;
};

AxisSegment ByLongerAxis(int x1, int y1, int x2, int y2) {
  if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
    return {true, y1, x1, y2, x2, kTopToBottom, kBottomToTop, kVerticalMask};
  }
  return {false, x1, y1, x2, y2, kLeftToRight, kRightToLeft, kHorizontalMask};
}

}  // namespace

ThinLineTracer::ThinLineTracer(PenPixels& pixels, const PixelRect& device)
    : pixels_(pixels),
      xmin_(device.left - 1.0),
      xmax_(device.right + 1.0),
      ymin_(device.top - 1.0),
      ymax_(device.bottom + 1.0),
      lastDir_(kNoDirection) {}

bool ThinLineTracer::Cut(double& x1, double& y1, double& x2, double& y2) {
  const auto outside = [this] {
    lastPixel_.x = -1;
    return true;
  };
  if (x1 < xmin_) {
    if (x2 <= xmin_) {
      return outside();
    }
    y1 += (y2 - y1) / (x2 - x1) * (xmin_ - x1);
    x1 = xmin_;
  } else if (x1 > xmax_) {
    if (x2 >= xmax_) {
      return outside();
    }
    y1 += (y2 - y1) / (x2 - x1) * (xmax_ - x1);
    x1 = xmax_;
  }
  if (x2 < xmin_) {
    lastPixel_.x = -1;
    y2 += (y2 - y1) / (x2 - x1) * (xmin_ - x2);
    x2 = xmin_;
  } else if (x2 > xmax_) {
    lastPixel_.x = -1;
    y2 += (y2 - y1) / (x2 - x1) * (xmax_ - x2);
    x2 = xmax_;
  }
  if (y1 < ymin_) {
    if (y2 <= ymin_) {
      return outside();
    }
    x1 += (x2 - x1) / (y2 - y1) * (ymin_ - y1);
    y1 = ymin_;
  } else if (y1 > ymax_) {
    if (y2 >= ymax_) {
      return outside();
    }
    x1 += (x2 - x1) / (y2 - y1) * (ymax_ - y1);
    y1 = ymax_;
  }
  if (y2 < ymin_) {
    lastPixel_.x = -1;
    x2 += (x2 - x1) / (y2 - y1) * (ymin_ - y2);
    y2 = ymin_;
  } else if (y2 > ymax_) {
    lastPixel_.x = -1;
    x2 += (x2 - x1) / (y2 - y1) * (ymax_ - y2);
    y2 = ymax_;
  }
  return false;
}

bool ThinLineTracer::Segment(double rx1, double ry1, double rx2, double ry2, int caps) {
  bool drew = std::abs(rx2 - rx1) + std::abs(ry2 - ry1) >= 1.0;
  if (!uncut_ && Cut(rx1, ry1, rx2, ry2)) {
    return true;
  }
  AxisSegment s = ByLongerAxis(ToFixed(rx1), ToFixed(ry1), ToFixed(rx2), ToFixed(ry2));
  if (!s.vertical && s.u1 == s.u2) {
    return true;  // a point: nothing to trace
  }
  const auto pixelAt = [&s](int u, long long v) {
    const int minor = static_cast<int>(v >> 16);
    return s.vertical ? Pixel{minor, u} : Pixel{u, minor};
  };
  Pixel last = lastPixel_;
  bool swapped = false;
  int dir = s.forward;
  if (s.u1 > s.u2) {
    std::swap(s.u1, s.u2);
    std::swap(s.v1, s.v2);
    caps = SwapCaps(caps);
    dir = s.backward;
    swapped = true;
  }
  const int inc = FixedSlope(s.v2 - s.v1, s.u2 - s.u1);
  long long v = static_cast<long long>(s.v1) * 1024;
  if ((lastDir_ ^ s.mask) == dir) {
    caps |= swapped ? kCapEnd : kCapBegin;  // turning back: half a pixel more at the joint
  }
  if ((caps & kCapBegin) != 0) {
    s.u1 -= 32;
    v -= inc >> 1;
  }
  if ((caps & kCapEnd) != 0) {
    s.u2 += 32;
  }
  int u = (s.u1 + 32) >> 6;
  int us = (s.u2 + 32) >> 6;
  if (u != us) {
    const int round = inc > 0 ? 32 : 0;
    v += (static_cast<long long>(u * 64 + round - s.u1) * inc) >> 6;
    Pixel first = pixelAt(u, v);
    last = pixelAt(us - 1, v + static_cast<long long>(us - u - 1) * inc);
    if (swapped) {
      std::swap(first, last);
    }
    JoinPrevious(first, dir, swapped, inc, u, us, v);
    if (!dashEnds_.empty()) {
      DashedRun(u, us, v, inc, swapped, s.vertical);
      lastPixel_ = last;
      return true;
    }
    const Pixel from = pixelAt(u, v);
    const Pixel to = pixelAt(std::max(u, us - 1), v + static_cast<long long>(std::max(0, us - 1 - u)) * inc);
    if (pixels_.Contains(from.x, from.y, to.x, to.y) && pixels_.Copies()) {
      // Wholly on the bitmap and plain copy, as most lines are: no test per pixel.
      const std::uint32_t word = pixels_.Word();
      if (s.vertical) {
        // One row per pixel: fetch the rows a few pixels on early.
        const int fetchEnd = us - kRowsAhead;
        do {
          if (u < fetchEnd) {
            __builtin_prefetch(
                pixels_.At(static_cast<int>((v + kRowsAhead * static_cast<long long>(inc)) >> 16),
                           u + kRowsAhead),
                1);
          }
          *pixels_.At(static_cast<int>(v >> 16), u) = word;
          v += inc;
        } while (++u < us);
      } else {
        do {
          *pixels_.At(u, static_cast<int>(v >> 16)) = word;
          v += inc;
        } while (++u < us);
      }
    } else if (pixels_.Contains(from.x, from.y, to.x, to.y)) {
      do {
        const Pixel p = pixelAt(u, v);
        pixels_.PlotInside(p.x, p.y);
        v += inc;
      } while (++u < us);
    } else {
      do {
        const Pixel p = pixelAt(u, v);
        pixels_.Plot(p.x, p.y);
        v += inc;
      } while (++u < us);
    }
    drew = true;
  }
  lastPixel_ = last;
  return drew;
}

// Segment for whole-pixel ends, which the chords of flattened curves are: in 26.6 fixed point
// every end lies on a pixel centre, so rounding to pixels is exact and only the half-pixel
// extension of a turn back moves the start. Both axes go through one loop that steps a
// pointer, so the direction costs no branch per pixel.
// The joint with the segment before, at the run's start in drawing order: a pixel that segment
// already wrote is not written again; a turn that leaves a gap gets one pixel more.
void ThinLineTracer::JoinPrevious(Pixel first, int dir, bool swapped, int inc, int& u, int& us,
                                  long long& v) {
  const bool axisAligned = std::abs(inc) < (1 << 14);
  if (lastPixel_.x >= 0) {
    if (first.x == lastPixel_.x && first.y == lastPixel_.y) {
      if (swapped) {
        --us;
      } else {
        ++u;
        v += inc;
      }
    } else if (lastDir_ != dir &&
               ((axisAligned && lastAxisAligned_ && lastPixel_.x != first.x && lastPixel_.y != first.y) ||
                std::abs(lastPixel_.x - first.x) > 1 || std::abs(lastPixel_.y - first.y) > 1)) {
      if (swapped) {
        ++us;
      } else {
        --u;
        v -= inc;
      }
    }
  }
  lastDir_ = dir;
  lastAxisAligned_ = axisAligned;
}

void ThinLineTracer::InsideSegment(int x1, int y1, int x2, int y2) {
  const bool vertical = std::abs(x2 - x1) < std::abs(y2 - y1);
  if (x1 == x2 && y1 == y2) {
    return;  // a point: nothing to trace
  }
  int u1 = vertical ? y1 : x1;
  int v1 = vertical ? x1 : y1;
  int u2 = vertical ? y2 : x2;
  int v2 = vertical ? x2 : y2;
  const bool swapped = u1 > u2;
  if (swapped) {
    std::swap(u1, u2);
    std::swap(v1, v2);
  }
  const int mask = vertical ? kVerticalMask : kHorizontalMask;
  const int dir =
      vertical ? (swapped ? kBottomToTop : kTopToBottom) : (swapped ? kRightToLeft : kLeftToRight);
  const int inc = FixedSlope(v2 - v1, u2 - u1);
  // Turning back: half a pixel more at the joint, which is the start in drawing order.
  const bool turnsBack = (lastDir_ ^ mask) == dir;
  const bool capBegin = turnsBack && !swapped;
  int u = u1;
  int us = u2 + (turnsBack && swapped ? 1 : 0);
  long long v = static_cast<long long>(v1) << 16;
  if (capBegin) {
    v -= inc >> 1;
  }
  v += (static_cast<long long>((inc > 0 ? 32 : 0) + (capBegin ? 32 : 0)) * inc) >> 6;
  const auto pixelAt = [vertical](int along, long long minorFixed) {
    const int minor = static_cast<int>(minorFixed >> 16);
    return vertical ? Pixel{minor, along} : Pixel{along, minor};
  };
  Pixel first = pixelAt(u, v);
  Pixel last = pixelAt(us - 1, v + static_cast<long long>(us - u - 1) * inc);
  if (swapped) {
    std::swap(first, last);
  }
  JoinPrevious(first, dir, swapped, inc, u, us, v);
  lastPixel_ = last;
  const std::ptrdiff_t alongStep = vertical ? pixels_.wordsPerLine() : 1;
  const std::ptrdiff_t minorStep = vertical ? 1 : pixels_.wordsPerLine();
  std::uint32_t* along = pixels_.At(0, 0) + u * alongStep;
  const std::uint32_t word = pixels_.Word();
  int count = us - u;  // a joint may leave none, yet the painter still writes one pixel
  do {
    along[(v >> 16) * minorStep] = word;
    along += alongStep;
    v += inc;
  } while (--count > 0);
}

void ThinLineTracer::SetDashes(std::span<const int> lengths) {
  dashEnds_.clear();
  reverseDashEnds_.clear();
  dashCycle_ = 0;
  for (const int length : lengths) {
    dashCycle_ += std::max(1, length * 64);
    dashEnds_.push_back(dashCycle_);
  }
  int reverse = 0;
  for (auto it = lengths.rbegin(); it != lengths.rend(); ++it) {
    reverse += std::max(1, *it * 64);
    reverseDashEnds_.push_back(reverse);
  }
}

// The pixels u .. us - 1 along the longer axis, dash by dash. The pattern runs
// on from segment to segment in drawing order; a segment traced against its
// drawing direction walks the reversed pattern from the far end, so that the
// dashes come out where a forward walk would put them.
void ThinLineTracer::DashedRun(int u, int us, long long v, int inc, bool swapped, bool vertical) {
  const std::vector<int>& ends = swapped ? reverseDashEnds_ : dashEnds_;
  const int start = u * 64;
  const int delta = us * 64 - start;
  const int startInPixel = (start & 63) - 32;
  int offset = swapped ? dashCycle_ - dashOffset_ - delta - startInPixel : dashOffset_ - startInPixel;
  const int onParity = swapped ? 0 : 1;
  offset %= dashCycle_;
  if (offset < 0) {
    offset += dashCycle_;
  }
  std::size_t index = 0;
  while (offset >= ends[index]) {
    ++index;
  }
  dashOffset_ = (dashOffset_ + delta) % dashCycle_;
  do {
    if (((index + onParity) & 1) != 0) {
      const int minor = static_cast<int>(v >> 16);
      if (vertical) {
        pixels_.Plot(minor, u);
      } else {
        pixels_.Plot(u, minor);
      }
    }
    offset += 64;
    if (offset >= ends[index]) {
      index = (index + 1) % ends.size();
    }
    offset %= dashCycle_;
    v += inc;
  } while (++u < us);
}

void ThinLineTracer::PrepareClosingJoint(double rx1, double ry1, double rx2, double ry2) {
  lastPixel_ = {-1, -1};
  if (Cut(rx1, ry1, rx2, ry2)) {
    return;
  }
  AxisSegment s = ByLongerAxis(ToFixed(rx1), ToFixed(ry1), ToFixed(rx2), ToFixed(ry2));
  if (!s.vertical && s.u1 == s.u2) {
    return;
  }
  bool swapped = false;
  if (s.u1 > s.u2) {
    std::swap(s.u1, s.u2);
    std::swap(s.v1, s.v2);
    swapped = true;
  }
  const int inc = FixedSlope(s.v2 - s.v1, s.u2 - s.u1);
  long long v = static_cast<long long>(s.v1) * 1024;
  const int u = (s.u1 + 32) >> 6;
  const int us = (s.u2 + 32) >> 6;
  if (u == us) {
    return;
  }
  const int round = inc > 0 ? 32 : 0;
  v += (static_cast<long long>(u * 64 + round - s.u1) * inc) >> 6;
  const int atU = swapped ? u : us - 1;
  const long long atV = swapped ? v : v + static_cast<long long>(us - u - 1) * inc;
  const int minor = static_cast<int>(atV >> 16);
  lastPixel_ = s.vertical ? Pixel{minor, atU} : Pixel{atU, minor};
  lastDir_ = swapped ? s.backward : s.forward;
  lastAxisAligned_ = std::abs(inc) < (1 << 14);
}

void ThinLineTracer::Line(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) {
    pixels_.Plot(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
    return;
  }
  lastPixel_.x = -1;
  dashOffset_ = 0;
  Segment(x1, y1, x2, y2, kNoCaps);
}

void ThinLineTracer::Outline(std::span<const PixelPoint> points, PixelPoint shift, bool closeIt) {
  if (points.empty()) {
    return;
  }
  const auto device = [&](std::size_t i) {
    return std::pair<double, double>{static_cast<double>(points[i].x) + shift.x,
                                     static_cast<double>(points[i].y) + shift.y};
  };
  auto [px, py] = device(0);
  const double startX = px;
  const double startY = py;
  lastPixel_ = {INT32_MIN, INT32_MIN};
  dashOffset_ = 0;
  const std::size_t n = points.size();
  long long left = points[0].x;
  long long right = left;
  long long top = points[0].y;
  long long bottom = top;
  for (const PixelPoint& p : points) {
    left = std::min<long long>(left, p.x);
    right = std::max<long long>(right, p.x);
    top = std::min<long long>(top, p.y);
    bottom = std::max<long long>(bottom, p.y);
  }
  left += shift.x;
  right += shift.x;
  top += shift.y;
  bottom += shift.y;
  // An outline wholly within the widened bitmap needs no cutting, segment by segment.
  uncut_ = left >= xmin_ && right <= xmax_ && top >= ymin_ && bottom <= ymax_;
  const PixelRect& clip = pixels_.clip();
  const bool inside = dashEnds_.empty() && pixels_.Copies() && left >= clip.left + kInsideMargin &&
                      right < clip.right - kInsideMargin && top >= clip.top + kInsideMargin &&
                      bottom < clip.bottom - kInsideMargin;
  const auto [endX, endY] = device(n - 1);
  const bool backToStart = startX == endX && startY == endY;
  if (backToStart && n > 2) {
    // Ends where it starts: the segment into the last point meets the first.
    const auto [beforeX, beforeY] = device(n - 2);
    PrepareClosingJoint(beforeX, beforeY, startX, startY);
  } else if (closeIt || backToStart) {
    PrepareClosingJoint(endX, endY, startX, startY);
  }
  if (inside) {
    // Whole pixels inside the bitmap: every segment draws from the end of the one before.
    for (std::size_t i = 1; i < n; ++i) {
      InsideSegment(points[i - 1].x + shift.x, points[i - 1].y + shift.y, points[i].x + shift.x,
                    points[i].y + shift.y);
    }
    if (closeIt) {
      InsideSegment(points[n - 1].x + shift.x, points[n - 1].y + shift.y, points[0].x + shift.x,
                    points[0].y + shift.y);
    }
    uncut_ = false;
    return;
  }
  for (std::size_t i = 1; i < n; ++i) {
    const auto [qx, qy] = device(i);
    // A segment too short to draw leaves its start as the start of the next.
    if (Segment(px, py, qx, qy, kNoCaps) || i == 1 || i == n - 1) {
      px = qx;
      py = qy;
    }
  }
  if (closeIt) {
    Segment(px, py, startX, startY, kNoCaps);
  }
  uncut_ = false;
}

}  // namespace plandera
