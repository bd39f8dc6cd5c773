#pragma once

#include <cstdint>
#include <functional>

#include "core/elements/ElementBuilder.h"

namespace plandera {

// The [WINDOW SETTINGS] new windows are built with, and the setting unit of the mode.
struct TWindowSpec {
  int OutlineType = 3;           // 0 thin solid, 1 dotted, 2 thick, 3 the current pen
  int32_t OutlineColor = 32768;  // "Window Outline Color"
  int Thickness = 2;             // half-width in setting units, 1 … 6
  int32_t UnitsPerInch = 32;
};

// Fills the window fields of a record whose BegPt and EndPt (the two edges) are set, at the
// given zoom: the corners are computed in bitmap pixels and multiplied back (pts[0 … 3] at
// half-width w = round(unitsPerInch ÷ zoom × thickness), pts[4 … 7] at 5·w), numpts 8, the
// outline colour, and the pen of the outline type.
void SetWindowFields(TPlnRec& rec, const TWindowSpec& spec, int32_t zoom);

// The window (13): SetWindowFields with the current settings.
class TWindowBuilder final : public TElementBuilder {
 public:
  explicit TWindowBuilder(std::function<TWindowSpec()> spec) : spec_(std::move(spec)) {}
  void Build(TPlnRec& rec, const TBuildInput& input) const override;

 private:
  std::function<TWindowSpec()> spec_;
};

}  // namespace plandera
