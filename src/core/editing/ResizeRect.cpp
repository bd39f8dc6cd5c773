/*
 * Keeps a selection's resize frame and its eight 6-pixel handles, which sit just outside the
 * frame's sides and corners. Start sets both the current and the starting frame. HandleAt turns a
 * pointer pixel into a handle code through HandleRect, Drag moves the sides that handle holds, and
 * Draw paints with whatever pen the surface has. HandleRect, HandleCentre and Drag share one
 * geometry: a handle's centre lies kHalf pixels out from the side it touches.
 */
#include "core/editing/ResizeRect.h"

#include <algorithm>

#include "core/render/Surface.h"

namespace plandera {
namespace {

constexpr int H = TResizeRect::kHandleSize;
constexpr int kHalf = TResizeRect::kHalfHandle;

// The sum is formed in long long so that two large coordinates cannot overflow before halving; the
// division truncates toward zero.
int Middle(int a, int b) {
  return ClampToInt((static_cast<long long>(a) + b) / 2);
}

// For these two corners, dragging outward changes x and y with the same sign; top-right and
// bottom-left change them with opposite signs.
bool CornerWithEqualSteps(int code) {
  return code == hcTopLeft || code == hcBottomRight;
}

}  // namespace

void TResizeRect::Start(const PixelRect& frame) {
  frame_ = frame;
  start_ = frame;
}

PixelRect TResizeRect::HandleRect(int code) const {
  const int m = Middle(frame_.left, frame_.right);
  const int c = Middle(frame_.top, frame_.bottom);
  const int l = frame_.left;
  const int t = frame_.top;
  const int r = frame_.right;
  const int b = frame_.bottom;
  // Corner handles lie diagonally beyond their corner, and middle handles are centred on the
  // side's midpoint just outside it: with left 100 and top 50 the top-left handle spans 94,44 to
  // 100,50.
  switch (code) {
    case hcTopLeft:
      return {l - H, t - H, l, t};
    case hcTopMiddle:
      return {m - kHalf, t - H, m + kHalf, t};
    case hcTopRight:
      return {r, t - H, r + H, t};
    case hcMiddleLeft:
      return {l - H, c - kHalf, l, c + kHalf};
    case hcMiddleRight:
      return {r, c - kHalf, r + H, c + kHalf};
    case hcBottomLeft:
      return {l - H, b, l, b + H};
    case hcBottomMiddle:
      return {m - kHalf, b, m + kHalf, b + H};
    case hcBottomRight:
      return {r, b, r + H, b + H};
    default:
      return {};
  }
}

PixelPoint TResizeRect::HandleCentre(int code) const {
  const PixelRect r = HandleRect(code);
  return {r.left + kHalf, r.top + kHalf};
}

int TResizeRect::HandleAt(PixelPoint p) const {
  // Codes are tried in enum order, so where handles share border pixels on a small frame the lower
  // code wins, middle-right before any corner.
  for (int code = hcMiddleRight; code < hcNone; ++code) {
    const PixelRect r = HandleRect(code);
    if (p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom) {
      return code;
    }
  }
  return hcNone;
}

PixelPoint TResizeRect::OnDiagonal(int code, PixelPoint pressAt, PixelPoint p) {
  const long long dx = static_cast<long long>(p.x) - pressAt.x;
  const long long dy = static_cast<long long>(p.y) - pressAt.y;
  // The nearest diagonal point: half the sum (or difference) of the two displacements.
  if (CornerWithEqualSteps(code)) {
    // Example: pressAt 100,100 and p 110,104 give d = 7 and the point 107,107; for top-right the
    // same p gives d = 3 and the point 103,97.
    const long long d = (dx + dy) / 2;
    return {ClampToInt(pressAt.x + d), ClampToInt(pressAt.y + d)};
  }
  const long long d = (dx - dy) / 2;
  return {ClampToInt(pressAt.x + d), ClampToInt(pressAt.y - d)};
}

void TResizeRect::Drag(int code, PixelPoint pressAt, PixelPoint p) {
  const bool corner =
      code == hcTopLeft || code == hcTopRight || code == hcBottomLeft || code == hcBottomRight;
  const PixelPoint q = corner ? OnDiagonal(code, pressAt, p) : p;
  // A pointer on a handle's centre is kHalf pixels out from its side, so the side lies kHalf back
  // inward: pointer x 203 gives right 200 on a right handle and left 206 on a left handle.
  const int leftOf = ClampToInt(static_cast<long long>(q.x) + kHalf);
  const int rightOf = ClampToInt(static_cast<long long>(q.x) - kHalf);
  const int topOf = ClampToInt(static_cast<long long>(q.y) + kHalf);
  const int bottomOf = ClampToInt(static_cast<long long>(q.y) - kHalf);
  // Only the held sides change, so a side can be dragged past its opposite and leave left > right
  // or top > bottom.
  switch (code) {
    case hcTopMiddle:
      frame_.top = topOf;
      break;
    case hcBottomMiddle:
      frame_.bottom = bottomOf;
      break;
    case hcMiddleRight:
      frame_.right = rightOf;
      break;
    case hcMiddleLeft:
      frame_.left = leftOf;
      break;
    case hcTopLeft:
      frame_.left = leftOf;
      frame_.top = topOf;
      break;
    case hcTopRight:
      frame_.right = rightOf;
      frame_.top = topOf;
      break;
    case hcBottomLeft:
      frame_.left = leftOf;
      frame_.bottom = bottomOf;
      break;
    case hcBottomRight:
      frame_.right = rightOf;
      frame_.bottom = bottomOf;
      break;
    default:
      break;
  }
}

void TResizeRect::Draw(TSurface& surface) const {
  const PixelPoint corners[] = {{frame_.left, frame_.top},
                                {frame_.right, frame_.top},
                                {frame_.right, frame_.bottom},
                                {frame_.left, frame_.bottom},
                                {frame_.left, frame_.top}};
  surface.Polyline(corners);
  // Each handle row by row in runs that leave out the frame's own pixels: every pixel is drawn
  // once, so a not-xor frame drawn twice leaves the surface as it was.
  for (int code = hcMiddleRight; code < hcNone; ++code) {
    const PixelRect r = HandleRect(code);
    for (int y = r.top; y < r.bottom; ++y) {
      int runStart = r.left;
      // x runs up to r.right inclusive so that the last run is flushed there; each frame pixel
      // ends a run, and the next run starts after it.
      for (int x = r.left; x <= r.right; ++x) {
        if (x == r.right || OnFrame({x, y})) {
          if (x > runStart) {
            surface.MoveTo(runStart, y);
            surface.LineTo(x, y);
          }
          runStart = x + 1;
        }
      }
    }
  }
}

bool TResizeRect::OnFrame(PixelPoint p) const {
  // Min and max keep the test working for a frame whose sides were dragged across each other.
  const int l = std::min(frame_.left, frame_.right);
  const int r = std::max(frame_.left, frame_.right);
  const int t = std::min(frame_.top, frame_.bottom);
  const int b = std::max(frame_.top, frame_.bottom);
  const bool onRow = (p.y == frame_.top || p.y == frame_.bottom) && p.x >= l && p.x <= r;
  const bool onColumn = (p.x == frame_.left || p.x == frame_.right) && p.y >= t && p.y <= b;
  return onRow || onColumn;
}

}  // namespace plandera
