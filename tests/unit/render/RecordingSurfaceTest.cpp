/*
 * Tests that RecordingSurface keeps each drawing call as a RecordedPrimitive in call order. Each
 * primitive carries a copy of the pen, brush, font and viewport origin current when it was made,
 * so later state changes do not alter earlier entries. Calls with malformed or empty input record
 * nothing. Other tests cover arc angles, the outline kept with a flood fill, text measured by the
 * built-in estimate or a supplied TextMeasure, clip changes and pictures.
 */
#include <gtest/gtest.h>

#include "core/render/RecordingSurface.h"

namespace plandera {
namespace {

TEST(RecordingSurface, KeepsPrimitivesInOrderWithTheStateOfTheirTime) {
  RecordingSurface s;
  // Colour, width 3, solid style, not-xor mode.
  s.SetPen({0x0000FF, 3, psSolid, pmNotXor});
  s.MoveTo(1, 2);
  s.LineTo(30, 40);
  // Each LineTo starts from the current pen position, so the second segment begins where the first
  // ended.
  s.LineTo(50, 40);
  s.SetPenColor(0x00FF00);
  s.SetBrushStyle(bsFDiagonal);
  s.SetViewportOrigin(-100, -50);
  const PixelPoint tri[] = {{0, 0}, {10, 0}, {5, 9}};
  s.Polygon(tri);
  s.Rectangle(20, 30, 10, 5);
  s.Ellipse(0, 0, 11, 21);

  const auto& p = s.primitives();
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].kind, PrimitiveKind::Line);
  EXPECT_EQ(p[0].points, (std::vector<PixelPoint>{{1, 2}, {30, 40}}));
  EXPECT_EQ(p[1].points, (std::vector<PixelPoint>{{30, 40}, {50, 40}}));
  EXPECT_EQ(p[0].pen, (SurfacePen{0x0000FF, 3, psSolid, pmNotXor}));
  // The viewport origin is captured per primitive: (0, 0) here, (-100, -50) for the shapes drawn
  // after SetViewportOrigin.
  EXPECT_EQ(p[0].viewportOrigin, (PixelPoint{0, 0}));
  EXPECT_EQ(p[2].kind, PrimitiveKind::Polygon);
  EXPECT_EQ(p[2].pen.color, 0x00FF00u);
  EXPECT_EQ(p[2].brush.style, bsFDiagonal);
  EXPECT_EQ(p[2].viewportOrigin, (PixelPoint{-100, -50}));
  EXPECT_EQ(p[3].kind, PrimitiveKind::Rectangle);
  // Corners are stored smallest first whatever order they were given in.
  EXPECT_EQ(p[3].rect, (PixelRect{10, 5, 20, 30}));
  EXPECT_EQ(p[4].kind, PrimitiveKind::Ellipse);
  // Polygon, Rectangle and Ellipse leave the pen where the last LineTo put it.
  EXPECT_EQ(s.PenPos(), (PixelPoint{50, 40}));
}

TEST(RecordingSurface, ArcsCarryTheirRadialPointsAndCounterClockwiseSweep) {
  RecordingSurface s;
  // The centre is about (50, 50), with angles counted with y upward, so (50, 0) is 90° and (90,
  // 50) is 0°. Going counter-clockwise from 90° to 360° sweeps 270°.
  s.Arc(0, 0, 101, 101, 50, 0, 90, 50);  // from the top to the right: three quarters
  s.Pie(101, 101, 0, 0, 5, 5, 5, 5);     // corners swapped, equal points: the whole ellipse
  ASSERT_EQ(s.primitives().size(), 2u);
  const RecordedPrimitive& arc = s.primitives()[0];
  EXPECT_EQ(arc.kind, PrimitiveKind::Arc);
  EXPECT_EQ(arc.points, (std::vector<PixelPoint>{{50, 0}, {90, 50}}));
  EXPECT_NEAR(arc.startDegrees, 90, 1e-9);
  EXPECT_NEAR(arc.sweepDegrees, 270, 1e-9);
  const RecordedPrimitive& pie = s.primitives()[1];
  EXPECT_EQ(pie.kind, PrimitiveKind::Pie);
  EXPECT_EQ(pie.rect, (PixelRect{0, 0, 101, 101}));
  EXPECT_NEAR(pie.sweepDegrees, 360, 1e-9);
}

