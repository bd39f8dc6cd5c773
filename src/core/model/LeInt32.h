#pragma once

#include <cstdint>
#include <cstring>

namespace plandera {

// A signed 32-bit little-endian field of a plan record. Record fields lie at
// odd offsets (BegPt.X at 1), so they are kept as four bytes with alignment 1:
// a reference to one is always valid, and reading or writing it goes through
// memcpy. It converts to and from int32_t implicitly, so fields read and assign
// like plain integers.
struct TLeInt32 {
  TLeInt32() = default;
  TLeInt32(int32_t value) { std::memcpy(bytes, &value, 4); }  // NOLINT(google-explicit-constructor)

  operator int32_t() const {  // NOLINT(google-explicit-constructor)
    int32_t value;
    std::memcpy(&value, bytes, 4);
    return value;
  }
  TLeInt32& operator=(int32_t value) {
    std::memcpy(bytes, &value, 4);
    return *this;
  }
  TLeInt32& operator+=(int32_t value) { return *this = static_cast<int32_t>(*this + value); }
  TLeInt32& operator-=(int32_t value) { return *this = static_cast<int32_t>(*this - value); }
  int32_t value() const { return *this; }

  uint8_t bytes[4];
};

static_assert(sizeof(TLeInt32) == 4 && alignof(TLeInt32) == 1);

}  // namespace plandera
