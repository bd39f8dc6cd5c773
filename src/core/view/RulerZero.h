#pragma once

#include <string>

#include "core/view/ViewState.h"

namespace plandera {

// Where a ruler's zero mark lies: derived offset × UnitsPerInch div zoom pixels from the bitmap
// edge.
int RulerZeroPixel(const DrawingUnits& units, int derivedOffset, int zoom);

// The ruler zero dialog (TRuler0SelectForm) takes spin values 0..100.
inline constexpr int kRulerZeroMax = 100;

// The echo label beside a spin edit: the offset as a length (v × UnitsPerInch plan units, in
// the dimension USA style, centimetres in metric mode) and "  at current drawing size". The
// derived offsets count inches at every drawing area, so the length is the same at all of them.
std::string RulerZeroEcho(const DrawingUnits& units, int spinValue);

// "&Accept": the derived offsets take the spin values (held inside 0..100) and the base offsets
// become Round(derived × UnitsPerInch / drawing-area value). The caller redraws both rulers and
// writes [RULERS] from view.Rulers.BaseTop / BaseLeft.
void AcceptRulerZero(ViewState& view, const DrawingUnits& units, int horizontal, int vertical);

}  // namespace plandera
