/*
 * Lays out the print dialog's preview in preview pixels. It picks the largest scale at which the
 * paper fits with room to spare and centres the paper. It then places the margins and the printed
 * plan inside it, the plan centred or at the margins' top-left.
 */
#include "core/printing/PrintPreview.h"

#include <algorithm>
#include <cmath>

#include "core/units/FormatFloat.h"
#include "core/units/Rounding.h"

namespace plandera {
namespace {

constexpr int kLargestFactor = 40;  // hundredths
constexpr int kSmallestFactor = 1;

int Pixels(double inches, int dpi, double factor) {
  // Rounded to whole pixels and clamped to 0…2^20, so a huge or negative size cannot overflow the
  // int.
  return static_cast<int>(std::clamp<std::int64_t>(Round(inches * dpi * factor), 0, 1 << 20));
}

}  // namespace

TPreviewLayout LayoutPreview(const TPrintState& state, const TPrintMargins& margins, int screenDpi,
                             bool centre, int width, int height) {
  const int dpi = std::max(screenDpi, 1);
  TPreviewLayout layout;
  int hundredths = kLargestFactor;
  // Steps the factor down one hundredth at a time. When nothing fits, the loop ends at 0.01 and
  // that factor is used anyway.
  for (; hundredths > kSmallestFactor; --hundredths) {
    const double f = hundredths / 100.0;
    // Example: 8.5 by 11 inch paper at 96 dpi in 350 by 350 fails at 0.29 (306 pixels high) and
    // fits at 0.28, as 228 by 296 pixels.
    if (Pixels(state.PaperWidth, dpi, f) <= width - kPreviewSpare &&
        Pixels(state.PaperHeight, dpi, f) <= height - kPreviewSpare) {
      break;
    }
  }
  const double f = hundredths / 100.0;
  layout.Factor = f;
  const int paperW = Pixels(state.PaperWidth, dpi, f);
  const int paperH = Pixels(state.PaperHeight, dpi, f);
  layout.Paper = {(width - paperW) / 2, (height - paperH) / 2, 0, 0};
  layout.Paper.right = layout.Paper.left + paperW;
  layout.Paper.bottom = layout.Paper.top + paperH;
  layout.Margins = {layout.Paper.left + Pixels(margins.Left, dpi, f),
                    layout.Paper.top + Pixels(margins.Top, dpi, f),
                    layout.Paper.right - Pixels(margins.Right, dpi, f),
                    layout.Paper.bottom - Pixels(margins.Bottom, dpi, f)};
  const int planW = Pixels(state.PrintedWidth, dpi, f);
  const int planH = Pixels(state.PrintedHeight, dpi, f);
  int left = layout.Margins.left;
  int top = layout.Margins.top;
  if (centre) {
    // A plan wider or taller than the margin box gives a negative offset here, so it starts left
    // of or above the margins.
    left += (layout.Margins.Width() - planW) / 2;
    top += (layout.Margins.Height() - planH) / 2;
  }
  layout.Plan = {left, top, left + planW, top + planH};
  return layout;
}

std::string PaperSizeText(const TPrintState& state, bool metric) {
  if (metric) {
    // Metric sizes are the inch sizes times 25.4, shown as whole millimetres.
    return FormatFloat("0", state.PaperWidth * 25.4) + "mm  x  " +
           FormatFloat("0", state.PaperHeight * 25.4) + "mm";
  }
  return FormatFloat("0.0", state.PaperWidth) + "\"  x  " + FormatFloat("0.0", state.PaperHeight) + "\"";
}

}  // namespace plandera
