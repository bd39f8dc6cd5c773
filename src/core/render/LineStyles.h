#pragma once

#include <array>

#include "core/render/SurfacePen.h"

namespace plandera {

// One choice of the line-style dialog and the main window's line style bar:
// the button's name, and the pen style and width it sets.
struct TLineStyle {
  const char* Button;
  TPenStyle Style;
  int Width;
};

// The seven line styles in the order the dialog and the style bar offer them.
// Widths are device pixels and do not change with the zoom; styled lines are
// always 1 pixel wide.
inline constexpr std::array<TLineStyle, 7> kLineStyles = {{
    {"PenSolid", psSolid, 1},
    {"PenMedium", psSolid, 3},
    {"PenThick", psSolid, 5},
    {"PenDashed", psDash, 1},
    {"PenDotted", psDot, 1},
    {"PenDashDot", psDashDot, 1},
    {"PenDashDot2", psDashDotDot, 1},
}};

// Gives a pen the style and width of a line style (its colour and mode stay).
inline void ApplyLineStyle(SurfacePen& pen, const TLineStyle& style) {
  pen.style = style.Style;
  pen.width = style.Width;
}

}  // namespace plandera
