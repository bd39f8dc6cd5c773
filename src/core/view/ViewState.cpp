/*
 * Keeps a ViewState consistent with the drawing mode and the zoom. ApplyModeToView resets the
 * mode-dependent fields and ends with SetZoom, which derives the working zoom and the cursor step
 * from a requested zoom. ToPixels and ToPlan convert between plan units and bitmap pixels through
 * the working zoom and the origin. RecomputeRulerZero turns the stored base ruler offsets into
 * derived inch counts for the current drawing area.
 */
#include "core/view/ViewState.h"

#include <algorithm>
#include <limits>

#include "core/units/LengthEntry.h"
#include "core/units/Rounding.h"
#include "core/view/CursorStep.h"
#include "core/view/MetricZoom.h"

namespace plandera {

namespace {

int ToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

ViewState NewViewState(const DrawingUnits& units) {
  ViewState view;
  // StartUp keeps the default ruler bases and preferred speed that a fresh ViewState holds.
  ApplyModeToView(view, units, ModeApplication::StartUp);
  return view;
}

void SetZoom(ViewState& view, const DrawingUnits& units, int requested) {
  // The request is kept as given beside the snapped working zoom; the cursor step depends on the
  // working zoom, so it is computed last.
  view.RequestedZoom = requested;
  view.Zoom = WorkingZoomFor(units, requested, view.UseAllZoomSizes);
  view.CursorStep = CursorStepFor(units, view.PreferredSpeed, view.Zoom);
}

PixelPoint ToPixels(const ViewState& view, PlanPoint plan) {
  // The subtraction is done in 64 bits before the clamp, so a large origin cannot wrap.
  return {ToInt(PlanToPixels(plan.x, view.Zoom) - view.Origin.x),
          ToInt(PlanToPixels(plan.y, view.Zoom) - view.Origin.y)};
}

PlanPoint ToPlan(const ViewState& view, PixelPoint pixel) {
  return {PixelsToPlan(std::int64_t{pixel.x} + view.Origin.x, view.Zoom),
          PixelsToPlan(std::int64_t{pixel.y} + view.Origin.y, view.Zoom)};
}

void RecomputeRulerZero(ViewState& view, const DrawingUnits& units) {
  const auto derived = [&](int base) {
    // For example, base 24 at drawing area 32 with 32 units per inch gives 24 inches.
    return ToInt(Round(Fraction{std::int64_t{base} * view.DrawingArea, units.unitsPerInch()}));
  };
  view.Rulers.DerivedTop = derived(view.Rulers.BaseTop);
  view.Rulers.DerivedLeft = derived(view.Rulers.BaseLeft);
}

void ApplyModeToView(ViewState& view, const DrawingUnits& units, ModeApplication when) {
  const ModeConstants& constants = ModeConstantsFor(units.mode());
  view.Table = BuildPlnSzObj(units);
  view.DrawingArea = constants.InitialDrawingArea;
  view.ZoomOut = constants.InitialZoomOut;
  if (when == ModeApplication::Switch) {
    view.Rulers.BaseTop = constants.RulerZero;
    view.Rulers.BaseLeft = constants.RulerZero;
    view.PreferredSpeed = constants.PreferredSpeed;
  }
  // Must run after DrawingArea is set, because the derived offsets depend on it.
  RecomputeRulerZero(view, units);
  // Origin, the magnify flag and scroll are cleared, so the view starts unmagnified at the top
  // left.
  view.Origin = {};
  view.Magnify.Magnified = false;
  view.Scroll = {};
  SetZoom(view, units, constants.InitialZoom);
}

}  // namespace plandera
