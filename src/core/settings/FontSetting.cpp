/*
 * Converts font settings between their one-line text form and FontSetting. The text is split at
 * commas, the colour is looked up by name in kColourNames or read as an integer, and the style
 * letters are taken from the rest. FormatFontSetting writes the same form, so its output parses
 * back to an equal font. ResolveSystemColour turns a stored colour, system ones included, into a
 * plain colour value.
 */
#include "core/settings/FontSetting.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/settings/IniNumber.h"

namespace plandera {
namespace {

struct NamedColour {
  const char* name;
  std::uint32_t value;
};

// High byte that marks a system colour; its low byte indexes kSystemColourValues.
constexpr std::uint32_t kSystemColour = 0xFF000000u;

// The platform's colour names, in its own order: the first name of a value is
// the one written.
constexpr std::array<NamedColour, 54> kColourNames{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", kSystemColour | 10},
    {"clActiveCaption", kSystemColour | 2},
    {"clAppWorkSpace", kSystemColour | 12},
    {"clBackground", kSystemColour | 1},
    {"clBtnFace", kSystemColour | 15},
    {"clBtnHighlight", kSystemColour | 20},
    {"clBtnShadow", kSystemColour | 16},
    {"clBtnText", kSystemColour | 18},
    {"clCaptionText", kSystemColour | 9},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", kSystemColour | 27},
    {"clGradientInactiveCaption", kSystemColour | 28},
    {"clGrayText", kSystemColour | 17},
    {"clHighlight", kSystemColour | 13},
    {"clHighlightText", kSystemColour | 14},
    {"clHotLight", kSystemColour | 26},
    {"clInactiveBorder", kSystemColour | 11},
    {"clInactiveCaption", kSystemColour | 3},
    {"clInactiveCaptionText", kSystemColour | 19},
    {"clInfoBk", kSystemColour | 24},
    {"clInfoText", kSystemColour | 23},
    {"clMenu", kSystemColour | 4},
    {"clMenuBar", kSystemColour | 30},
    {"clMenuHighlight", kSystemColour | 29},
    {"clMenuText", kSystemColour | 7},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", kSystemColour | 0},
    {"cl3DDkShadow", kSystemColour | 21},
    {"cl3DLight", kSystemColour | 22},
    {"clWindow", kSystemColour | 5},
    {"clWindowFrame", kSystemColour | 6},
    {"clWindowText", kSystemColour | 8},
    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
}};

// The default desktop scheme's values of the system colours, by index.
constexpr std::array<std::uint32_t, 31> kSystemColourValues{
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xFF9933, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0};

// Equal only when both have the same length and match letter by letter without regard to case, so
// "clNav" does not match "clNavy".
bool SameTextIgnoringCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return i == a.size() && b[i] == '\0';
}

std::string Trimmed(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) {
    return {};
  }
  std::size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

// Always yields at least one field, and empty fields are kept: "a,,b" gives "a", "" and "b", while
// "" gives one empty field.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) {
      fields.push_back(text.substr(start));
      return fields;
    }
    fields.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

}  // namespace

std::optional<std::int32_t> ParseColourName(const std::string& text) {
  std::string name = Trimmed(text);
  // Names are tried first; a text that names no colour falls back to an integer, so "$FF000005"
  // gives the same value as "clWindow".
  for (const auto& entry : kColourNames) {
    if (SameTextIgnoringCase(name, entry.name)) {
      return static_cast<std::int32_t>(entry.value);
    }
  }
  return ParseIniInteger(name);
}

std::string FormatColourName(std::int32_t colour) {
  // The first entry with the value wins, so 0xC0C0C0 is written "clSilver", never "clLtGray".
  for (const auto& entry : kColourNames) {
    if (static_cast<std::int32_t>(entry.value) == colour) {
      return entry.name;
    }
  }
  char buffer[16];
  // The unsigned cast keeps the bit pattern, so -1 is written "$FFFFFFFF".
  std::snprintf(buffer, sizeof buffer, "$%08X", static_cast<unsigned>(static_cast<std::uint32_t>(colour)));
  return buffer;
}

std::int32_t ResolveSystemColour(std::int32_t colour) {
  auto pattern = static_cast<std::uint32_t>(colour);
  // e.g. clBtnFace, 0xFF00000F, gives index 15; an index past the table's 31 entries gives 0.
  if ((pattern & 0xFF000000u) == kSystemColour) {
    std::uint32_t index = pattern & 0xFFu;
    return index < kSystemColourValues.size() ? static_cast<std::int32_t>(kSystemColourValues[index]) : 0;
  }
  // Any other nonzero high byte, such as that of clNone or clDefault, resolves to 0.
  if ((pattern & 0xFF000000u) != 0) {
    return 0;
  }
  return colour;
}

std::optional<FontSetting> ParseFontSetting(const std::string& text) {
  std::vector<std::string> fields = SplitAtCommas(text);
  // Fewer than four fields means fewer than three commas; the face itself can therefore hold no
  // comma.
  if (fields.size() < 4) {
    return std::nullopt;
  }
  FontSetting font;
  font.Name = Trimmed(fields[0]);
  if (font.Name.empty()) {
    return std::nullopt;
  }
  auto colour = ParseColourName(fields[1]);
  auto size = ParseIniInteger(fields[2]);
  // Zero and sizes beyond kMaxFontSize in either direction are refused; a negative size within
  // range is kept.
  if (!colour || !size || *size == 0 || std::abs(*size) > kMaxFontSize) {
    return std::nullopt;
  }
  font.Color = *colour;
  font.Size = *size;
  // Whatever follows the third comma holds the style letters.
  std::string styles = text.substr(fields[0].size() + fields[1].size() + fields[2].size() + 3);
  // The styles offset adds the untrimmed lengths of the first three fields and their three commas:
  // "Arial,clNavy,10,b" gives 5 + 6 + 2 + 3 = 16, leaving "b". Any later commas stay in the style
  // text.
  for (char c : styles) {
    // Letters are matched without case and unknown characters are skipped, so "BI" and "b-i" both
    // set bold and italic.
    switch (std::tolower(static_cast<unsigned char>(c))) {
      case 'b':
        font.Bold = true;
        break;
      case 'i':
        font.Italic = true;
        break;
      case 'u':
        font.Underline = true;
        break;
      case 's':
        font.StrikeOut = true;
        break;
      default:
        break;
    }
  }
  return font;
}

std::string FormatFontSetting(const FontSetting& font) {
  // The trailing comma is written even without styles, so the text always has the four fields the
  // parser needs.
  std::string text = font.Name + "," + FormatColourName(font.Color) + "," + std::to_string(font.Size) + ",";
  if (font.Bold) {
    text += 'b';
  }
  if (font.Italic) {
    text += 'i';
  }
  if (font.Underline) {
    text += 'u';
  }
  if (font.StrikeOut) {
    text += 's';
  }
  return text;
}

}  // namespace plandera
