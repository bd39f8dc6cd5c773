#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/model/Windows1252.h"

namespace plandera {

#pragma pack(push, 1)

// A length-prefixed 8-bit string of fixed capacity, as plan records store their
// text fields: one length byte, then Capacity bytes of Windows-1252 text.
// A length byte above the capacity (possible in a damaged file) reads as the
// capacity; longer values are cut when assigned, never refused. Assigning
// leaves the bytes after the new length as they were.
template <int Capacity>
struct TShortString {
  static_assert(Capacity > 0 && Capacity < 256);

  uint8_t Len;
  char Chars[Capacity];

  static constexpr int kCapacity = Capacity;

  // Number of characters in use, never above the capacity.
  int Length() const { return std::min<int>(Len, Capacity); }

  // The stored Windows-1252 bytes, without copying them.
  std::string_view View() const { return std::string_view(Chars, static_cast<size_t>(Length())); }

  // The stored Windows-1252 bytes.
  std::string Bytes() const { return std::string(Chars, static_cast<size_t>(Length())); }

  // Stores Windows-1252 bytes, cut to the capacity.
  void SetBytes(std::string_view bytes) {
    size_t n = std::min<size_t>(bytes.size(), Capacity);
    if (n > 0) {
      std::memcpy(Chars, bytes.data(), n);
    }
    Len = static_cast<uint8_t>(n);
  }

  // The text decoded to UTF-8.
  std::string Text() const { return DecodeWindows1252(Bytes()); }

  // Stores UTF-8 text as Windows-1252 ("?" for characters it cannot hold), cut to the capacity.
  void SetText(std::string_view utf8) { SetBytes(EncodeWindows1252(utf8)); }
};

#pragma pack(pop)

// A Windows-1252 byte string cut to a field capacity.
inline std::string CutToCapacity(std::string_view bytes, int capacity) {
  return std::string(bytes.substr(0, std::min<size_t>(bytes.size(), static_cast<size_t>(capacity))));
}

}  // namespace plandera
