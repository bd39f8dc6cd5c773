/*
 * Turns a drawing mode and working zoom into ruler tick marks. RulerSpacingFor picks the pixel
 * step and the label interval. RulerTicks walks tick positions from the zero mark to the ruler's
 * end, and each labelled tick gets its text from RulerLabelAt, which hands USA mode to UsaLabel.
 * Products are formed in 64-bit integers, so zoom × distance cannot overflow int.
 */
#include "core/view/RulerScale.h"

#include <algorithm>

#include "core/units/FormatFloat.h"
#include "core/units/FormatLength.h"
#include "core/units/Rounding.h"

namespace plandera {

namespace {

// Above this zoom, USA ticks that fall between whole feet get no inch label.
constexpr int kLargestLabelledInchZoom = 15;

RulerLabel UsaLabel(const DrawingUnits& units, int zoom, int distance) {
  // Plan units under the tick: for example, zoom 16 and distance 24 give 384.
  const std::int64_t planUnits = std::int64_t{zoom} * distance;
  const std::int64_t unitsPerFoot = std::int64_t{units.unitsPerInch()} * 12;
  std::int64_t feet = planUnits / unitsPerFoot;
  // Inches left over below a whole foot, rounded; with 32 units per inch, 384 plan units leave a
  // remainder of 0, so the label is 1 foot.
  const std::int64_t inches = Round(Fraction{planUnits % unitsPerFoot, units.unitsPerInch()});
  if (inches == 0 || inches == 12) {
    // 11.5 inches and more round to the next foot, which is what the tick shows.
    feet += inches == 12 ? 1 : 0;
    return {RulerLabelKind::Feet, std::to_string(feet) + kFootMark};
  }
  // Only at zoom 15 or less do in-between ticks show inches: for example, zoom 8 and distance 16
  // give 128 plan units, which is 4 inches at 32 units per inch.
  if (zoom <= kLargestLabelledInchZoom) {
    return {RulerLabelKind::Inches, std::to_string(inches) + kInchMark};
  }
  // Kind None with empty text, so the tick is drawn without a label.
  return {};
}

}  // namespace

RulerSpacing RulerSpacingFor(const DrawingUnits& units, int zoom) {
  if (units.metric()) {
    return {10, 10};
  }
  if (zoom >= 1 && zoom <= 3) {
    return {16, 2};
  }
  if (zoom >= 4 && zoom <= 15) {
    return {8, 2};
  }
  if (zoom >= 16 && zoom <= 1000) {
    return {12, 2};
  }
  return {12, 4};
}

RulerLabel RulerLabelAt(const DrawingUnits& units, int zoom, int distance) {
  // A zoom below 1 counts as 1, so a positive distance never turns into a zero or negative length.
  zoom = std::max(zoom, 1);
  if (units.metric()) {
    // Metric labels are pixels × zoom over 1000, written with the pattern "0.0": distance 100 at
    // zoom 50 gives 5000/1000.
    return {RulerLabelKind::Metres, FormatFloat("0.0", Fraction{std::int64_t{distance} * zoom, 1000})};
  }
  return UsaLabel(units, zoom, distance);
}

std::vector<RulerTick> RulerTicks(const DrawingUnits& units, int zoom, int zeroPixel, int length) {
  const RulerSpacing spacing = RulerSpacingFor(units, zoom);
  std::vector<RulerTick> ticks;
  // Ticks before the ruler's start (a zero offset gone negative) are skipped, not walked.
  const std::int64_t first = zeroPixel < 0 ? (-std::int64_t{zeroPixel} + spacing.Step - 1) / spacing.Step : 0;
  // Ceiling division sets the first index: zeroPixel −25 with step 12 gives first = 3, so the
  // first tick is at pixel 11. Because k counts from the zero mark, labels keep their true
  // distances.
  for (std::int64_t k = first; zeroPixel + k * spacing.Step < length; ++k) {
    RulerTick tick;
    tick.Position = static_cast<int>(zeroPixel + k * spacing.Step);
    // Only k == 0 gets "0"; when the zero mark lies before the ruler's start, k begins above 0 and
    // no "0" is drawn.
    if (k == 0) {
      tick.Label = {RulerLabelKind::Zero, "0"};
    } else if (k % spacing.LabelEvery == 0) {
      // The label distance is k × step pixels from the zero mark, not the tick's position on the
      // bitmap.
      tick.Label = RulerLabelAt(units, zoom, static_cast<int>(k * spacing.Step));
    }
    ticks.push_back(std::move(tick));
  }
  return ticks;
}

}  // namespace plandera
