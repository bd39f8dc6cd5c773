// Writes the fill-code pattern bitmaps "1.BMP" … "39.BMP" (8 x 8, one bit per
// pixel) into the folder given on the command line. Run by the build; the
// program compiles the files in.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "FillPatternRows.h"

namespace {

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

// A bottom-up one-bit BMP: palette entry 0 white paper, entry 1 black ink.
std::vector<std::uint8_t> MonoBmp(const std::array<std::string_view, 8>& rows) {
  constexpr std::uint32_t kPixelOffset = 14 + 40 + 8;
  constexpr std::uint32_t kStride = 4;
  std::vector<std::uint8_t> out = {'B', 'M'};
  PutLe(out, kPixelOffset + 8 * kStride, 4);
  PutLe(out, 0, 4);
  PutLe(out, kPixelOffset, 4);
  PutLe(out, 40, 4);  // info header size
  PutLe(out, 8, 4);   // width
  PutLe(out, 8, 4);   // height, bottom-up
  PutLe(out, 1, 2);   // planes
  PutLe(out, 1, 2);   // bits per pixel
  PutLe(out, 0, 4);   // no compression
  PutLe(out, 8 * kStride, 4);
  PutLe(out, 2835, 4);  // 72 dpi
  PutLe(out, 2835, 4);
  PutLe(out, 2, 4);  // colours used
  PutLe(out, 2, 4);
  PutLe(out, 0x00FFFFFF, 4);  // paper
  PutLe(out, 0x00000000, 4);  // ink
  for (int y = 7; y >= 0; --y) {
    std::uint8_t bits = 0;
    for (int x = 0; x < 8; ++x) {
      if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') {
        bits = static_cast<std::uint8_t>(bits | (0x80 >> x));
      }
    }
    PutLe(out, bits, 1);
    PutLe(out, 0, 3);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  int number = 1;
  for (const auto& pattern : plandera::patterns::kFillPatternRows) {
    const std::vector<std::uint8_t> bytes = MonoBmp(pattern.rows);
    const std::string path = folder + "/" + std::to_string(number) + ".BMP";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    ++number;
  }
  return 0;
}
