// Polygons the surface fills straight into the bitmap against the same
// polygons filled by QPainter with the brush, origin and transform the
// surface would otherwise give it, compared pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "qt/surface/QPainterSurface.h"
#include "qt/surface/QtPenBrush.h"

namespace plandera {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 80;

struct Fill {
  SurfaceBrush brush;
  TBackgroundMode backgroundMode = bkOpaque;
  SurfacePen pen;  // psClear: the inside alone
};

QImage Background(std::mt19937& random) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  std::uniform_int_distribution<unsigned> colour(0, 0xFFFFFF);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      image.setPixel(x, y, 0xFF000000u | ((x / 8 + y / 8) % 2 == 0 ? 0xF0F0F0u : colour(random)));
    }
  }
  return image;
}

constexpr ColorRef kText = 0x00224466;
constexpr ColorRef kPaper = 0x0099CCEE;

void FillOnSurface(QImage& image, const std::vector<PixelPoint>& points, const Fill& fill, PixelPoint origin) {
  QPainterSurface s(image);
  s.SetViewportOrigin(origin.x, origin.y);
  s.SetPen(fill.pen);
  s.SetBrush(fill.brush);
  s.SetTextColor(kText);
  s.SetBackgroundColor(kPaper);
  s.SetBackgroundMode(fill.backgroundMode);
  s.Polygon(points);
}

void FillWithQPainter(QImage& image, const std::vector<PixelPoint>& points, const Fill& fill, PixelPoint origin) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setTransform(QTransform::fromTranslate(origin.x, origin.y));
  p.setBrushOrigin(-origin.x, -origin.y);
  p.setPen(ToQPen(fill.pen));
  p.setBrush(ToQBrush(fill.brush, kText, kPaper, fill.backgroundMode));
  std::vector<QPoint> q;
  for (const PixelPoint& pt : points) {
    q.emplace_back(pt.x, pt.y);
  }
  p.drawPolygon(q.data(), static_cast<int>(q.size()), Qt::OddEvenFill);
}

std::string Describe(const std::vector<PixelPoint>& points, const Fill& fill, PixelPoint origin) {
  std::ostringstream out;
  out << "brush style " << int(fill.brush.style) << (fill.brush.pattern ? " pattern" : "") << " background "
      << int(fill.backgroundMode) << " pen " << int(fill.pen.style) << " origin (" << origin.x << ","
      << origin.y << ") points";
  for (const PixelPoint& p : points) {
    out << " (" << p.x << "," << p.y << ")";
  }
  return out.str();
}

// Pixels where the surface and the painter disagree, and where the first is.
int Differences(const std::vector<PixelPoint>& points, const Fill& fill, PixelPoint origin, std::mt19937& random,
                QPoint& first) {
  QImage direct = Background(random);
  QImage painted = direct.copy();
  FillOnSurface(direct, points, fill, origin);
  FillWithQPainter(painted, points, fill, origin);
  int count = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (direct.pixel(x, y) != painted.pixel(x, y) && count++ == 0) {
        first = QPoint(x, y);
      }
    }
  }
  return count;
}

std::vector<Fill> Fills() {
  std::vector<Fill> fills;
  SurfacePen clear;
  clear.style = psClear;
  SurfacePen thin;
  thin.color = 0x00000080;
  for (const TBrushStyle style : {bsSolid, bsFDiagonal, bsBDiagonal, bsDiagCross, bsCross, bsHorizontal}) {
    for (const TBackgroundMode mode : {bkOpaque, bkTransparent}) {
      fills.push_back({SurfaceBrush{0x00008000, style, std::nullopt}, mode, clear});
    }
  }
  // The framing pattern: ink in the text colour on paper.
  const BrushPattern framing{{0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08}};
  fills.push_back({SurfaceBrush{kWhite, bsSolid, framing}, bkTransparent, clear});
  fills.push_back({SurfaceBrush{0x000000FF, bsFDiagonal, std::nullopt}, bkOpaque, thin});
  fills.push_back({SurfaceBrush{kWhite, bsSolid, framing}, bkOpaque, thin});
  return fills;
}

struct Case {
  const char* name;
  std::vector<PixelPoint> points;
};

