#pragma once

#include <string>
#include <vector>

#include "core/units/DrawingUnits.h"

namespace plandera {

// The tick step of a ruler and how often a tick carries a label: metric 10 pixels, every 10th;
// USA by working zoom: 1–3 16 pixels, 4–15 8 pixels, 16–1000 12 pixels, every 2nd; any other
// zoom 12 pixels, every 4th.
struct RulerSpacing {
  int Step = 12;
  int LabelEvery = 2;
};
RulerSpacing RulerSpacingFor(const DrawingUnits& units, int zoom);

// What a ruler label is, which decides its look: the "0" at the zero mark, whole feet (navy,
// 8 points), inches (gray, 7 points), metres.
enum class RulerLabelKind { None, Zero, Feet, Inches, Metres };

struct RulerLabel {
  RulerLabelKind Kind = RulerLabelKind::None;
  std::string Text;
};

// The label for a tick `distance` pixels from the zero mark (distance > 0): metric the metres
// as "0.0"; USA the feet with the foot mark when the distance is a whole number of feet once
// rounded to inches, else at zooms up to 15 the inches with the inch mark, else no label.
// Computed on exact integers.
RulerLabel RulerLabelAt(const DrawingUnits& units, int zoom, int distance);

// One tick mark: its position in pixels from the bitmap edge along the ruler, and its label.
struct RulerTick {
  int Position = 0;
  RulerLabel Label;
};

// The ticks from the zero mark to the end of a ruler `length` pixels long: zero + k × step;
// ticks whose k is a multiple of the label interval carry a label, the first one "0".
std::vector<RulerTick> RulerTicks(const DrawingUnits& units, int zoom, int zeroPixel, int length);

}  // namespace plandera
