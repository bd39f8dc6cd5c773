/*
 * Keeps a raster as one row-major vector. Requests with a zero size or too many pixels become a 0
 * x 0 picture, and pixel access outside the picture is ignored instead of failing.
 */
#include "core/render/Picture.h"

#include <algorithm>

namespace plandera {

Picture::Picture(int width, int height, ColorRef fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // For example, 10000 x 10000 is 100,000,000 pixels, which is above 2^26 (67,108,864), so the
  // picture stays empty.
  if (width_ == 0 || height_ == 0 || static_cast<long long>(width_) * height_ > kMaxPixels) {
    width_ = height_ = 0;
  }
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
}

ColorRef Picture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return kWhite;
  }
  // Row y starts at y × width, counted from the top.
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void Picture::SetPixel(int x, int y, ColorRef color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return;
  }
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
      color;
}

}  // namespace plandera
