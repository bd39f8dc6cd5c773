#include <gtest/gtest.h>

#include "SurfacePixels.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

using test::CountColor;
using test::PixelAt;
using test::WhiteImage;

// Ink in each quadrant of the circle of radius 50 about (50, 50), away from the axes.
struct Quadrants {
  int upperRight, upperLeft, lowerLeft, lowerRight;
};

Quadrants InkByQuadrant(const QImage& image) {
  auto ink = [&](int x0, int y0) { return 45 * 45 - CountColor(image, QRect(x0, y0, 45, 45), kWhite); };
  return {ink(53, 0), ink(0, 0), ink(0, 53), ink(53, 53)};
}

// Arcs run counter-clockwise on the screen from the start ray to the end ray.
TEST(SurfaceArcs, SweepCounterClockwiseFromTheStartRadialPoint) {
  struct Case {
    const char* name;
    PixelPoint start, end;
    bool upperRight, upperLeft, lowerLeft, lowerRight;
  };
  const Case cases[] = {
      {"right to top", {100, 50}, {50, 0}, true, false, false, false},
      {"top to right", {50, 0}, {100, 50}, false, true, true, true},
      {"left to right", {0, 50}, {100, 50}, false, false, true, true},
      {"bottom to left", {50, 100}, {0, 50}, true, true, false, true},
      {"left to bottom", {0, 50}, {50, 100}, false, false, true, false},
      {"equal points", {80, 20}, {80, 20}, true, true, true, true},
  };
  for (const Case& c : cases) {
    QImage image = WhiteImage(101, 101);
    {
      QPainterSurface s(image);
      s.Arc(0, 0, 101, 101, c.start.x, c.start.y, c.end.x, c.end.y);
    }
    const Quadrants q = InkByQuadrant(image);
    EXPECT_EQ(q.upperRight > 0, c.upperRight) << c.name;
    EXPECT_EQ(q.upperLeft > 0, c.upperLeft) << c.name;
    EXPECT_EQ(q.lowerLeft > 0, c.lowerLeft) << c.name;
    EXPECT_EQ(q.lowerRight > 0, c.lowerRight) << c.name;
  }
}

// On an ellipse the arc ends where the ray through the radial point meets the
// ellipse, not at the same parametric angle as on a circle.
TEST(SurfaceArcs, EndsWhereTheRadialRayMeetsTheEllipse) {
  QImage image = WhiteImage(201, 101);
  {
    QPainterSurface s(image);
    // From the right end to the ray through (150, 0): 50 right and 50 up of the centre.
    s.Arc(0, 0, 201, 101, 200, 50, 150, 0);
  }
  // The ray y = x (upward) meets the ellipse x^2/100^2 + y^2/50^2 = 1 at x = y = 44.7.
  const QRect ink = test::InkBox(image);
  EXPECT_NEAR(ink.left(), 100 + 44.7, 1.5);
  EXPECT_NEAR(ink.top(), 50 - 44.7, 1.5);
  EXPECT_NEAR(ink.right(), 200, 1);
  EXPECT_NEAR(ink.bottom(), 50, 1);
}

TEST(SurfaceArcs, PieFillsItsSliceWithTheBrush) {
  QImage image = WhiteImage(101, 101);
  QPainterSurface s(image);
  s.SetBrushColor(0x00FF00);
  s.Pie(0, 0, 101, 101, 50, 0, 0, 50);  // top to left: the upper-left quarter
  EXPECT_EQ(PixelAt(image, 30, 30), 0x00FF00u);
  EXPECT_EQ(PixelAt(image, 70, 30), kWhite);
  EXPECT_EQ(PixelAt(image, 30, 70), kWhite);
  EXPECT_EQ(PixelAt(image, 70, 70), kWhite);
  EXPECT_EQ(PixelAt(image, 50, 25), kBlack);  // the radius to the top
  EXPECT_EQ(PixelAt(image, 25, 50), kBlack);  // the radius to the left
}

// Box shapes cover left .. right - 1 and top .. bottom - 1; corners may come in any order.
TEST(SurfaceShapes, BoxShapesStayInsideTheirBox) {
  struct Case {
    const char* name;
    int shape;  // 0 rectangle, 1 ellipse, 2 fill rect
    int x1, y1, x2, y2;
  };
  const Case cases[] = {
      {"rectangle", 0, 10, 20, 50, 40},
      {"rectangle, swapped corners", 0, 50, 40, 10, 20},
      {"ellipse", 1, 10, 20, 50, 40},
      {"fill rect", 2, 10, 20, 50, 40},
  };
  for (const Case& c : cases) {
    QImage image = WhiteImage(60, 60);
    {
      QPainterSurface s(image);
      s.SetBrushColor(0xFF0000);
      if (c.shape == 0) {
        s.Rectangle(c.x1, c.y1, c.x2, c.y2);
      } else if (c.shape == 1) {
        s.Ellipse(c.x1, c.y1, c.x2, c.y2);
      } else {
        s.FillRect({c.x1, c.y1, c.x2, c.y2});
      }
    }
    EXPECT_EQ(test::InkBox(image), QRect(QPoint(10, 20), QPoint(49, 39))) << c.name;
    if (c.shape != 2) {
      EXPECT_EQ(PixelAt(image, 30, 30), 0xFF0000u) << c.name;  // brush inside
    }
  }
}

TEST(SurfaceShapes, BezierPassesThroughItsEndPointsOnly) {
  QImage image = WhiteImage(120, 60);
  QPainterSurface s(image);
  const PixelPoint curve[] = {{10, 50}, {10, 0}, {110, 0}, {110, 50}, {110, 55}, {10, 55}, {10, 50}};
  s.PolyBezier(curve);
  const QRect ink = test::InkBox(image);
  EXPECT_NEAR(ink.left(), 10, 1);
  EXPECT_NEAR(ink.right(), 110, 1);
  EXPECT_NEAR(ink.top(), 12, 1);  // a symmetric cubic peaks at 3/4 of its control height
  EXPECT_EQ(PixelAt(image, 60, 40), kWhite);
}

// Styled pens keep the screen's dash lengths and are one pixel wide.
TEST(SurfaceShapes, StyledPensDrawTheirDashes) {
  struct Case {
    TPenStyle style;
    int inkOf72;
  };
  const Case cases[] = {{psSolid, 72},   {psDash, 54},       {psDot, 36},
                        {psDashDot, 36}, {psDashDotDot, 45}, {psClear, 0}};
  for (const Case& c : cases) {
    QImage image = WhiteImage(80, 20);
    {
      QPainterSurface s(image);
      s.SetPen({kBlack, c.style == psSolid ? 1 : 5, c.style, pmCopy});
      s.MoveTo(0, 10);
      s.LineTo(72, 10);
    }
    EXPECT_EQ(CountColor(image, QRect(0, 10, 80, 1), kBlack), c.inkOf72) << int(c.style);
    if (c.style != psSolid && c.style != psClear) {
      EXPECT_EQ(CountColor(image, QRect(0, 9, 80, 1), kBlack), 0) << int(c.style);
    }
  }
}

}  // namespace
}  // namespace plandera
