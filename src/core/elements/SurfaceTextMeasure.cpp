#include "core/elements/SurfaceTextMeasure.h"

namespace plandera {

TTextSize SurfaceTextMeasure::Measure(const std::string& utf8Text, int pointSize) const {
  const SurfaceFont saved = surface_.Font();
  surface_.SetFontSize(pointSize);
  TTextSize size{surface_.TextWidth(utf8Text), surface_.TextHeight(utf8Text)};
  surface_.SetFont(saved);
  return size;
}

}  // namespace plandera
