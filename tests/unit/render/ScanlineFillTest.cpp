#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "core/render/Picture.h"
#include "core/render/ScanlineFill.h"

namespace plandera {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Covered(const std::vector<FillRun>& runs) {
  Pixels covered;
  for (const FillRun& r : runs) {
    for (int x = r.x0; x < r.x1; ++x) {
      EXPECT_TRUE(covered.insert({x, r.y}).second) << "pixel filled twice: " << x << "," << r.y;
    }
  }
  return covered;
}

// The plain four-way search the scanline fill must agree with.
Pixels Reference(const PixelRect& bounds, PixelPoint seed, const Picture& p, ColorRef border) {
  Pixels seen;
  std::vector<PixelPoint> todo{seed};
  while (!todo.empty()) {
    const PixelPoint q = todo.back();
    todo.pop_back();
    if (q.x < bounds.left || q.x >= bounds.right || q.y < bounds.top || q.y >= bounds.bottom ||
        p.Pixel(q.x, q.y) == border || !seen.insert({q.x, q.y}).second) {
      continue;
    }
    todo.insert(todo.end(), {{q.x + 1, q.y}, {q.x - 1, q.y}, {q.x, q.y + 1}, {q.x, q.y - 1}});
  }
  return seen;
}

TEST(ScanlineFill, AgreesWithAPlainSearchOnNoisyPictures) {
  std::mt19937 random(3);
  for (int round = 0; round < 40; ++round) {
    Picture p(37, 23);
    std::bernoulli_distribution wall(0.1 + 0.01 * round);
    for (int y = 0; y < p.height(); ++y) {
      for (int x = 0; x < p.width(); ++x) {
        if (wall(random)) {
          p.SetPixel(x, y, kBlack);
        }
      }
    }
    // Half the rounds search the whole picture, half a part of it (a clip).
    const PixelRect bounds = round % 2 == 0 ? PixelRect{0, 0, 37, 23} : PixelRect{5, 3, 30, 20};
    const PixelPoint seed{std::uniform_int_distribution<int>(0, 36)(random),
                          std::uniform_int_distribution<int>(0, 22)(random)};
    auto fillable = [&](int x, int y) { return p.Pixel(x, y) != kBlack; };
    EXPECT_EQ(Covered(ScanlineFill(bounds, seed, fillable)), Reference(bounds, seed, p, kBlack)) << round;
  }
}

TEST(ScanlineFill, StaysInsideItsBoundsAndStopsAtDiagonalGaps) {
  // A diagonal line of border pixels closes an area for a four-way fill.
  Picture p(10, 10);
  for (int i = 0; i < 10; ++i) {
    p.SetPixel(i, 9 - i, kBlack);
  }
  auto fillable = [&](int x, int y) { return p.Pixel(x, y) != kBlack; };
  const Pixels upperLeft = Covered(ScanlineFill(PixelRect{0, 0, 10, 10}, {0, 0}, fillable));
  EXPECT_EQ(upperLeft.size(), 45u);
  EXPECT_TRUE(ScanlineFill(PixelRect{0, 0, 10, 10}, {10, 0}, fillable).empty());  // seed outside
  EXPECT_TRUE(ScanlineFill(PixelRect{0, 0, 10, 10}, {9, 0}, fillable).empty());   // seed on the border
  EXPECT_TRUE(ScanlineFill(PixelRect{4, 4, 4, 9}, {4, 4}, fillable).empty());     // empty bounds
  // Everything fillable: exactly the bounds, one run a row.
  const auto all = ScanlineFill(PixelRect{-3, -2, 200, 150}, {100, 100}, [](int, int) { return true; });
  EXPECT_EQ(all.size(), 152u);
  EXPECT_EQ(Covered(all).size(), 203u * 152u);
}

}  // namespace
}  // namespace plandera
