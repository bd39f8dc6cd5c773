/*
 * Measures text on a shared drawing surface by temporarily changing its font. The saved font is
 * restored afterwards, so callers see the surface unchanged.
 */
#include "core/elements/SurfaceTextMeasure.h"

namespace plandera {

TTextSize SurfaceTextMeasure::Measure(const std::string& utf8Text, int pointSize) const {
  const SurfaceFont saved = surface_.Font();
  surface_.SetFontSize(pointSize);
  TTextSize size{surface_.TextWidth(utf8Text), surface_.TextHeight(utf8Text)};
  surface_.SetFont(saved);
  return size;
}

TTextSize SurfaceTextMeasure::MeasureInFont(const std::string& utf8Text, const TFontRec& font) const {
  const SurfaceFont saved = surface_.Font();
  // An empty name keeps the surface's current face; size and style are still applied, and
  // underline is always off.
  if (font.Name.Length() > 0) {
    surface_.SetFontName(font.Name.Text());
  }
  surface_.SetFontSize(font.Size);
  surface_.SetFontStyle(font.FontBold != 0, font.FontItalic != 0, false, font.FontStrikeout != 0);
  TTextSize size{surface_.TextWidth(utf8Text), surface_.TextHeight(utf8Text)};
  surface_.SetFont(saved);
  return size;
}

}  // namespace plandera
