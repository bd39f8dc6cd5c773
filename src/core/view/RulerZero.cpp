/*
 * Converts ruler zero offsets between inch counts, bitmap pixels and the dialog's echo text, and
 * stores the dialog's accepted values in a ViewState. Products are taken in 64 bits and brought
 * back to int through ToInt.
 */
#include "core/view/RulerZero.h"

#include <algorithm>
#include <limits>

#include "core/units/FormatLength.h"
#include "core/units/LengthEntry.h"
#include "core/units/Rounding.h"

namespace plandera {

namespace {

// Saturates at the int limits instead of wrapping around.
int ToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int RulerZeroPixel(const DrawingUnits& units, int derivedOffset, int zoom) {
  // Inches × unitsPerInch gives plan units, which PlanToPixels then scales by the zoom.
  return ToInt(PlanToPixels(std::int64_t{derivedOffset} * units.unitsPerInch(), zoom));
}

std::string RulerZeroEcho(const DrawingUnits& units, int spinValue) {
  const std::int64_t length = std::int64_t{spinValue} * units.unitsPerInch();
  return FormatLength(units, length, units.DimRec.UsaDimType, kCentimetres) + "  at current drawing size";
}

void AcceptRulerZero(ViewState& view, const DrawingUnits& units, int horizontal, int vertical) {
  // Spin values are held inside 0..kRulerZeroMax before anything derives from them.
  view.Rulers.DerivedTop = std::clamp(horizontal, 0, kRulerZeroMax);
  view.Rulers.DerivedLeft = std::clamp(vertical, 0, kRulerZeroMax);
  const auto base = [&](int derived) {
    return ToInt(
        Round(Fraction{std::int64_t{derived} * units.unitsPerInch(), std::max(view.DrawingArea, 1)}));
  };
  view.Rulers.BaseTop = base(view.Rulers.DerivedTop);
  view.Rulers.BaseLeft = base(view.Rulers.DerivedLeft);
}

}  // namespace plandera
