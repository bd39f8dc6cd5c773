#include "qt/surface/DirectFill.h"

#include <algorithm>
#include <cstring>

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
  // A row crosses each edge at most once; the row loop works on plain arrays (most shapes are
  // small, and per row the bookkeeping costs as much as the pixels).
  crossings_.resize(edges_.size());
  Edge* const edges = edges_.data();
  int* const crossings = crossings_.data();
  const std::size_t edgeCount = edges_.size();
  std::size_t begun = 0;
  std::size_t first = 0;  // edges before it have all ended
  for (int y = firstRow; y <= lastRow; ++y) {
    while (begun < edgeCount && edges[begun].top <= y) {
      ++begun;
    }
    while (first < begun && edges[first].bottom < y) {
      ++first;
    }
    std::size_t count = 0;
    for (std::size_t e = first; e < begun; ++e) {
      Edge& edge = edges[e];
      if (y > edge.bottom) {
        continue;
      }
      // Few crossings a row: sorted as they come.
      const int x = static_cast<int>(edge.x >> 16);
      std::size_t k = count++;
      for (; k > 0 && crossings[k - 1] > x; --k) {
        crossings[k] = crossings[k - 1];
      }
      crossings[k] = x;
      edge.x += edge.slope;
    }
    for (std::size_t i = 0; i + 1 < count; i += 2) {
      FillRun(tile, y, crossings[i], crossings[i + 1]);
    }
  }
  return true;
}

inline void DirectFill::FillRun(const FillTile& tile, int y, int x0, int x1) {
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
    // The tile's row repeats every 8 pixels: whole repeats are copied as blocks.
    int x = x0;
    for (; x < x1 && (x & 7) != 0; ++x) {
      line[x] = row[static_cast<std::size_t>(x & 7)];
    }
    for (; x + 8 <= x1; x += 8) {
      std::memcpy(line + x, row.data(), sizeof(row));
    }
    for (; x < x1; ++x) {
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