TEST(RecordingSurface, RefusesMalformedInputAndDrawsNothing) {
  RecordingSurface s;
  const PixelPoint one[] = {{1, 1}};
  const PixelPoint five[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
  s.Polyline(one);
  s.Polygon({});
  // Five points are neither 4 nor 7.
  s.PolyBezier(five);                // not 3n + 1 points
  s.PolyBezier(std::span(five, 3));  // too few
  s.TextOut(0, 0, "");
  s.StretchDraw({0, 0, 10, 10}, Picture{});
  // Zero width, so nothing to fill; the zero-width picture on the next line is skipped as well.
  s.FillRect({5, 5, 5, 20});
  s.Draw(0, 0, Picture(0, 5));
  EXPECT_TRUE(s.primitives().empty());
  // Four points are one segment, 3 x 1 + 1.
  s.PolyBezier(std::span(five, 4));
  ASSERT_EQ(s.primitives().size(), 1u);
  EXPECT_EQ(s.primitives()[0].kind, PrimitiveKind::Bezier);
}

TEST(RecordingSurface, FloodFillKeepsTheOutlineItFills) {
  RecordingSurface s;
  const PixelPoint outline[] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}};
  s.Polyline(outline);
  s.SetBrushColor(0x00FF00);
  // The top byte of the colour is dropped: fillColor records only 0x0000FF.
  s.FloodFill(10, 10, 0xFF000000u | 0x0000FF, fsBorder);
  ASSERT_EQ(s.primitives().size(), 2u);
  const RecordedPrimitive& fill = s.primitives()[1];
  EXPECT_EQ(fill.kind, PrimitiveKind::FloodFill);
  EXPECT_EQ(fill.points, (std::vector<PixelPoint>{{10, 10}}));
  EXPECT_EQ(fill.fillColor, 0x0000FFu);
  // The polyline drawn before the fill is kept with it as its outline, and the brush colour is
  // captured too.
  EXPECT_EQ(fill.outline, (std::vector<PixelPoint>(std::begin(outline), std::end(outline))));
  EXPECT_EQ(fill.brush.color, 0x00FF00u);
}

TEST(RecordingSurface, TextUsesTheFontOfItsTimeAndTheGivenMeasure) {
  RecordingSurface s;
  SurfaceFont f;
  f.name = "Times New Roman";
  f.height = 20;
  f.escapement = 900;
  f.bold = true;
  s.SetFont(f);
  s.TextOut(5, 6, "Kitchen");
  ASSERT_EQ(s.primitives().size(), 1u);
  EXPECT_EQ(s.primitives()[0].font, f);
  EXPECT_EQ(s.primitives()[0].text, "Kitchen");
  // 7 characters x (20 / 2) = 70; the next line's three characters make 30.
  EXPECT_EQ(s.TextWidth("Kitchen"), 70);            // approximate: half the height per character
  EXPECT_EQ(s.TextWidth("\xC3\xA9t\xC3\xA9"), 30);  // UTF-8 counts characters, not bytes
  EXPECT_EQ(s.TextHeight("Kitchen"), 20);

  struct FixedMeasure : TextMeasure {
    int Width(const SurfaceFont& font, const std::string& text) const override {
      return font.height * static_cast<int>(text.size());
    }
    int Height(const SurfaceFont&, const std::string&) const override { return 3; }
    bool IsTrueType(const SurfaceFont& font) const override { return font.name != "System"; }
  } measure;
  s.SetTextMeasure(&measure);
  // FixedMeasure counts bytes times the font height: 2 x 20 = 40.
  EXPECT_EQ(s.TextWidth("ab"), 40);
  EXPECT_EQ(s.TextHeight("ab"), 3);
  EXPECT_TRUE(s.IsTrueTypeFont());
  s.SetFontName("System");
  // Changing only the font name is enough for the measure to report a non-TrueType font.
  EXPECT_FALSE(s.IsTrueTypeFont());
}

TEST(RecordingSurface, ClipChangesAndPicturesAreKept) {
  RecordingSurface s;
  const PixelPoint quad[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  s.SelectClipPolygon(quad);
  s.RemoveClipRegion();
  s.RemoveClipRegion();  // nothing selected: nothing recorded
  Picture pic(2, 3, 0x112233);
  s.Draw(4, 5, pic);
  // Zero-size target corners, given in reverse, are normalised to {0, 0, 10, 20}.
  s.StretchDraw({10, 20, 0, 0}, pic);
  RecordingSurface other;
  s.CopyRect({0, 0, 5, 5}, other, {0, 0, 5, 5}, cmSrcInvert);  // no pixels to copy: nothing
  ASSERT_EQ(s.primitives().size(), 4u);
  EXPECT_EQ(s.primitives()[0].kind, PrimitiveKind::ClipPolygon);
  EXPECT_EQ(s.primitives()[0].points.size(), 4u);
  EXPECT_EQ(s.primitives()[1].kind, PrimitiveKind::RemoveClip);
  // A 2 x 3 picture drawn at (4, 5) covers up to (6, 8).
  EXPECT_EQ(s.primitives()[2].rect, (PixelRect{4, 5, 6, 8}));
  EXPECT_EQ(*s.primitives()[2].picture, pic);
  EXPECT_EQ(s.primitives()[3].rect, (PixelRect{0, 0, 10, 20}));
}

}  // namespace
}  // namespace plandera
