// What the drawing surface costs over plain QPainter calls on the 1200 x 1200
// screen bitmap: each workload is drawn once through TSurface and once with
// the equivalent raw QPainter calls, in the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "qt/surface/PictureImage.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

// Side of the square bitmap in pixels. Segment starts and polygon corners stay within 0 to kSize -
// 1, but segment ends can fall outside it: a start at x 1190 with length 40 at angle 0 ends at x
// 1230. So part of each line workload is clipped.
constexpr int kSize = 1200;

// One line to draw: both ends in bitmap pixels, its colour, and a pen width that MakeSegments sets
// to 3 or 1.
struct Segment {
  PixelPoint a, b;
  ColorRef color;
  int width;
};

// One outline of 3 to 8 points, with a pen colour for its edge and a brush colour for its fill.
struct Shape {
  std::vector<PixelPoint> points;
  ColorRef pen, brush;
};

// Colours handed out by element index, so consecutive elements never share a colour and the pen
// changes on every element.
constexpr std::array<ColorRef, 8> kColors = {0x000000, 0x000080, 0x008000, 0x800000,
                                             0x0000FF, 0x808080, 0xFF00FF, 0x00FFFF};

std::vector<Segment> MakeSegments(int count, int minLength, int maxLength) {
  // The fixed seed gives the same segments on every run, so the surface benchmark and the QPainter
  // benchmark for a data set draw identical input.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(0, kSize - 1);
  std::uniform_int_distribution<int> length(minLength, maxLength);
  std::uniform_real_distribution<double> angle(0, 6.283185307179586);
  std::vector<Segment> segments;
  segments.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const PixelPoint a{coordinate(random), coordinate(random)};
    const double t = angle(random);
    const int l = length(random);
    // The end lies `l` pixels from the start at angle t radians, with each offset truncated toward
    // zero. For l = 40 and t = 0 the end is a + (40, 0).
    const PixelPoint b{a.x + static_cast<int>(l * std::cos(t)), a.y + static_cast<int>(l * std::sin(t))};
    // Every third segment (i = 0, 3, 6, …) is 3 pixels wide and the rest 1, so both pen kinds are
    // exercised.
    segments.push_back({a, b, kColors[static_cast<std::size_t>(i) % kColors.size()], i % 3 == 0 ? 3 : 1});
  }
  return segments;
}

std::vector<Shape> MakeShapes(int count) {
  std::mt19937 random(11);
  // Corners run from 0 to 1100 and offsets from 0 to 99, so every point lands between 0 and 1199
  // and each shape lies wholly inside the bitmap.
  std::uniform_int_distribution<int> corner(0, kSize - 100);
  std::uniform_int_distribution<int> offset(0, 99);
  std::uniform_int_distribution<int> vertices(3, 8);
  std::vector<Shape> shapes;
  for (int i = 0; i < count; ++i) {
    Shape s;
    const int x = corner(random);
    const int y = corner(random);
    const int n = vertices(random);
    for (int v = 0; v < n; ++v) {
      // Vertices are random within the 100 x 100 box, so outlines may cross themselves; this is
      // why the QPainter version fills with the odd-even rule.
      s.points.push_back({x + offset(random), y + offset(random)});
    }
    s.pen = kColors[static_cast<std::size_t>(i) % kColors.size()];
    // The brush index is three places past the pen index modulo 8, so a shape's fill colour always
    // differs from its edge colour.
    s.brush = kColors[static_cast<std::size_t>(i + 3) % kColors.size()];
    shapes.push_back(std::move(s));
  }
  return shapes;
}

