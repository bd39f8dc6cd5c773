#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plandera {

// A font kept in the settings file as one text: face, colour, size and style
// letters ("Arial,clNavy,10,b"). Colours are 0x00BBGGRR values; a platform
// system colour keeps its high byte (0xFF0000nn) as the colour names define it.
struct FontSetting {
  std::string Name = "Arial";
  std::int32_t Color = 0x800000;  // navy
  int Size = 10;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;

  friend bool operator==(const FontSetting&, const FontSetting&) = default;
};

// The largest point size a font text may hold; larger sizes are refused.
inline constexpr int kMaxFontSize = 1000;

// Reads a font text. std::nullopt when a comma is missing, the face is empty or
// the colour or the size cannot be parsed; the caller then keeps its font.
std::optional<FontSetting> ParseFontSetting(const std::string& text);

// Writes a font the way ParseFontSetting reads it: named colours by name,
// others as "$00BBGGRR", styles as the letters "b", "i", "u", "s".
std::string FormatFontSetting(const FontSetting& font);

// A colour in the platform's colour-name form: "clNavy", "$00CC0000", or a
// decimal or "0x" hexadecimal number. std::nullopt when it is none of these.
std::optional<std::int32_t> ParseColourName(const std::string& text);

// The colour's name when it has one ("clNavy"), else "$00BBGGRR".
std::string FormatColourName(std::int32_t colour);

// The 0x00BBGGRR value a colour stands for: system colours take the usual
// values of the default desktop scheme, "none" and "default" give black.
std::int32_t ResolveSystemColour(std::int32_t colour);

}  // namespace plandera
