#pragma once

#include <string>

#include "core/printing/PrintState.h"
#include "core/render/ColorRef.h"

namespace plandera {

// The preview picture of the print dialog: at most 350 x 350 pixels, the paper drawn white at
// the largest factor from 0.4 downward (steps of 0.01) that leaves 50 pixels to spare both
// ways, centred; inside it the margins and the printed plan.
inline constexpr int kPreviewSize = 350;
inline constexpr int kPreviewSpare = 50;
inline constexpr ColorRef kPreviewBackground = 0xFF9966;  // light blue

struct TPreviewLayout {
  double Factor = 0.4;
  PixelRect Paper;
  PixelRect Margins;
  PixelRect Plan;  // centred inside the margins, or at their top-left
};

TPreviewLayout LayoutPreview(const TPrintState& state, const TPrintMargins& margins, int screenDpi,
                             bool centre, int width = kPreviewSize, int height = kPreviewSize);

// lblPaperSize: `8.5"  x  11.0"`, or in metric mode "216mm  x  279mm".
std::string PaperSizeText(const TPrintState& state, bool metric);

}  // namespace plandera
