#pragma once

#include <QFont>
#include <QFontMetrics>
#include <string>
#include <unordered_map>

#include "core/render/TextMeasure.h"

namespace plandera {

// The Qt font for a surface font: the face name as stored (fontconfig resolves
// "Arial" to a metric-compatible face), the pixel height, the style flags, and
// no antialiasing, so pictures compare pixel for pixel.
QFont ToQFont(const SurfaceFont& font);

// Real text metrics for surfaces without fonts of their own (the recording
// surface), measured at 96 pixels per inch like the screen bitmap.
//
// Fonts and widths once measured are kept: a DXF export measures the same labels in the same
// few fonts over and over, and every measurement made afresh resolves the font through the font
// database and shapes the text. One measure serves one thread.
class QtTextMeasure final : public TextMeasure {
 public:
  int Width(const SurfaceFont& font, const std::string& text) const override;
  int Height(const SurfaceFont& font, const std::string& text) const override;
  bool IsTrueType(const SurfaceFont& font) const override;
  int Descent(const SurfaceFont& font) const override;

 private:
  // The metrics of the font's face, size and style (its colour and turn change no measure).
  const QFontMetrics& MetricsOf(const SurfaceFont& font) const;

  mutable std::unordered_map<std::string, QFontMetrics> metrics_;
  mutable std::unordered_map<std::string, int> widths_;
};

// Whether a Qt font resolves to an outline (TrueType or OpenType) face.
bool IsOutlineFont(const QFont& font);

}  // namespace plandera
