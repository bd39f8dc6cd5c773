#pragma once

#include <cstdint>

#include "core/model/PlnRec.h"

namespace plandera {

// Size of the plan bitmap the plan is drawn into, in pixels.
inline constexpr int32_t kPlanBitmapSize = 1200;

// The view values the plan list needs from the view: plan units per pixel,
// the view offset of a magnified or scrolled view, and the bitmap size.
struct TViewParams {
  int32_t zoom = 1;
  TPoint32 offset{0, 0};
  int32_t bitmapWidth = kPlanBitmapSize;
  int32_t bitmapHeight = kPlanBitmapSize;
};

// (pixel + view offset) × zoom, saturated: a bitmap point in plan units.
TPoint32 ScreenToPlan(TPoint32 pixel, const TViewParams& view);

}  // namespace plandera
