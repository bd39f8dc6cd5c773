/*
 * Converts text between Windows-1252 bytes and UTF-8, and compares byte strings without case.
 * Decoding maps each byte straight to a code point, using kHighTable for 0x80 … 0x9F, and
 * AppendUtf8 writes it out. Encoding walks the UTF-8 with NextCodePoint and asks ByteOf for each
 * code point's byte. Case folding works byte by byte and underlies both comparisons.
 */
#include "core/model/Windows1252.h"

#include <array>
#include <cstdint>

namespace plandera {
namespace {

// Code points of the bytes 0x80 … 0x9F; undefined bytes map to themselves.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one, two or three bytes, so it covers code points below 0x10000 only. For example, 0xE9
// becomes 0xC3 0xA9, that is 0xC0 | 3 and then 0x80 | 0x29.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Reads one code point at pos; answers -1 for a malformed sequence (pos then
// moves by one byte).
int64_t NextCodePoint(std::string_view s, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int extra = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  // The lead byte gives the number of continuation bytes, its payload bits and the smallest code
  // point that length may encode.
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return -1;
  }
  // Rejects a sequence whose continuation bytes would run past the end of the string.
  if (pos + extra >= s.size()) {
    ++pos;
    return -1;
  }
  for (int i = 1; i <= extra; ++i) {
    unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return -1;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms fail the minimum check: C0 80 assembles to 0, which is below 0x80, so it is
  // malformed.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    // Moving by one byte on every error means each bad byte yields one result, so
    // EncodeWindows1252 emits one "?" per such byte and resumes at the next.
    ++pos;
    return -1;
  }
  pos += extra + 1;
  return cp;
}

// The Windows-1252 byte of a code point, or -1.
int ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    return static_cast<int>(cp);
  }
  // Code points 0x80 … 0x9F and those above 0xFF are found only by searching the 32-entry table;
  // the entry's position gives the byte.
  for (size_t i = 0; i < kHighTable.size(); ++i) {
    if (kHighTable[i] == cp) {
      return static_cast<int>(0x80 + i);
    }
  }
  return -1;
}

}  // namespace

std::string DecodeWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHighTable[b - 0x80] : char32_t{b});
  }
  return out;
}

std::string EncodeWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) {
    int64_t cp = NextCodePoint(utf8, pos);
    int b = cp < 0 ? -1 : ByteOf(static_cast<char32_t>(cp));
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

bool TryEncodeWindows1252(std::string_view utf8, std::string& bytes) {
  std::string out;
  size_t pos = 0;
  while (pos < utf8.size()) {
    int64_t cp = NextCodePoint(utf8, pos);
    int b = cp < 0 ? -1 : ByteOf(static_cast<char32_t>(cp));
    // Answers false at the first character without a byte; bytes is assigned only on success, so
    // it keeps its old value on failure.
    if (b < 0) {
      return false;
    }
    out.push_back(static_cast<char>(b));
  }
  bytes = std::move(out);
  return true;
}

bool IsValidUtf8(std::string_view bytes) {
  size_t pos = 0;
  while (pos < bytes.size()) {
    if (NextCodePoint(bytes, pos) < 0) {
      return false;
    }
  }
  return true;
}

unsigned char FoldCaseWindows1252(unsigned char byte) {
  if (byte >= 'A' && byte <= 'Z') {
    return static_cast<unsigned char>(byte + 32);
  }
  // Covers 0xC0 … 0xDE except 0xD7; 0xDF and every higher byte fall through to the switch and come
  // back unchanged.
  if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) {
    return static_cast<unsigned char>(byte + 32);
  }
  switch (byte) {
    case 0x8A:  // Š
    case 0x8C:  // Œ
    case 0x8E:  // Ž
      return static_cast<unsigned char>(byte + 0x10);
    case 0x9F:  // Ÿ
      return 0xFF;
    default:
      return byte;
  }
}

bool SameTextWindows1252(std::string_view a, std::string_view b) {
  return CompareTextWindows1252(a, b) == 0;
}

int CompareTextWindows1252(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = FoldCaseWindows1252(static_cast<unsigned char>(a[i]));
    unsigned char y = FoldCaseWindows1252(static_cast<unsigned char>(b[i]));
    if (x != y) {
      return x < y ? -1 : 1;
    }
  }
  // When the folded prefixes are equal, the shorter string sorts first; for example, "ab" against
  // "ABC" gives -1.
  if (a.size() == b.size()) {
    return 0;
  }
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace plandera
