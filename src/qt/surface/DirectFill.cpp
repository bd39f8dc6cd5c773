#include "qt/surface/DirectFill.h"

#include <algorithm>

namespace plandera {
namespace {

constexpr long long kOne = 1 << 16;
constexpr long long kHalf = kOne / 2;

}  // namespace

DirectFill::DirectFill(std::uint32_t* bits, int wordsPerLine, int width, int height)
    : bits_(bits), wordsPerLine_(wordsPerLine), width_(width), height_(height) {}

bool DirectFill::Polygon(const FillTile& tile, PixelPoint shift, std::span<const PixelPoint> points) {
  if (bits_ == nullptr || width_ <= 0 || height_ <= 0) {
    return false;
  }
  const long long maxX = width_ - 1;
  const long long reach = 1LL << 15;  // keeps the 16.16 products of far rows in range
  for (const PixelPoint& p : points) {
    const long long x = static_cast<long long>(p.x) + shift.x;
    const long long y = static_cast<long long>(p.y) + shift.y;
    if (x < 0 || x > maxX || y < -reach || y > reach) {
      return false;
    }
  }
  if (points.size() < 3) {
    return true;  // nothing to fill: an area needs three corners
  }
  edges_.clear();
  int firstRow = height_;
  int lastRow = -1;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PixelPoint a = points[i];
    const PixelPoint b = points[i + 1 < points.size() ? i + 1 : 0];
    long long ax = static_cast<long long>(a.x) + shift.x, ay = static_cast<long long>(a.y) + shift.y;
    long long bx = static_cast<long long>(b.x) + shift.x, by = static_cast<long long>(b.y) + shift.y;
    if (ay > by) {
      std::swap(ax, bx);
      std::swap(ay, by);
    }
    // Rows whose centres lie between the ends: ay .. by - 1.
    const long long top = std::max<long long>(ay, 0);
    const long long bottom = std::min<long long>(by - 1, height_ - 1);
    if (top > bottom) {
      continue;
    }
    Edge edge;
    edge.top = static_cast<int>(top);
    edge.bottom = static_cast<int>(bottom);
    const long long startX = kHalf + ax * kOne;
    if (ax == bx) {
      edge.x = startX;
    } else {
      // The slope is worked out in floating point and truncated to 16.16, as the painter does;
      // the start row's crossing comes from it, not from the exact line.
      const double slope = static_cast<double>(bx - ax) / static_cast<double>(by - ay);
      edge.slope = static_cast<long long>(slope * static_cast<double>(kOne));
      edge.x = startX + ((edge.slope * (top * kOne + kHalf - ay * kOne)) >> 16);
    }
    edges_.push_back(edge);
    firstRow = std::min(firstRow, edge.top);
    lastRow = std::max(lastRow, edge.bottom);
  }
  // Edges in order of their first row, so that each row looks only at those begun.
  std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
  std::size_t begun = 0;
  for (int y = firstRow; y <= lastRow; ++y) {
    while (begun < edges_.size() && edges_[begun].top <= y) {
      ++begun;
    }
    crossings_.clear();
    for (std::size_t e = 0; e < begun; ++e) {
      Edge& edge = edges_[e];
      if (y > edge.bottom) {
        continue;
      }
      // Few crossings a row: sorted as they come.
      const int x = static_cast<int>(edge.x >> 16);
      crossings_.push_back(x);
      for (std::size_t k = crossings_.size() - 1; k > 0 && crossings_[k - 1] > x; --k) {
        std::swap(crossings_[k - 1], crossings_[k]);
      }
      edge.x += edge.slope;
    }
    for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2) {
      FillRun(tile, y, crossings_[i], crossings_[i + 1]);
    }
  }
  return true;
}

void DirectFill::FillRun(const FillTile& tile, int y, int x0, int x1) {
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width_);
  if (x0 >= x1) {
    return;
  }
  std::uint32_t* line = bits_ + static_cast<std::ptrdiff_t>(y) * wordsPerLine_;
  const auto& row = tile.pixels[static_cast<std::size_t>(y & 7)];
  if (tile.solid) {
    std::fill(line + x0, line + x1, row[0]);
    return;
  }
  const std::uint8_t open = tile.openBits[static_cast<std::size_t>(y & 7)];
  if (open == 0) {
    for (int x = x0; x < x1; ++x) {
      line[x] = row[static_cast<std::size_t>(x & 7)];
    }
    return;
  }
  for (int x = x0; x < x1; ++x) {
    if (((open >> (x & 7)) & 1) == 0) {
      line[x] = row[static_cast<std::size_t>(x & 7)];
    }
  }
}

}  // namespace plandera
