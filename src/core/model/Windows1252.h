#pragma once

#include <string>
#include <string_view>

namespace plandera {

// Text fields of plan records hold 8-bit Windows-1252 bytes; the rest of the
// program speaks UTF-8. These two helpers convert between them.

// Every byte decodes to one character; the five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 … U+009D so that they
// survive a round trip.
std::string DecodeWindows1252(std::string_view bytes);

// A character Windows-1252 cannot hold (and a malformed UTF-8 sequence)
// becomes "?".
std::string EncodeWindows1252(std::string_view utf8);

// The bytes when every character of utf8 has a Windows-1252 byte, else nothing.
bool TryEncodeWindows1252(std::string_view utf8, std::string& bytes);

// Whether bytes form well-formed UTF-8 (shortest forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

// Case folding of one Windows-1252 byte (ASCII and the accented letters), used
// wherever names are compared without regard to case.
unsigned char FoldCaseWindows1252(unsigned char byte);

// Equality of two Windows-1252 byte strings without regard to case.
bool SameTextWindows1252(std::string_view a, std::string_view b);

// Three-way order of two Windows-1252 byte strings without regard to case.
int CompareTextWindows1252(std::string_view a, std::string_view b);

}  // namespace plandera
