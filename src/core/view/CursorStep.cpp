/*
 * Works out and steps the cursor step of a view and writes its speed label. Each change goes
 * through SetCursorStep, which also copies the step into PreferredSpeed unless UsePreferredSpeed
 * is set.
 */
#include "core/view/CursorStep.h"

#include <algorithm>

#include "core/units/FormatLength.h"
#include "core/units/Rounding.h"
#include "core/view/ViewState.h"

namespace plandera {

namespace {

constexpr int kDefaultPreferredSpeed = 6;

void SetCursorStep(ViewState& view, int step) {
  view.CursorStep = step;
  if (!view.UsePreferredSpeed) {
    view.PreferredSpeed = view.CursorStep;
  }
}

}  // namespace

int CursorStepFor(const DrawingUnits& units, int preferredSpeed, int zoom) {
  // A preferred speed below 1 falls back to 6.
  const std::int64_t preferred = preferredSpeed >= 1 ? preferredSpeed : kDefaultPreferredSpeed;
  const std::int64_t step =
      Round(Fraction{preferred * units.unitsPerInch(), std::max<std::int64_t>(zoom, 1)});
  // The exact rounding of preferred × UnitsPerInch / zoom is capped at 2^30 so that it fits an
  // int.
  return static_cast<int>(std::min<std::int64_t>(step, 1 << 30));
}

void IncreaseCursorStep(ViewState& view) {
  SetCursorStep(view, std::clamp(view.CursorStep + 1, kMinCursorStep, kMaxCursorStep));
}

// A step above 48 (zoom 1 gives 384) goes down one at a time.
void DecreaseCursorStep(ViewState& view) {
  SetCursorStep(view, std::max(view.CursorStep - 1, kMinCursorStep));
}

std::string SpeedLabel(const DrawingUnits& units, const ViewState& view) {
  // The step is in pixels, so multiplied by the zoom it becomes a length in plan units.
  // FormatLength writes it as inches with fractions or as metres, depending on the mode and
  // ConvertDimensions.
  const std::int64_t length = std::int64_t{view.CursorStep} * std::max(view.Zoom, 1);
  return " " + FormatLength(units, length, kInchesFractions, kMetres);
}

}  // namespace plandera
