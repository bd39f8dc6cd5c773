#include <gtest/gtest.h>

#include "ViewPrinters.h"
#include "core/view/Magnify.h"

namespace plandera {
namespace {

DrawingUnits Units(DrawingMode mode) {
  DrawingUnits units;
  ApplyDrawingMode(units, mode);
  return units;
}

TEST(Magnify, ZoomSearchKeepsWideRectanglesAndNeverGoesBelowOne) {
  const struct {
    DrawingMode mode;
    bool allSizes;
    int zoom;
    PixelPoint first, second;
    std::optional<int> snap;
    int expectedZoom;
    PixelPoint expectedOrigin;
  } cases[] = {
      // Already 800 pixels wide in an 800 x 600 client: the zoom stays.
      {DrawingMode::Usa, false, 32, {100, 50}, {900, 60}, std::nullopt, 32, {100, 50}},
      // 100 x 50 pixels: down to the first zoom at which it is 790 pixels wide.
      {DrawingMode::Usa, false, 32, {0, 0}, {100, 50}, std::nullopt, 4, {0, 0}},
      {DrawingMode::Usa, false, 32, {100, 50}, {0, 0}, std::nullopt, 4, {0, 0}},  // corners in any order
      {DrawingMode::Usa, false, 32, {8, 4}, {108, 54}, std::nullopt, 4, {64, 32}},
      // Snapping with manual spacing: the zoom takes the parity of the snap distance.
      {DrawingMode::Usa, false, 32, {0, 0}, {100, 50}, 3, 5, {0, 0}},
      {DrawingMode::Usa, false, 32, {0, 0}, {100, 50}, 8, 4, {0, 0}},
      // A tiny rectangle stops at zoom 1, also when the view starts there.
      {DrawingMode::Usa, false, 32, {10, 10}, {20, 20}, std::nullopt, 1, {320, 320}},
      {DrawingMode::Usa, false, 1, {10, 10}, {20, 20}, std::nullopt, 1, {10, 10}},
      {DrawingMode::Usa, false, 32, {10, 10}, {10, 10}, std::nullopt, 1, {320, 320}},
      // Metric mode snaps the found zoom (13) to its list.
      {DrawingMode::Metric, true, 25, {0, 0}, {420, 1}, std::nullopt, 15, {0, 0}},
      {DrawingMode::Metric, false, 25, {0, 0}, {420, 1}, std::nullopt, 10, {0, 0}},
  };
  for (const auto& c : cases) {
    const DrawingUnits units = Units(c.mode);
    ViewState view = NewViewState(units);
    view.UseAllZoomSizes = c.allSizes;
    SetZoom(view, units, c.zoom);
    view.Scroll = {30, 40};
    MagnifyArea(view, units, c.first, c.second, 800, 600, c.snap);
    EXPECT_EQ(view.Zoom, c.expectedZoom) << c.zoom << " " << c.second.x;
    EXPECT_EQ(view.Origin, c.expectedOrigin) << c.zoom << " " << c.second.x;
    EXPECT_TRUE(view.Magnify.Magnified);
    EXPECT_EQ(view.Scroll, (PixelPoint{}));
  }
}

TEST(Magnify, ExtentAndMappingAfterMagnifying) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  ViewState view = NewViewState(usa);
  MagnifyArea(view, usa, {8, 4}, {108, 54}, 800, 600, std::nullopt);
  EXPECT_EQ(view.Magnify.Extent, (PlanPoint{3200, 1600}));
  // The magnified area's top-left corner now shows at pixel (0, 0).
  EXPECT_EQ(ToPlan(view, {0, 0}), (PlanPoint{256, 128}));
  EXPECT_EQ(ToPixels(view, {256, 128}), (PixelPoint{0, 0}));
}

TEST(Magnify, ClickStartsOrCancelsAndCancelRestoresTheView) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  for (bool fromZoomOut : {false, true}) {
    ViewState view = NewViewState(usa);
    SetZoom(view, usa, fromZoomOut ? view.ZoomOut : view.DrawingArea);
    view.Scroll = {120, 240};
    EXPECT_EQ(MagnifyAreaClick(view, usa, false), MagnifyAction::Started);
    MagnifyArea(view, usa, {0, 0}, {100, 50}, 800, 600, std::nullopt);
    ASSERT_TRUE(view.Magnify.Magnified);
    EXPECT_EQ(MagnifyAreaClick(view, usa, false), MagnifyAction::Cancelled);
    EXPECT_FALSE(view.Magnify.Magnified);
    EXPECT_EQ(view.Origin, (PixelPoint{}));
    EXPECT_EQ(view.Zoom, fromZoomOut ? 64 : 32);
    EXPECT_EQ(view.Scroll, (PixelPoint{120, 240}));
  }
  ViewState view = NewViewState(usa);
  EXPECT_EQ(MagnifyAreaClick(view, usa, false), MagnifyAction::Started);
  EXPECT_EQ(MagnifyAreaClick(view, usa, true), MagnifyAction::CancelledTool);
  EXPECT_EQ(view.Zoom, 32);
}

}  // namespace
}  // namespace plandera
