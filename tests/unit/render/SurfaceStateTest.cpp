/*
 * Exercises the recording surface's drawing state: the two pen-and-brush save slots, font height
 * from points at the surface's resolution, fallbacks for invalid pen, brush and stored byte
 * values, the sixteen raster combinations, the hatch brush bitmaps, and the mapping between
 * logical and device coordinates with the clip rectangle that follows it. Each test builds its own
 * surface, so no state carries from one test to the next. A default surface has 96 pixels per
 * inch, while the printer surface is built with an explicit width, height and resolution.
 */
#include <gtest/gtest.h>

#include "core/render/RecordingSurface.h"

namespace plandera {
namespace {

TEST(SurfaceState, SaveSlotsKeepPenAndBrushButNotModeOrFont) {
  RecordingSurface s;
  // This pen's xor mode never comes back, because restoring keeps whatever mode is current, and by
  // then that is not-xor.
  s.SetPen({0x0000FF, 3, psDash, pmXor});
  s.SetBrushColor(0x00FF00);
  s.SetBrushStyle(bsCross);
  s.SavePenBrush(0);
  s.SetPen({0xFF0000, 1, psSolid, pmCopy});
  s.SetBrushColor(0x123456);
  s.SetBrushStyle(bsClear);
  s.SavePenBrush(1);
  s.SetPen({0x00FFFF, 7, psDot, pmNotXor});
  s.SetBrushStyle(bsSolid);

  // Restoring slot 0 brings back the colour, width and style of the first save, while the mode
  // stays the not-xor set last. That is why both pen expectations hold pmNotXor.
  s.RestorePenBrush(0);
  EXPECT_EQ(s.Pen(), (SurfacePen{0x0000FF, 3, psDash, pmNotXor}));  // the mode is not saved
  EXPECT_EQ(s.Brush().color, 0x00FF00u);
  EXPECT_EQ(s.Brush().style, bsCross);
  s.RestorePenBrush(1);
  EXPECT_EQ(s.Pen(), (SurfacePen{0xFF0000, 1, psSolid, pmNotXor}));
  EXPECT_EQ(s.Brush().style, bsClear);
  // Slots out of range and a slot never saved change nothing.
  s.SavePenBrush(2);
  // Slot 2 and slot -1 lie outside the two slots, so these calls must be ignored rather than index
  // past them.
  s.RestorePenBrush(-1);
  RecordingSurface fresh;
  fresh.SetPenColor(0x111111);
  // A fresh surface has never saved slot 1, so restoring it leaves the pen colour that was set
  // just before.
  fresh.RestorePenBrush(1);
  EXPECT_EQ(fresh.Pen().color, 0x111111u);
}

TEST(SurfaceState, FontSizeFollowsTheDeviceResolution) {
  RecordingSurface screen;  // 96 pixels per inch
  struct Case {
    int points, height, back;
  };
  // The heights fit rounding points × 96 / 72: 8 gives 10.67 → 11 and 10 gives 13.33 → 13. Reading
  // back works the other way, so 13 × 72 / 96 = 9.75 gives 10. Negative sizes use their magnitude,
  // and zero is held to a height of one pixel.
  const Case cases[] = {{8, 11, 8}, {10, 13, 10}, {12, 16, 12}, {-12, 16, 12}, {0, 1, 1}, {72, 96, 72}};
  for (const Case& c : cases) {
    screen.SetFontSize(c.points);
    EXPECT_EQ(screen.Font().height, c.height) << c.points;
    EXPECT_EQ(screen.FontSize(), c.back) << c.points;
  }
  // At 600 pixels per inch, 12 points becomes 12 × 600 / 72 = 100 pixels.
  RecordingSurface printer(4800, 6600, 600);
  printer.SetFontSize(12);
  EXPECT_EQ(printer.Font().height, 100);
  // The smallest int has no positive counterpart, so the size is clamped to kMaxFontHeight instead
  // of being negated.
  printer.SetFontSize(std::numeric_limits<int>::min());  // never overflows
  EXPECT_EQ(printer.Font().height, TSurface::kMaxFontHeight);
  // A negative pixel height is stored as its magnitude.
  printer.SetFontHeight(-20);
  EXPECT_EQ(printer.Font().height, 20);
}

TEST(SurfaceState, OutOfRangeStoredValuesFallBack) {
  // Stored bytes 0 to 15 name the sixteen pen modes. Anything else, including -1 from a signed
  // byte, falls back to copy, and pen styles fall back to solid the same way.
  EXPECT_EQ(PenModeFromByte(15), pmNotXor);
  EXPECT_EQ(PenModeFromByte(16), pmCopy);
  EXPECT_EQ(PenModeFromByte(-1), pmCopy);
  EXPECT_EQ(PenStyleFromByte(4), psDashDotDot);
  EXPECT_EQ(PenStyleFromByte(200), psSolid);
  RecordingSurface s;
  // The setters apply the same fallbacks to invalid enum values, and a negative width becomes one.
  s.SetPenMode(static_cast<TPenMode>(99));
  EXPECT_EQ(s.Pen().mode, pmCopy);
  s.SetBrushStyle(static_cast<TBrushStyle>(42));
  EXPECT_EQ(s.Brush().style, bsSolid);
  s.SetPenWidth(-4);
  EXPECT_EQ(s.Pen().width, 1);
}

TEST(SurfaceState, RasterCombinationsOfAllSixteenModes) {
  const ColorRef p = 0x00F0CC;  // pen
  const ColorRef d = 0x3355AA;  // screen
  // The table is indexed by mode value, so its order must match the TPenMode enumeration. Results
  // are masked to 24 bits because ~ also sets the top byte of the colour.
  const ColorRef expected[kPenModeCount] = {0x000000,
                                            0xFFFFFF,
                                            d,
                                            ~d & 0xFFFFFF,
                                            p,
                                            ~p & 0xFFFFFF,
                                            (p | ~d) & 0xFFFFFF,
                                            p & ~d,
                                            (~p | d) & 0xFFFFFF,
                                            ~p & d,
                                            p | d,
                                            ~(p | d) & 0xFFFFFF,
                                            p & d,
                                            ~(p & d) & 0xFFFFFF,
                                            p ^ d,
                                            ~(p ^ d) & 0xFFFFFF};
  for (int m = 0; m < kPenModeCount; ++m) {
    EXPECT_EQ(CombineRaster(static_cast<TPenMode>(m), p, d), expected[m]) << m;
  }
  // Not-xor twice restores the screen, whatever the pen.
  EXPECT_EQ(CombineRaster(pmNotXor, p, CombineRaster(pmNotXor, p, d)), d);
}

TEST(SurfaceState, HatchPatternsRunTheWindowsWay) {
  // Dereferencing is fine only for hatch styles: as the last checks show, HatchPattern returns an
  // empty result for solid, clear and unknown styles.
  const BrushPattern f = *HatchPattern(bsFDiagonal);
  const BrushPattern b = *HatchPattern(bsBDiagonal);
  // Forward diagonal runs down to the right: (x, y) and (x + 1, y + 1) are both ink.
  for (int i = 0; i < 7; ++i) {
    // With y growing downward, forward diagonal ink steps down-right and backward diagonal ink
    // steps down-left. The third check confirms the forward pattern does not also hold the
    // backward line.
    EXPECT_TRUE(f.Ink(i, i) && f.Ink(i + 1, i + 1));
    EXPECT_TRUE(b.Ink(7 - i, i) && b.Ink(6 - i, i + 1));
    EXPECT_FALSE(f.Ink(7 - i, i) && f.Ink(6 - i, i + 1));
  }
  const BrushPattern h = *HatchPattern(bsHorizontal);
  const BrushPattern v = *HatchPattern(bsVertical);
  const BrushPattern c = *HatchPattern(bsCross);
  const BrushPattern x = *HatchPattern(bsDiagCross);
  // Cross must equal horizontal OR vertical, and diagonal cross must equal forward OR backward, on
  // all 64 cells of the 8×8 pattern.
  for (int y = 0; y < 8; ++y) {
    for (int xx = 0; xx < 8; ++xx) {
      EXPECT_EQ(c.Ink(xx, y), h.Ink(xx, y) || v.Ink(xx, y));
      EXPECT_EQ(x.Ink(xx, y), f.Ink(xx, y) || b.Ink(xx, y));
    }
  }
  EXPECT_FALSE(HatchPattern(bsSolid));
  EXPECT_FALSE(HatchPattern(bsClear));
  EXPECT_FALSE(HatchPattern(static_cast<TBrushStyle>(9)));
}

TEST(SurfaceState, OriginsMapLogicalToDeviceAndClipRectFollows) {
  RecordingSurface s(1200, 800);
  EXPECT_EQ(s.ClipRect(), (PixelRect{0, 0, 1200, 800}));
  s.SetViewportOrigin(-300, -100);  // a magnified view showing plan pixels from (300, 100)
  s.SetWindowOrigin(10, 20);
  // Device = logical − window origin + viewport origin: 310 − 10 − 300 = 0 and 120 − 20 − 100 = 0.
  EXPECT_EQ(s.ToDevice({310, 120}), (PixelPoint{0, 0}));
  EXPECT_EQ(s.ToLogical({0, 0}), (PixelPoint{310, 120}));
  // The clip rectangle is reported in logical coordinates, so the 1200 × 800 device area shifts by
  // (310, 120).
  EXPECT_EQ(s.ClipRect(), (PixelRect{310, 120, 1510, 920}));
  const PixelPoint triangle[] = {{400, 200}, {500, 200}, {450, 2000}};
  s.SelectClipPolygon(triangle);
  // A polygon clip narrows to its bounding box intersected with the current clip, so the
  // triangle's bottom at 2000 is cut to 920.
  EXPECT_EQ(s.ClipRect(), (PixelRect{400, 200, 500, 920}));
  s.RemoveClipRegion();
  // Removing the region returns to the full-surface clip at the current origins.
  EXPECT_EQ(s.ClipRect(), (PixelRect{310, 120, 1510, 920}));
}

}  // namespace
}  // namespace plandera