// Every brush on shapes that try the scan converter's corners: edges whose
// crossings fall on pixel centres, thin slivers, wall bands at odd slopes,
// crossing outlines and shapes cut by the bitmap's sides.
TEST(DirectFill, FillsTheSamePixelsAsThePainter) {
  const std::vector<Case> cases = {
      {"square", {{10, 10}, {40, 10}, {40, 30}, {10, 30}}},
      {"slanted wall", {{5, 7}, {62, 41}, {58, 47}, {1, 13}}},
      {"steep wall", {{20, 2}, {26, 2}, {33, 70}, {27, 70}}},
      {"45 degrees", {{10, 10}, {30, 30}, {24, 36}, {4, 16}}},
      {"concave", {{10, 10}, {60, 10}, {60, 50}, {35, 20}, {10, 50}}},
      {"self-crossing", {{5, 5}, {70, 60}, {70, 5}, {5, 60}}},
      {"one pixel thin", {{3, 40}, {90, 40}, {90, 41}, {3, 41}}},
      {"one pixel slanted", {{3, 20}, {80, 55}, {81, 55}, {4, 20}}},
      {"sliver", {{2, 2}, {90, 77}, {91, 77}}},
      {"touching the sides", {{0, 0}, {95, 0}, {95, 79}, {0, 79}}},
      {"partly above and below", {{10, -30}, {50, -10}, {40, 120}, {15, 100}}},
      {"partly left and right", {{-20, 10}, {120, 30}, {110, 50}, {-30, 60}}},
      {"far outside", {{-5000, -5000}, {6000, -4000}, {200, 7000}}},
      {"degenerate", {{10, 10}, {40, 40}}},
  };
  std::mt19937 random(77);
  for (const Case& c : cases) {
    for (const Fill& fill : Fills()) {
      for (const PixelPoint origin : {PixelPoint{0, 0}, PixelPoint{3, -5}}) {
        QPoint first;
        const int differ = Differences(c.points, fill, origin, random, first);
        EXPECT_EQ(differ, 0) << c.name << ": first at (" << first.x() << "," << first.y()
                             << "): " << Describe(c.points, fill, origin);
      }
    }
  }
}

// Thousands of random polygons of three to seven corners on and around the
// bitmap: any rounding the scan converter does differently shows up somewhere.
TEST(DirectFill, RandomPolygonsMatchThePainter) {
  std::mt19937 random(2024);
  const std::vector<Fill> fills = Fills();
  std::uniform_int_distribution<int> x(-10, kWidth + 10);
  std::uniform_int_distribution<int> y(-10, kHeight + 10);
  int failures = 0;
  for (int i = 0; i < 4000; ++i) {
    std::vector<PixelPoint> points;
    const int corners = std::uniform_int_distribution<int>(3, 7)(random);
    for (int k = 0; k < corners; ++k) {
      points.push_back({x(random), y(random)});
    }
    const Fill& fill = fills[random() % fills.size()];
    QPoint first;
    const int differ = Differences(points, fill, {}, random, first);
    if (differ != 0 && ++failures <= 5) {
      ADD_FAILURE() << differ << " pixels differ, first at (" << first.x() << "," << first.y()
                    << "): " << Describe(points, fill, {});
    }
  }
  EXPECT_EQ(failures, 0);
}

// One surface filling shape after shape, its brushes changing every time: more brushes than
// the surface keeps tiles for (colours of each style, both background modes), each coming
// back later, overlapping so that a stale tile shows.
TEST(DirectFill, ChangingBrushesOnOneSurfaceMatchThePainter) {
  std::mt19937 random(5);
  QImage direct = Background(random);
  QImage painted = direct.copy();
  std::vector<Fill> fills = Fills();
  for (const ColorRef colour : {0x00112233u, 0x00445566u, 0x00778899u}) {
    for (const TBrushStyle style : {bsSolid, bsDiagCross, bsVertical}) {
      fills.push_back({SurfaceBrush{colour, style, std::nullopt}, bkOpaque, fills[0].pen});
    }
  }
  auto surface = std::make_unique<QPainterSurface>(direct);
  surface->SetTextColor(kText);
  surface->SetBackgroundColor(kPaper);
  std::uniform_int_distribution<int> x(0, kWidth - 1);
  std::uniform_int_distribution<int> y(-5, kHeight + 5);
  for (int i = 0; i < 200; ++i) {
    const Fill& fill = fills[(i * 7) % fills.size()];
    const std::vector<PixelPoint> points{{x(random), y(random)}, {x(random), y(random)}, {x(random), y(random)}};
    surface->SetPen(fill.pen);
    surface->SetBrush(fill.brush);
    surface->SetBackgroundMode(fill.backgroundMode);
    surface->Polygon(points);
    FillWithQPainter(painted, points, fill, {});
  }
  surface.reset();  // the painter ends: every pixel is in the image
  int differ = 0;
  for (int row = 0; row < kHeight; ++row) {
    for (int col = 0; col < kWidth; ++col) {
      differ += direct.pixel(col, row) != painted.pixel(col, row) ? 1 : 0;
    }
  }
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace plandera
