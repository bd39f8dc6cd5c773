/*
 * Feeds the surface the extreme int values in every setter and drawing call, twice, once with a
 * zero viewport and once with an extreme one. The test passes if no call crashes and the grab
 * checks at the end hold.
 */
#include <gtest/gtest.h>

#include <limits>

#include "SurfacePixels.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Faulty elements reach the surface with any numbers at all; drawing them
// never crashes and never paints outside what their geometry covers.
TEST(SurfaceRobustness, ExtremeCoordinatesNeverCrash) {
  // The second viewport puts the origin at the int limits, so any coordinate added to it lands far
  // outside int range.
  for (const PixelPoint viewport : {PixelPoint{0, 0}, PixelPoint{kMax, kMin}}) {
    QImage image = test::WhiteImage(64, 64);
    QPainterSurface s(image);
    s.SetViewportOrigin(viewport.x, viewport.y);
    // The window origin passes through the opposite limits and is then reset, so the drawing below
    // runs with only the viewport offset.
    s.SetWindowOrigin(kMin, kMax);
    s.SetViewportOrigin(viewport.x, viewport.y);
    s.SetWindowOrigin(0, 0);
    s.SetBrushColor(0x00FF00);
    s.SetPen({0x0000FF, 1, psSolid, pmNotXor});
    s.MoveTo(kMin, kMin);
    s.LineTo(kMax, kMax);
    // A pen of width kMax is tried on one line, then narrowed again so the shapes below get an
    // ordinary pen.
    s.SetPenWidth(kMax);
    s.LineTo(kMin, 5);
    s.SetPenWidth(7);
    const PixelPoint wild[] = {{kMin, 0}, {kMax, kMax}, {0, kMin}, {5, 5}};
    s.Polygon(wild);
    s.Polyline(wild);
    s.PolyBezier(wild);
    s.Rectangle(kMin, kMin, kMax, kMax);
    s.Ellipse(kMin, kMin, kMax, kMax);
    s.Arc(kMin, kMin, kMax, kMax, kMax, 0, 0, kMin);
    s.Pie(-3, -3, kMax, 40, kMin, kMin, kMin, kMin);
    s.FillRect({kMin, kMin, kMax, kMax});
    s.FloodFill(kMax, kMax, kBlack, fsBorder);
    s.FloodFill(kMin, 0, kBlack, fsSurface);
    s.SelectClipPolygon(wild);
    s.SetFontHeight(kMax);
    s.SetFontEscapement(kMin);
    s.TextOut(kMax, kMin, "Wild");
    (void)s.TextWidth("Wild");
    s.RemoveClipRegion();
    s.StretchDraw({kMin, kMin, kMax, kMax}, Picture(2, 2, kBlack));
    s.Draw(kMax, kMax, Picture(3, 3, kBlack));
    // Copies the surface onto itself in xor mode with source and destination both spanning the
    // whole int range.
    s.CopyRect({kMin, kMin, kMax, kMax}, s, {kMin, kMin, kMax, kMax}, cmSrcInvert);
    // Each side of this rectangle is about 2^32 pixels, so GrabPixels answers an empty optional.
    EXPECT_FALSE(s.GrabPixels({kMin, kMin, kMax, kMax}));  // too large to hold
    // A small rectangle partly outside the bitmap still grabs: its width is 2 - (-2) = 4.
    const std::optional<Picture> corner = s.GrabPixels({-2, -2, 2, 2});
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->width(), 4);
  }
}

}  // namespace
}  // namespace plandera
