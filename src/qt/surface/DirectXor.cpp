#include "qt/surface/DirectXor.h"

#include <algorithm>
#include <cstring>

namespace plandera {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// 0x00BBGGRR as the bitmap's 0xAARRGGBB, its alpha set: the painter keeps the bitmap opaque.
template <typename T>
T XorWord(T screen, T colour) {
  const T rgb = ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
  return (screen ^ rgb) | kOpaque;
}

// Four pixels at a time in one vector register (GCC and Clang vector extensions): a ghost as
// large as the bitmap is xored twice per step of the pointer.
using FourPixels = std::uint32_t __attribute__((vector_size(16)));

void XorRow(std::uint32_t* to, const ColorRef* from, long long count) {
  long long i = 0;
  for (; i + 4 <= count; i += 4) {
    FourPixels screen;
    FourPixels colour;
    std::memcpy(&screen, to + i, sizeof screen);
    std::memcpy(&colour, from + i, sizeof colour);
    screen = XorWord(screen, colour);
    std::memcpy(to + i, &screen, sizeof screen);
  }
  for (; i < count; ++i) {
    to[i] = XorWord(to[i], from[i]);
  }
}

}  // namespace

void XorPictureInto(std::uint32_t* bits, int wordsPerLine, int width, int height, const Picture& picture,
                    long long left, long long top) {
  const long long x0 = std::max(0LL, left);
  const long long x1 = std::min<long long>(width, left + picture.width());
  const long long y0 = std::max(0LL, top);
  const long long y1 = std::min<long long>(height, top + picture.height());
  if (x0 >= x1 || y0 >= y1) {
    return;
  }
  const ColorRef* source = picture.pixels().data();
  for (long long y = y0; y < y1; ++y) {
    XorRow(bits + y * wordsPerLine + x0, source + (y - top) * picture.width() + (x0 - left), x1 - x0);
  }
}

}  // namespace plandera
