#pragma once

#include <array>
#include <string>

#include "core/units/DrawingMode.h"

namespace plandera {

// The five fixed scales of the print dialog's radio buttons (rg1_4 … rg1_32), as
// scale values: plan inches per paper inch (USA) or the metric denominator.
inline constexpr int kScaleButtons = 5;
inline constexpr std::array<int, kScaleButtons> kUsaScaleValues{48, 96, 128, 192, 384};
inline constexpr std::array<int, kScaleButtons> kMetricScaleValues{25, 50, 75, 100, 200};

// The manual print scale spin box takes values from 10 to 10000 and starts at 100.
inline constexpr int kMinManualScale = 10;
inline constexpr int kMaxManualScale = 10000;
inline constexpr int kDefaultManualScale = 100;

const std::array<int, kScaleButtons>& ScaleValues(DrawingMode mode);

// The caption of scale button i: "1:25" … in metric mode, `1/4" per Ft` … otherwise.
std::string ScaleButtonCaption(DrawingMode mode, int i);

// The text of a scale value, used by the scale label and PRINTSCALE: metric "1:25", "1:50",
// "1:100", "1:200", else "1 : v"; USA `1/4" per Foot` for 48 (and 1/8, 1/16, 1/32 for 96, 192,
// 384), else `1" : v"`.
std::string PrintScaleText(DrawingMode mode, int scale);

// The label of the manual scale box: "1:" + v in metric mode, `1" : v"` otherwise.
std::string ManualScaleLabel(DrawingMode mode, int scale);

}  // namespace plandera
