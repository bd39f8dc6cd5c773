#pragma once

#include "core/elements/ExtentContext.h"
#include "core/render/Surface.h"

namespace plandera {

// Measures texts for element boxes on a drawing surface (the main window's
// canvas): sets the surface's font size, leaves its other font settings, and
// puts the font back afterwards.
class SurfaceTextMeasure final : public TextBoxMeasure {
 public:
  explicit SurfaceTextMeasure(TSurface& surface) : surface_(surface) {}
  TTextSize Measure(const std::string& utf8Text, int pointSize) const override;
  TTextSize MeasureInFont(const std::string& utf8Text, const TFontRec& font) const override;

 private:
  TSurface& surface_;
};

}  // namespace plandera
