/*
 * Implements the text dialog's case changes. Each one encodes UTF-8 to Windows-1252, maps every
 * byte and decodes back, so each mapping works on single bytes. Upper case uses its own table and
 * lower case the shared case folding. Mixed case combines both with a letter-or-digit test.
 */
#include "core/elements/TextCase.h"

#include "core/model/Windows1252.h"

namespace plandera {
namespace {

// Windows-1252 letters outside ASCII pair their cases at a distance of 0x20
// (à…þ and À…Þ, but not ÷ and ×), and three pairs sit apart.
unsigned char Upper(unsigned char c) {
  if (c >= 'a' && c <= 'z') {
    return static_cast<unsigned char>(c - 0x20);
  }
  // 0xF7 (÷) is excluded from the range; 0xFF has its partner outside this range and is handled in
  // the switch.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
    return static_cast<unsigned char>(c - 0x20);
  }
  switch (c) {
    case 0x9A:
      return 0x8A;  // š
    case 0x9C:
      return 0x8C;  // œ
    case 0x9E:
      return 0x8E;  // ž
    case 0xFF:
      return 0x9F;  // ÿ
    default:
      return c;
  }
}

unsigned char Lower(unsigned char c) {
  return FoldCaseWindows1252(c);
}

bool IsLetterOrDigit(unsigned char c) {
  // A byte counts as a letter when either mapping changes it; 0xDF, 0xAA and 0xBA are listed
  // because no mapping changes them.
  return (c >= '0' && c <= '9') || Upper(c) != c || Lower(c) != c || c == 0xDF || c == 0xAA || c == 0xBA;
}

template <typename Fn>
std::string Map(const std::string& utf8, Fn fn) {
  std::string bytes = EncodeWindows1252(utf8);
  fn(bytes);
  return DecodeWindows1252(bytes);
}

}  // namespace

std::string UpperCaseText(const std::string& utf8) {
  return Map(utf8, [](std::string& b) {
    for (char& c : b) {
      c = static_cast<char>(Upper(static_cast<unsigned char>(c)));
    }
  });
}

std::string LowerCaseText(const std::string& utf8) {
  return Map(utf8, [](std::string& b) {
    for (char& c : b) {
      c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
    }
  });
}

std::string MixedCaseText(const std::string& utf8) {
  return Map(utf8, [](std::string& b) {
    bool inRun = false;
    for (char& c : b) {
      const auto u = static_cast<unsigned char>(c);
      // The first byte of each run goes up and later ones go down. inRun is set from the original
      // byte, so an apostrophe ends a run: "o'neil" gives "O'Neil".
      c = static_cast<char>(inRun ? Lower(u) : Upper(u));
      inRun = IsLetterOrDigit(u);
    }
  });
}

}  // namespace plandera
