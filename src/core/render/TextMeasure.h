#pragma once

#include <string>

#include "core/render/SurfaceFont.h"

namespace plandera {

// Measures texts in a font. Surfaces without fonts of their own (the recording
// surface) borrow one; the Qt level supplies the real one at 96 pixels per inch.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int Width(const SurfaceFont& font, const std::string& text) const = 0;
  virtual int Height(const SurfaceFont& font, const std::string& text) const = 0;
  virtual bool IsTrueType(const SurfaceFont& font) const = 0;
  // How far the font reaches below its base line (pixels); a fifth of the height when unknown.
  virtual int Descent(const SurfaceFont& font) const { return font.height / 5; }
};

// A stand-in when no real fonts are at hand: every character is half the
// font height wide and a line is the font height tall.
class ApproximateTextMeasure final : public TextMeasure {
 public:
  int Width(const SurfaceFont& font, const std::string& text) const override;
  int Height(const SurfaceFont& font, const std::string& text) const override;
  bool IsTrueType(const SurfaceFont& font) const override;
};

}  // namespace plandera
