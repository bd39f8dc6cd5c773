/*
 * Converts 0x00BBGGRR colours to and from "#RRGGBB" text, and picks black or white caption text by
 * brightness.
 */
#include "core/settings/Colour.h"

#include <cstdio>

namespace plandera {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

}  // namespace

std::int32_t ReadableTextColour(std::int32_t colour) {
  // Example: 0xCCCCCC sums to 612 and takes black; pure red sums to 255 and takes white.
  return RedOf(colour) + GreenOf(colour) + BlueOf(colour) >= 440 ? kBlack : kWhite;
}

std::optional<std::int32_t> ParseColourText(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') {
    return std::nullopt;
  }
  int parts[3];
  for (int i = 0; i < 3; ++i) {
    int high = HexValue(text[1 + 2 * i]);
    int low = HexValue(text[2 + 2 * i]);
    if (high < 0 || low < 0) {
      return std::nullopt;
    }
    parts[i] = high * 16 + low;
  }
  // Example: "#FF8000" gives the parts 255, 128 and 0 and the value 0x0080FF, with red in the low
  // byte.
  return MakeColour(parts[0], parts[1], parts[2]);
}

std::string ColourText(std::int32_t colour) {
  // Eight bytes hold the seven characters and the terminating zero.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return buffer;
}

}  // namespace plandera
