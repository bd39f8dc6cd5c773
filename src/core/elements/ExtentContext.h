#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/elements/Box.h"
#include "core/model/PlnRec.h"

namespace plandera {

// Width and height of a text in pixels.
struct TTextSize {
  int width = 0;
  int height = 0;
};

// Measures a text the way the main window's canvas draws it, after setting
// that canvas's font size (its other font settings stay as they are).
class TextBoxMeasure {
 public:
  virtual ~TextBoxMeasure() = default;
  virtual TTextSize Measure(const std::string& utf8Text, int pointSize) const = 0;
  // The text in a record's whole font: face (an empty face keeps the canvas's), size, bold,
  // italic and strike-out. Measures that know only sizes answer Measure.
  virtual TTextSize MeasureInFont(const std::string& utf8Text, const TFontRec& font) const {
    return Measure(utf8Text, font.Size);
  }
};

// What element boxes depend on besides the record.
struct ExtentContext {
  int32_t zoom = 1;
  int32_t unitsPerInch = 32;
  bool textsScaleWithPlan = false;  // texts keep their size in plan units when zooming
  bool printing = false;
  // The canvas measuring texts; without one a text's box is its stored BegPt–EndPt.
  const TextBoxMeasure* textMeasure = nullptr;
  // The box of a figure element, once figures are loaded; without it figures add nothing.
  std::function<std::optional<TBox>(const TPlnRec&)> figureBox;
};

}  // namespace plandera
