#pragma once

#include <cstdint>
#include <vector>

#include "core/render/ColorRef.h"

namespace plandera {

// A plain raster picture: width x height pixels, row by row from the top,
// each pixel a ColorRef (0x00BBGGRR). Pictures of elements, copied surface
// areas and export bitmaps travel between the core and the surfaces in this form.
class Picture {
 public:
  // The largest picture held (256 MB of pixels); larger requests give an empty picture.
  static constexpr long long kMaxPixels = 1LL << 26;

  Picture() = default;
  // A picture filled with one colour; negative sizes count as 0.
  Picture(int width, int height, ColorRef fill = kWhite);

  int width() const { return width_; }
  int height() const { return height_; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }

  // Pixel access; reading outside the picture answers white, writing outside does nothing.
  ColorRef Pixel(int x, int y) const;
  void SetPixel(int x, int y, ColorRef color);

  const std::vector<ColorRef>& pixels() const { return pixels_; }
  std::vector<ColorRef>& pixels() { return pixels_; }

  friend bool operator==(const Picture&, const Picture&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<ColorRef> pixels_;
};

}  // namespace plandera
