#pragma once

#include <optional>
#include <string_view>

#include "core/render/PixelGeometry.h"

namespace plandera {

// The scroll box around the bitmap: its scroll ranges (the bitmap size) and client size.
struct ScrollBoxSize {
  int RangeX = 1200;
  int RangeY = 1200;
  int ClientWidth = 0;
  int ClientHeight = 0;
};

// The 4 × 4 zoom box: panel n (1..16) shows column (n − 1) mod 4 and row (n − 1) div 4. Its
// scroll positions are c × ((range − client) div 3) per axis, never negative (a client wider
// than the bitmap scrolls nowhere). A panel outside 1..16 counts as panel 1.
PixelPoint ZoomBoxScroll(int panel, const ScrollBoxSize& box);

// The panel (1..16) that matches scroll positions: with q = (range − client) div 4 per axis the
// column is 0 below q, 1 up to 2q, 2 up to 3q, else 3; an axis that cannot scroll is column 0.
int ZoomBoxPanelAt(PixelPoint scroll, const ScrollBoxSize& box);

// The panel number of a panel name ("pnlzoom7" → 7); nothing for other names or numbers.
std::optional<int> ZoomBoxPanelFromName(std::string_view name);

}  // namespace plandera
