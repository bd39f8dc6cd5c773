/*
 * Tests the hairs that follow the cursor: the geometry helpers first, then THairObj driven through
 * RecordingSurface objects so that each line it draws can be read back in device pixels. Each
 * MouseMove is expected to draw the previous position's segments again, which erases them, and
 * then the new ones, so recorded lines come old first. RulerRedrawn, EraseCrossHairs and the
 * toggles decide which of those draws happen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ViewPrinters.h"
#include "core/render/RecordingSurface.h"
#include "core/view/Hairs.h"

namespace plandera {
namespace {

using Segments = std::vector<HairSegment>;

// The lines a surface received, as segments in device pixels.
Segments LinesOf(const RecordingSurface& surface) {
  Segments lines;
  for (const RecordedPrimitive& p : surface.primitives()) {
    if (p.kind == PrimitiveKind::Line) {
      // Every recorded line must use kHairPen, so a hair drawn with the plan's own pen fails here.
      EXPECT_EQ(p.pen, kHairPen);
      lines.push_back({surface.ToDevice(p.points[0]), surface.ToDevice(p.points[1])});
    }
  }
  return lines;
}

TEST(Hairs, CrossHairGeometryKeepsTheGap) {
  const auto segments = CrossHairSegments({300, 200}, 1000, 700);
  // Each arm starts 20 pixels from the cursor, which leaves the gap, and reaches 690 (700 − 10) or
  // 990 (1000 − 10) pixels out, in the order up, down, left, right.
  EXPECT_EQ(segments[0], (HairSegment{{300, 180}, {300, 200 - 690}}));
  EXPECT_EQ(segments[1], (HairSegment{{300, 220}, {300, 200 + 690}}));
  EXPECT_EQ(segments[2], (HairSegment{{280, 200}, {300 - 990, 200}}));
  EXPECT_EQ(segments[3], (HairSegment{{320, 200}, {300 + 990, 200}}));

  const HairLayout layout{1000, 700, 30, 22, {50, 80}};
  // Worked: x is 300 + 30 − 50 = 280 and y is 200 − 80 = 120; the top hair spans 1 to 21 (22 − 1)
  // and the left one spans 1 to 29 (30 − 1).
  EXPECT_EQ(TopRulerHair(300, layout), (HairSegment{{280, 1}, {280, 21}}));
  EXPECT_EQ(LeftRulerHair(200, layout), (HairSegment{{1, 120}, {29, 120}}));
}

TEST(Hairs, EachMoveErasesTheOldHairsAndDrawsNewOnes) {
  RecordingSurface plan;
  RecordingSurface top;
  RecordingSurface left;
  top.SetWindowOrigin(50, 0);  // the ruler canvas follows the scroll position
  // A coloured dashed pen lets the test see that MouseMove swaps in the hair pen and then puts
  // this one back.
  const SurfacePen drawingPen{RGBColor(1, 2, 3), 3, psDash, pmCopy};
  plan.SetPen(drawingPen);
  const HairLayout layout{1000, 700, 30, 22, {50, 80}};
  THairObj hairs;

  hairs.MouseMove({300, 200}, {&plan, &top, &left}, layout);
  const auto first = CrossHairSegments({300, 200}, 1000, 700);
  EXPECT_EQ(LinesOf(plan), Segments(first.begin(), first.end()));
  EXPECT_EQ(LinesOf(top), (Segments{TopRulerHair(300, layout)}));
  EXPECT_EQ(plan.Pen(), drawingPen);  // restored after drawing

  plan.Clear();
  top.Clear();
  left.Clear();
  hairs.MouseMove({310, 205}, {&plan, &top, &left}, layout);
  const auto second = CrossHairSegments({310, 205}, 1000, 700);
  Segments expected(first.begin(), first.end());
  expected.insert(expected.end(), second.begin(), second.end());
  // The first move's four segments are drawn again to erase them, followed by the four of (310,
  // 205).
  EXPECT_EQ(LinesOf(plan), expected);
  EXPECT_EQ(LinesOf(left), (Segments{LeftRulerHair(200, layout), LeftRulerHair(205, layout)}));
  EXPECT_EQ(hairs.lastPosition(), (PixelPoint{310, 205}));

  // A redrawn ruler has lost its hair: nothing to erase there.
  hairs.RulerRedrawn(true);
  top.Clear();
  hairs.MouseMove({320, 205}, {&plan, &top, &left}, layout);
  EXPECT_EQ(LinesOf(top), (Segments{TopRulerHair(320, layout)}));

  // Leaving the image erases the drawn cross hairs once.
  plan.Clear();
  // Returns true and draws the last four segments once more; the second call finds nothing drawn
  // and returns false.
  EXPECT_TRUE(hairs.EraseCrossHairs(plan));
  EXPECT_EQ(LinesOf(plan).size(), 4u);
  EXPECT_FALSE(hairs.EraseCrossHairs(plan));
}

TEST(Hairs, MagnifiedViewDrawsUnshifted) {
  RecordingSurface plan;
  plan.SetViewportOrigin(-40, -60);
  THairObj hairs;
  hairs.UseRulerHairs = false;
  hairs.MouseMove({100, 100}, {&plan, nullptr, nullptr}, HairLayout{500, 400, 0, 0, {}});
  ASSERT_FALSE(plan.primitives().empty());
  // The (−40, −60) viewport origin is not in effect while the hairs are drawn.
  EXPECT_EQ(plan.primitives().front().viewportOrigin, (PixelPoint{}));
  EXPECT_FALSE(hairs.topRulerHairDrawn());
}

TEST(Hairs, Switches) {
  THairObj hairs;
  EXPECT_EQ(hairs.ToggleCrossHairs(true), std::nullopt);  // ignored while magnified
  EXPECT_TRUE(hairs.UseCrossHairs);
  RecordingSurface plan;
  hairs.MouseMove({10, 10}, {&plan, nullptr, nullptr}, HairLayout{500, 400, 0, 0, {}});
  EXPECT_TRUE(hairs.crossHairsDrawn());
  // Turning them off returns the new state and erases the hairs already drawn.
  EXPECT_EQ(hairs.ToggleCrossHairs(false), false);
  EXPECT_FALSE(hairs.crossHairsDrawn());
  hairs.SuspendCrossHairs();
  hairs.RestoreCrossHairs();
  EXPECT_FALSE(hairs.UseCrossHairs);  // the remembered copy follows the menu
  EXPECT_EQ(hairs.ToggleCrossHairs(false), true);
  hairs.SuspendCrossHairs();
  hairs.RestoreCrossHairs();
  EXPECT_TRUE(hairs.UseCrossHairs);
  EXPECT_FALSE(hairs.ToggleRulerHairs());
  EXPECT_TRUE(hairs.ToggleRulerHairs());
}

}  // namespace
}  // namespace plandera
