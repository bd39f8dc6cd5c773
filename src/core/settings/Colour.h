#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plandera {

// Colours are 0x00BBGGRR values throughout the program.
inline constexpr std::int32_t kBlack = 0x000000;
inline constexpr std::int32_t kWhite = 0xFFFFFF;

// Black (0) for captions on a light colour, white (0xFFFFFF) on a dark one:
// black when red + green + blue, each 0..255, is at least 440.
std::int32_t ReadableTextColour(std::int32_t colour);

// A colour text "#rrggbb" (upper or lower case) as a 0x00BBGGRR value;
// std::nullopt when the text is not "#" and six hexadecimal digits.
std::optional<std::int32_t> ParseColourText(const std::string& text);

// A 0x00BBGGRR value as the upper-case colour text "#RRGGBB".
std::string ColourText(std::int32_t colour);

// The red, green and blue parts of a 0x00BBGGRR value.
inline int RedOf(std::int32_t colour) {
  return colour & 0xFF;
}
inline int GreenOf(std::int32_t colour) {
  return (colour >> 8) & 0xFF;
}
inline int BlueOf(std::int32_t colour) {
  return (colour >> 16) & 0xFF;
}
inline std::int32_t MakeColour(int red, int green, int blue) {
  return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

}  // namespace plandera
