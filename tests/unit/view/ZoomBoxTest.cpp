/*
 * Tests the zoom box, a 4 × 4 grid of panels numbered 1 to 16 row by row, each standing for a
 * scroll position, and how clicking a panel changes the view.
 */
#include <gtest/gtest.h>

#include "ViewPrinters.h"
#include "core/view/ZoomCommands.h"

namespace plandera {
namespace {

TEST(ZoomBox, PanelsAndScrollPositionsMatchBothWays) {
  const ScrollBoxSize box{1200, 1200, 800, 600};
  const struct {
    int panel;
    PixelPoint scroll;
  } cases[] = {{1, {0, 0}},      {4, {399, 0}}, {6, {133, 200}}, {11, {266, 400}},
               {16, {399, 600}}, {0, {0, 0}},   {17, {0, 0}}};
  for (const auto& c : cases) {
    // Column and row index (0..3) spread over the range: panel 6 is (1, 1), giving 399 / 3 = 133
    // and 600 / 3 = 200; numbers outside 1..16 give (0, 0).
    EXPECT_EQ(ZoomBoxScroll(c.panel, box), c.scroll) << c.panel;
  }
  for (const ScrollBoxSize& size :
       {box, ScrollBoxSize{1200, 1200, 1190, 300}, ScrollBoxSize{1200, 1200, 1, 1}}) {
    for (int panel = 1; panel <= 16; ++panel) {
      EXPECT_EQ(ZoomBoxPanelAt(ZoomBoxScroll(panel, size), size), panel)
          << panel << " client " << size.ClientWidth;
    }
  }
  EXPECT_EQ(ZoomBoxPanelAt({99, 0}, box), 1);  // q = 100 across
  EXPECT_EQ(ZoomBoxPanelAt({100, 0}, box), 2);
  // Rows are 150 pixels of scroll, so (301, 151) is column 3, row 1, which is panel 8.
  EXPECT_EQ(ZoomBoxPanelAt({301, 151}, box), 8);
}

TEST(ZoomBox, AWindowLargerThanTheBitmapNeverScrollsNegative) {
  const ScrollBoxSize box{1200, 1200, 1500, 1300};
  for (int panel = 1; panel <= 16; ++panel) {
    EXPECT_EQ(ZoomBoxScroll(panel, box), (PixelPoint{})) << panel;
  }
  EXPECT_EQ(ZoomBoxPanelAt({0, 0}, box), 1);
}

TEST(ZoomBox, PanelNames) {
  EXPECT_EQ(ZoomBoxPanelFromName("pnlzoom1"), 1);
  EXPECT_EQ(ZoomBoxPanelFromName("pnlzoom16"), 16);
  for (const char* bad : {"pnlzoom", "pnlzoom0", "pnlzoom17", "pnlzoom1x", "pnlzoom-1", "pnlZoomOut", ""}) {
    EXPECT_EQ(ZoomBoxPanelFromName(bad), std::nullopt) << bad;
  }
}

TEST(ZoomBox, ClickLeavesTheZoomOutViewUnlessMagnified) {
  DrawingUnits units;
  ApplyDrawingMode(units, DrawingMode::Usa);
  const ScrollBoxSize box{1200, 1200, 800, 600};
  ViewState view = NewViewState(units);
  ScaleOut(view, units);
  EXPECT_EQ(HighlightedZoomBoxPanel(view, box), std::nullopt);
  // A click leaves the zoom-out view for zoom 32 at the panel's position, which then reads back as
  // highlighted.
  ZoomBoxClick(view, units, 6, box);
  EXPECT_EQ(view.Zoom, 32);
  EXPECT_EQ(view.Scroll, (PixelPoint{133, 200}));
  EXPECT_EQ(HighlightedZoomBoxPanel(view, box), 6);

  view.Magnify.Magnified = true;
  view.Origin = {50, 60};
  SetZoom(view, units, 4);
  // While magnified, a click only scrolls; the zoom and origin stay as they were.
  ZoomBoxClick(view, units, 16, box);
  EXPECT_EQ(view.Zoom, 4);
  EXPECT_EQ(view.Origin, (PixelPoint{50, 60}));
  EXPECT_EQ(view.Scroll, (PixelPoint{399, 600}));
  // ScaleIn ends the magnification and returns to zoom 32 with no origin.
  ScaleIn(view, units);
  EXPECT_FALSE(view.Magnify.Magnified);
  EXPECT_EQ(view.Origin, (PixelPoint{}));
  EXPECT_EQ(view.Zoom, 32);
}

}  // namespace
}  // namespace plandera