// A function-local static builds each data set on its first call and then shares it across every
// benchmark and iteration that uses it. Here that is 100,000 segments 1 to 40 pixels long.
const std::vector<Segment>& ShortSegments() {
  static const std::vector<Segment> s = MakeSegments(100'000, 1, 40);
  return s;
}

const std::vector<Segment>& LongSegments() {
  // The same count as the short set, but 600 to 1200 pixels long, so most lines run far across or
  // out of the bitmap.
  static const std::vector<Segment> s = MakeSegments(100'000, 600, 1200);
  return s;
}

const std::vector<Shape>& Shapes() {
  // 10,000 shapes; this is first called inside the polygon benchmarks' loops.
  static const std::vector<Shape> s = MakeShapes(10'000);
  return s;
}

// A white 32-bit RGB bitmap for one benchmark function. Nothing clears it between iterations, so
// later passes draw over earlier ones.
QImage Bitmap() {
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The pen the renderer sets for each element: colour, width, style, mode.
void LinesThroughSurface(benchmark::State& state, const std::vector<Segment>& segments) {
  QImage image = Bitmap();
  // The surface draws into `image` for the whole benchmark; `image` is declared first, so it
  // outlives the surface.
  QPainterSurface surface(image);
  for (auto _ : state) {
    for (const Segment& s : segments) {
      surface.SetPenColor(s.color);
      surface.SetPenWidth(s.width);
      surface.SetPenStyle(psSolid);
      surface.SetPenMode(pmCopy);
      surface.MoveTo(s.a.x, s.a.y);
      surface.LineTo(s.b.x, s.b.y);
    }
  }
  // Items are lines, so the reported rate is lines per second: iterations times the 100,000
  // segments.
  state.SetItemsProcessed(state.iterations() * static_cast<long>(segments.size()));
}

// The same lines with a QPen made and set for each.
void LinesThroughQPainter(benchmark::State& state, const std::vector<Segment>& segments) {
  QImage image = Bitmap();
  // One painter stays open across all iterations, so its begin and end costs fall outside the
  // per-line work.
  QPainter painter(&image);
  for (auto _ : state) {
    for (const Segment& s : segments) {
      QPen pen(ToQColor(s.color));
      pen.setWidth(s.width);
      // Width 1 or less gets a cosmetic, flat-capped pen; width 3 gets round caps and joins.
      if (s.width <= 1) {
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
      } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
      }
      painter.setPen(pen);
      painter.drawLine(QPoint(s.a.x, s.a.y), QPoint(s.b.x, s.b.y));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(segments.size()));
}

// Each data set is measured once through each drawing path, under matching names.
void BM_ShortLines_Surface(benchmark::State& state) {
  LinesThroughSurface(state, ShortSegments());
}
void BM_ShortLines_QPainter(benchmark::State& state) {
  LinesThroughQPainter(state, ShortSegments());
}
void BM_LongLines_Surface(benchmark::State& state) {
  LinesThroughSurface(state, LongSegments());
}
void BM_LongLines_QPainter(benchmark::State& state) {
  LinesThroughQPainter(state, LongSegments());
}

void BM_FilledPolygons_Surface(benchmark::State& state) {
  QImage image = Bitmap();
  QPainterSurface surface(image);
  for (auto _ : state) {
    // `Shapes()` is called on every iteration but returns the same static vector, so each pass
    // draws the same 10,000 polygons.
    for (const Shape& s : Shapes()) {
      surface.SetPenColor(s.pen);
      surface.SetBrushColor(s.brush);
      surface.SetBrushStyle(bsSolid);
      surface.Polygon(s.points);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(Shapes().size()));
}

void BM_FilledPolygons_QPainter(benchmark::State& state) {
  QImage image = Bitmap();
  QPainter painter(&image);
  // Reused for every shape: `clear()` keeps its capacity, so after the first few shapes no
  // allocation happens per polygon.
  std::vector<QPoint> points;
  for (auto _ : state) {
    for (const Shape& s : Shapes()) {
      QPen pen(ToQColor(s.pen));
      pen.setCosmetic(true);
      pen.setCapStyle(Qt::FlatCap);
      painter.setPen(pen);
      painter.setBrush(QBrush(ToQColor(s.brush)));
      points.clear();
      for (const PixelPoint& p : s.points) {
        points.emplace_back(p.x, p.y);
      }
      painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(Shapes().size()));
}

// Registration order is the run order; every benchmark reports its time in milliseconds.
BENCHMARK(BM_ShortLines_Surface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortLines_QPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLines_Surface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLines_QPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilledPolygons_Surface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilledPolygons_QPainter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
