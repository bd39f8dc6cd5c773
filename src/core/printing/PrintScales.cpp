/*
 * Turns print scale values into the texts the print dialog shows: the button captions, the scale
 * text and the manual box label. ScaleValues picks the metric or USA button values by drawing
 * mode. The caption tables index the same five positions, so caption i describes value i of that
 * mode.
 */
#include "core/printing/PrintScales.h"

#include <algorithm>

namespace plandera {
namespace {

// One entry per button, in the order of kMetricScaleValues and kUsaScaleValues: 48 plan inches per
// paper inch is 1/4 inch per foot (12 / 48), and 128 is 3/32.
constexpr std::array<const char*, kScaleButtons> kMetricCaptions{"1:25", "1:50", "1:75", "1:100", "1:200"};
constexpr std::array<const char*, kScaleButtons> kUsaFractions{"1/4", "1/8", "3/32", "1/16", "1/32"};

// `1" : v"`, the USA text of a scale without a name.
std::string InchRatio(int scale) {
  return std::string("1\" : ") + std::to_string(scale) + "\"";
}

}  // namespace

const std::array<int, kScaleButtons>& ScaleValues(DrawingMode mode) {
  return mode == DrawingMode::Metric ? kMetricScaleValues : kUsaScaleValues;
}

std::string ScaleButtonCaption(DrawingMode mode, int i) {
  // An index outside 0 … kScaleButtons - 1 gives an empty caption rather than reading past the
  // tables.
  if (i < 0 || i >= kScaleButtons) {
    return {};
  }
  const auto index = static_cast<size_t>(i);
  if (mode == DrawingMode::Metric) {
    return kMetricCaptions[index];
  }
  return std::string(kUsaFractions[index]) + "\" per Ft";
}

std::string PrintScaleText(DrawingMode mode, int scale) {
  if (mode == DrawingMode::Metric) {
    for (const int named : {25, 50, 100, 200}) {
      if (scale == named) {
        return "1:" + std::to_string(scale);
      }
    }
    // A metric value not listed above, such as 75, gets the spaced form "1 : 75".
    return "1 : " + std::to_string(scale);
  }
  struct Named {
    int scale;
    const char* fraction;
  };
  // A USA value not listed here, such as 128, falls through to the inch ratio.
  for (const Named& n : {Named{48, "1/4"}, Named{96, "1/8"}, Named{192, "1/16"}, Named{384, "1/32"}}) {
    if (scale == n.scale) {
      return std::string(n.fraction) + "\" per Foot";
    }
  }
  return InchRatio(scale);
}

std::string ManualScaleLabel(DrawingMode mode, int scale) {
  return mode == DrawingMode::Metric ? "1:" + std::to_string(scale) : InchRatio(scale);
}

}  // namespace plandera
