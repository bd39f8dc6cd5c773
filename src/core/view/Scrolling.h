#pragma once

#include "core/render/PixelGeometry.h"
#include "core/view/ZoomBox.h"

namespace plandera {

// Scroll positions the scroll box can take: each axis within [0, range − client], and 0 when
// the client is larger than the bitmap.
PixelPoint ClampScroll(PixelPoint scroll, const ScrollBoxSize& box);

// WheelMouse1Scroll: the vertical bar (the horizontal one with Ctrl held) moves by
// −notches × 10 pixels; a notch is angleDelta / 120.
PixelPoint WheelScroll(PixelPoint scroll, int notches, bool ctrl, const ScrollBoxSize& box);

// Edge scrolling on mouse move: active when "Scroll with Mouse" is set, reversed by Ctrl. A
// cursor (bitmap pixels) within 8 pixels of a visible edge scrolls 10 pixels toward it.
PixelPoint EdgeScroll(PixelPoint cursor, PixelPoint scroll, const ScrollBoxSize& box, bool scrollWithMouse,
                      bool ctrl);

// Leaving the image with Ctrl held (and the cross hairs drawn): 40 pixels toward each side of
// the visible area beyond which the cursor (bitmap pixels) left.
PixelPoint LeaveImageScroll(PixelPoint cursor, PixelPoint scroll, const ScrollBoxSize& box);

}  // namespace plandera
