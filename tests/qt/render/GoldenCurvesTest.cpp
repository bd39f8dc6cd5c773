/*
 * Renders a plan of ellipse, arc and Bezier records, built from raw record bytes, onto a white
 * 250×250 RGB32 image through QPainterSurface and DrawPlan. It compares three renderings with
 * stored golden pictures: in colour, in black and white, and with every record selected. Scene
 * coordinates are given in image pixels and multiplied by kZoom when written into the records. The
 * same factor is set as the context zoom, so the layout is planned in the picture's own pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "GoldenImage.h"
#include "PlanBytes.h"
#include "core/elements/WallDrawing.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawPlan.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

using test::Append;
using test::RecordBytes;

// Record coordinates are stored at this many units per pixel. For example, the first ellipse
// centre (35,30) is stored as (140,120).
constexpr int kZoom = 4;
constexpr int kSize = 250;

// The curve pictures live beside the render pictures, in tests/golden/curves.
std::string CurvesGolden(const std::string& name) {
  return "../curves/" + name;
}

// Beg is the centre and End is the centre plus the radii. Point 0 holds the radii and point 1
// holds the turn in degrees. For example, (35,30,28,14) gives Beg(140,120), End(252,176) and
// Pt0(112,56).
RecordBytes EllipseBytes(int cx, int cy, int rx, int ry, int degrees, int32_t pen, int32_t fill,
                         int32_t code) {
  RecordBytes r(dtOval);
  r.Beg(cx * kZoom, cy * kZoom)
      .End((cx + rx) * kZoom, (cy + ry) * kZoom)
      .Pt(0, rx * kZoom, ry * kZoom)
      .Pt(1, degrees, 0)
      .NumPts(1)
      .Color(pen)
      .Fill(fill, code);
  return r;
}

// Beg and End are the two ends. Points 1 and 2 hold the second end and the through-point as
// offsets from the first end. For example, ArcBytes(15,160,65,160,40,135) gives Beg(60,640),
// Pt1(200,0) and Pt2(100,-100).
RecordBytes ArcBytes(int x1, int y1, int x2, int y2, int x3, int y3, int32_t pen, int width = 1) {
  RecordBytes r(dtArc);
  r.Beg(x1 * kZoom, y1 * kZoom)
      .End(x2 * kZoom, y2 * kZoom)
      .Pt(0, 0, 0)
      .Pt(1, (x2 - x1) * kZoom, (y2 - y1) * kZoom)
      .Pt(2, (x3 - x1) * kZoom, (y3 - y1) * kZoom)
      .NumPts(3)
      .Color(pen)
      .Width(width);
  return r;
}

// Axis, turned, filled and thin ellipses; arcs of the four orders of ends and through-point,
// a tiny arc; a Bezier curve stored dashed in xor mode.
void BuildCurvePlan(TRecs& plan) {
  Append(plan, EllipseBytes(35, 30, 28, 14, 0, 0x800000, 0, -1));
  Append(plan, EllipseBytes(100, 30, 20, 20, 45, 0x008000, 0, -1));        // a turned circle
  Append(plan, EllipseBytes(175, 30, 40, 14, 30, 0x000080, 0x00C0FF, 0));  // filled, code 0
  Append(plan, EllipseBytes(50, 85, 40, 14, 30, 0, 0, 17));                // green forward hatch
  Append(plan, EllipseBytes(120, 85, 2, 40, 30, 0x0000FF, 0, 2));          // too thin to fill
  Append(plan, EllipseBytes(190, 85, 30, 15, 90, 0x808000, 0, -1));        // axes swapped
  Append(plan, ArcBytes(15, 160, 65, 160, 40, 135, 0x0000FF));             // upper half
  Append(plan, ArcBytes(125, 160, 75, 160, 100, 135, 0x008000));           // reversed ends
  Append(plan, ArcBytes(135, 160, 185, 160, 160, 185, 0x800080, 2));       // lower half
  Append(plan, ArcBytes(220, 135, 245, 160, 195, 165, 0));                 // three quarters
  Append(plan, ArcBytes(20, 215, 24, 215, 22, 213, 0));                    // tiny
  RecordBytes bezier(dtBezier);
  // Point 1 is End minus Beg (140 pixels across). Points 2 and 3 are control points relative to
  // Beg, landing at (100,190) and (160,250), the image's bottom edge.
  bezier.Beg(60 * kZoom, 230 * kZoom)
      .End(200 * kZoom, 230 * kZoom)
      .Pt(0, 0, 0)
      .Pt(1, 140 * kZoom, 0)
      .Pt(2, 40 * kZoom, -40 * kZoom)
      .Pt(3, 100 * kZoom, 20 * kZoom)
      .NumPts(4)
      .Style(1)
      .Mode(7)
      .Width(2)
      .Color(0x0080FF);
  Append(plan, bezier);
}

QImage RenderCurves(bool blackAndWhite, bool highlighted) {
  TRecs plan;
  BuildCurvePlan(plan);
  TSelectedNumList selection;
  if (highlighted) {
    // Selects every record index, so the highlighted scene draws each element in its selected
    // style.
    for (int i = 0; i < plan.Count(); ++i) {
      selection.Add(i);
    }
  }
  TRenderContext ctx;
  ctx.Zoom = kZoom;
  ctx.BlackAndWhite = blackAndWhite;
  ctx.Drawers = &PlanElementDrawers();
  ctx.Selection = &selection;
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainterSurface surface(image);
  DrawPlan(plan, surface, ctx);
  return image;
}

TEST(GoldenCurves, EllipsesArcsAndBezierInColourBlackAndWhiteAndHighlighted) {
  struct Scene {
    const char* file;
    bool blackAndWhite;
    bool highlighted;
  };
  for (const Scene& scene : {Scene{"curves.png", false, false}, Scene{"curves-bw.png", true, false},
                             Scene{"curves-highlight.png", false, true}}) {
    const QImage image = RenderCurves(scene.blackAndWhite, scene.highlighted);
    // An empty string means the image matched its golden file. Otherwise the message names the
    // difference, and the file name shows which scene failed.
    EXPECT_EQ(test::CompareWithRenderGolden(image, CurvesGolden(scene.file)), "") << scene.file;
  }
}

}  // namespace
}  // namespace plandera
