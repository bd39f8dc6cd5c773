/*
 * Computes new scroll-box positions for wheel, edge and leave-image scrolling. Every result passes
 * through ClampScroll, so each returned position is one the box can take. EdgeDirection compares a
 * cursor in bitmap pixels with the visible span that begins at the current scroll position.
 */
#include "core/view/Scrolling.h"

#include <algorithm>

namespace plandera {

namespace {

constexpr int kWheelStep = 10;
constexpr int kEdgeZone = 8;
constexpr int kEdgeStep = 10;
constexpr int kLeaveStep = 40;

// −1, 0 or +1: toward which edge of the visible span [first, first + size) a position lies.
int EdgeDirection(int position, int first, int size, int zone) {
  // The far edge is tested first, so it wins when the span is narrower than two zones. With zone
  // 0, a position at first + size or beyond gives +1 and a position below first gives −1.
  if (position >= first + size - zone) {
    return 1;
  }
  return position < first + zone ? -1 : 0;
}

}  // namespace

PixelPoint ClampScroll(PixelPoint scroll, const ScrollBoxSize& box) {
  // When the range is smaller than the client, the upper bound is 0 and the axis stays at 0.
  return {std::clamp(scroll.x, 0, std::max(0, box.RangeX - box.ClientWidth)),
          std::clamp(scroll.y, 0, std::max(0, box.RangeY - box.ClientHeight))};
}

PixelPoint WheelScroll(PixelPoint scroll, int notches, bool ctrl, const ScrollBoxSize& box) {
  // Notches are capped at ±100000 so the product with the step stays inside int; for example, 2
  // notches give −20 pixels, moving up or left.
  const int delta = -std::clamp(notches, -100000, 100000) * kWheelStep;
  return ClampScroll(ctrl ? PixelPoint{scroll.x + delta, scroll.y} : PixelPoint{scroll.x, scroll.y + delta},
                     box);
}

PixelPoint EdgeScroll(PixelPoint cursor, PixelPoint scroll, const ScrollBoxSize& box, bool scrollWithMouse,
                      bool ctrl) {
  // Edge scrolling runs only when exactly one of the two is set, so Ctrl reverses the menu
  // setting.
  if (scrollWithMouse == ctrl) {
    return scroll;
  }
  const int dx = EdgeDirection(cursor.x, scroll.x, box.ClientWidth, kEdgeZone);
  const int dy = EdgeDirection(cursor.y, scroll.y, box.ClientHeight, kEdgeZone);
  return ClampScroll({scroll.x + dx * kEdgeStep, scroll.y + dy * kEdgeStep}, box);
}

PixelPoint LeaveImageScroll(PixelPoint cursor, PixelPoint scroll, const ScrollBoxSize& box) {
  const int dx = EdgeDirection(cursor.x, scroll.x, box.ClientWidth, 0);
  const int dy = EdgeDirection(cursor.y, scroll.y, box.ClientHeight, 0);
  // With zone 0, only a cursor outside the visible span moves the view, and it moves by the larger
  // leave step.
  return ClampScroll({scroll.x + dx * kLeaveStep, scroll.y + dy * kLeaveStep}, box);
}

}  // namespace plandera
