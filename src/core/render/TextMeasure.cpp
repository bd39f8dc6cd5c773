/*
 * Approximates text size without real fonts, treating each UTF-8 code point as a character half
 * the font height wide.
 */
#include "core/render/TextMeasure.h"

namespace plandera {

int ApproximateTextMeasure::Width(const SurfaceFont& font, const std::string& text) const {
  long long characters = 0;
  for (const char c : text) {
    // Continuation bytes (10xxxxxx) are skipped, so a two-byte character counts once.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {  // count UTF-8 code points
      ++characters;
    }
  }
  // Example: height 11 gives (11 + 1) / 2 = 6 pixels per character, so "abc" is 18 wide; the
  // product is capped to fit an int.
  const long long width = characters * ((font.height + 1) / 2);
  return width > 1'000'000'000 ? 1'000'000'000 : static_cast<int>(width);
}

int ApproximateTextMeasure::Height(const SurfaceFont& font, const std::string& /*text*/) const {
  return font.height;
}

bool ApproximateTextMeasure::IsTrueType(const SurfaceFont& /*font*/) const {
  return true;
}

}  // namespace plandera
