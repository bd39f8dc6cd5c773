#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/view/ImageScrollBox.h"
#include "app/view/RulerWidget.h"
#include "app/view/ScrollNavPanel.h"
#include "app/view/ScrollNavigator.h"
#include "app/view/ViewNavigation.h"
#include "app/view/ZoomBoxPanel.h"
#include "core/view/ZoomCommands.h"

namespace plandera {
namespace {

const QColor kNavy(0, 0, 128);

// The view widgets of a main window around a USA view, wired by ViewNavigation.
struct Window {
  DrawingUnits units;
  ViewState view;
  QImage bitmap{1200, 1200, QImage::Format_RGB32};
  QWidget frame;
  ImageScrollBox* box = new ImageScrollBox(&frame);
  RulerWidget* top = new RulerWidget(RulerWidget::Side::Top, &frame);
  RulerWidget* left = new RulerWidget(RulerWidget::Side::Left, &frame);
  ZoomBoxPanel* zoomBox = new ZoomBoxPanel(&frame);
  ScrollNavPanel* scrNav = new ScrollNavPanel(&frame);
  std::unique_ptr<ViewNavigation> navigation;

  explicit Window(QSize client) {
    ApplyDrawingMode(units, DrawingMode::Usa);
    view = NewViewState(units);
    bitmap.fill(Qt::white);
    box->SetImage(&bitmap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setGeometry(100, 20, client.width(), client.height());
    top->setGeometry(80, 0, client.width() + 20, RulerWidget::kThickness);
    left->setGeometry(80, 20, RulerWidget::kThickness, client.height());
    navigation = std::make_unique<ViewNavigation>(view, units, ViewWidgets{box, top, left, zoomBox, scrNav});
    frame.resize(client.width() + 200, client.height() + 100);
    frame.show();
    navigation->RefreshAfterZoom();
  }
  QColor PanelColour(int n) const { return zoomBox->panel(n)->palette().color(QPalette::Window); }
};

TEST(ZoomBox, PanelsScrollToTheirPartAndScrollingPaintsThePanel) {
  Window w({400, 300});
  const ScrollBoxSize size = w.box->boxSize();
  ASSERT_EQ(size.ClientWidth, 400);
  QSignalSpy zoomChanged(w.navigation.get(), &ViewNavigation::zoomChanged);
  for (int n = 1; n <= ZoomBoxPanel::kPanels; ++n) {
    QTest::mouseClick(w.zoomBox->panel(n), Qt::LeftButton);
    const PixelPoint expected{(n - 1) % 4 * ((1200 - 400) / 3), (n - 1) / 4 * ((1200 - 300) / 3)};
    EXPECT_EQ(w.box->scrollPosition(), expected) << n;
    EXPECT_EQ(w.view.Scroll, expected) << n;
    EXPECT_EQ(w.zoomBox->highlighted(), n);
    EXPECT_EQ(w.PanelColour(n), kNavy);
    EXPECT_EQ(w.PanelColour(n == 1 ? 2 : 1), QColor(Qt::white));
  }
  EXPECT_EQ(zoomChanged.count(), 0);  // already at the drawing-area zoom

  // Scrolling by hand paints the panel of the new position: q = (1200 − 400) div 4 = 200
  // across and (1200 − 300) div 4 = 225 down.
  const struct {
    PixelPoint scroll;
    int panel;
  } cases[] = {{{0, 0}, 1},     {{199, 0}, 1},   {{200, 0}, 2}, {{400, 0}, 2}, {{401, 0}, 3},
               {{601, 224}, 4}, {{800, 225}, 8}, {{0, 450}, 5}, {{0, 451}, 9}, {{800, 900}, 16}};
  for (const auto& c : cases) {
    w.box->ScrollTo(c.scroll);
    EXPECT_EQ(w.view.Scroll, c.scroll);
    EXPECT_EQ(w.zoomBox->highlighted(), c.panel) << c.scroll.x << "," << c.scroll.y;
  }
}

TEST(ZoomBox, PanelLeavesTheZoomOutViewAndZoomOutShowsItInRed) {
  Window w({400, 300});
  QSignalSpy zoomChanged(w.navigation.get(), &ViewNavigation::zoomChanged);
  w.box->ScrollTo({300, 300});
  QTest::mouseClick(w.zoomBox->zoomOutStrip(), Qt::LeftButton);
  EXPECT_EQ(w.view.Zoom, 64);
  EXPECT_EQ(w.box->scrollPosition(), (PixelPoint{0, 0}));
  EXPECT_EQ(w.zoomBox->zoomOutColour(), QColor(Qt::red));
  EXPECT_EQ(w.zoomBox->highlighted(), std::nullopt);  // no panel in the zoom-out view
  EXPECT_EQ(zoomChanged.count(), 1);

  QTest::mouseClick(w.zoomBox->panel(6), Qt::LeftButton);
  EXPECT_EQ(w.view.Zoom, 32);
  EXPECT_EQ(w.box->scrollPosition(), ZoomBoxScroll(6, w.box->boxSize()));
  EXPECT_EQ(w.zoomBox->zoomOutColour(), kNavy);
  EXPECT_EQ(w.zoomBox->highlighted(), 6);
  EXPECT_EQ(zoomChanged.count(), 2);
}

TEST(ZoomBox, InAMagnifiedViewPanelsOnlyScroll) {
  Window w({400, 300});
  w.view.Magnify.Magnified = true;
  w.view.Origin = {150, 90};
  SetZoom(w.view, w.units, 10);
  QSignalSpy zoomChanged(w.navigation.get(), &ViewNavigation::zoomChanged);
  QTest::mouseClick(w.zoomBox->panel(11), Qt::LeftButton);
  EXPECT_EQ(w.view.Zoom, 10);
  EXPECT_EQ(w.view.Origin, (PixelPoint{150, 90}));
  EXPECT_EQ(w.box->scrollPosition(), ZoomBoxScroll(11, w.box->boxSize()));
  EXPECT_EQ(w.zoomBox->highlighted(), 11);
  EXPECT_EQ(zoomChanged.count(), 0);
}

TEST(ZoomBox, AWindowWiderThanTheBitmapNeverScrollsNegative) {
  Window w({1400, 1300});
  QTest::mouseClick(w.zoomBox->panel(16), Qt::LeftButton);
  EXPECT_EQ(w.box->scrollPosition(), (PixelPoint{0, 0}));
  EXPECT_EQ(w.view.Scroll, (PixelPoint{0, 0}));
  w.navigation->RepaintZoomBox();
  EXPECT_EQ(w.zoomBox->highlighted(), 1);
}

TEST(ZoomBox, ScrollingRedrawsTheRulerAlongIt) {
  Window w({400, 300});
  THairObj hairs;
  w.navigation->SetHairs(&hairs);
  const HairLayout layout = w.navigation->hairLayout(QSize(700, 500));
  EXPECT_EQ(layout.LeftRulerWidth, RulerWidget::kThickness);
  hairs.MouseMove({56, 60}, w.navigation->hairSurfaces(nullptr), layout);
  ASSERT_TRUE(hairs.topRulerHairDrawn());
  ASSERT_TRUE(hairs.leftRulerHairDrawn());
  // Not-xor on white leaves the hair colour: across the top ruler at x + left-ruler width, across
  // the left ruler at y.
  const QColor hair(200, 0, 200);
  EXPECT_EQ(w.top->image().pixelColor(56 + RulerWidget::kThickness, 10), hair);
  EXPECT_EQ(w.top->image().pixelColor(56 + RulerWidget::kThickness + 1, 10), QColor(Qt::white));
  EXPECT_EQ(w.left->image().pixelColor(10, 60), hair);
  const QImage before = w.top->image().copy();

  w.box->ScrollTo({36, 0});
  EXPECT_EQ(w.view.Scroll, (PixelPoint{36, 0}));
  EXPECT_FALSE(hairs.topRulerHairDrawn());  // the top ruler was redrawn
  EXPECT_TRUE(hairs.leftRulerHairDrawn());
  // Its picture moved 36 pixels (three ticks at zoom 32) to the left, the corner aside.
  const QImage& after = w.top->image();
  for (int x = RulerWidget::kThickness; x + 36 < after.width(); ++x) {
    ASSERT_EQ(after.pixel(x, 19), before.pixel(x + 36, 19)) << x;
  }
}

TEST(ZoomBox, TheTopRulerLinesUpWithThePlanWhereverTheLayoutStartsIt) {
  // Spanning the corner above the left ruler (the fixture), or starting right above the plan.
  for (int rulerLeft : {80, 100}) {
    Window w({400, 300});
    w.top->setGeometry(rulerLeft, 0, 420, RulerWidget::kThickness);
    w.box->ScrollTo({30, 0});
    EXPECT_EQ(w.top->offset(), 100 - rulerLeft);
    // The zero mark (bitmap pixel 24 at zoom 32) sits right above bitmap pixel 24 of the plan.
    const int zero = 24;
    const int atRuler = w.box->viewport()->mapTo(&w.frame, QPoint(zero - 30, 0)).x() - rulerLeft;
    w.box->ScrollTo({0, 0});
    const int atRulerUnscrolled = w.box->viewport()->mapTo(&w.frame, QPoint(zero, 0)).x() - rulerLeft;
    EXPECT_EQ(w.top->image().pixelColor(atRulerUnscrolled, 19), QColor(Qt::black));
    EXPECT_EQ(w.top->image().pixelColor(atRulerUnscrolled + 1, 19), QColor(Qt::white));
    EXPECT_EQ(atRuler + 30, atRulerUnscrolled);

    // The ruler hair follows the cursor: bitmap x 56 is at the same place on the ruler.
    THairObj hairs;
    w.box->ScrollTo({12, 0});
    hairs.MouseMove({56, 60}, w.navigation->hairSurfaces(nullptr), w.navigation->hairLayout(QSize(700, 500)));
    const int hairAt = w.box->viewport()->mapTo(&w.frame, QPoint(56 - 12, 0)).x() - rulerLeft;
    EXPECT_EQ(w.top->image().pixelColor(hairAt, 10), QColor(200, 0, 200));
    EXPECT_EQ(w.left->image().pixelColor(10, 60), QColor(200, 0, 200));
  }
}

TEST(Navigator, DragsTheViewAndReplacesTheZoomBox) {
  Window w({400, 300});
  EXPECT_TRUE(w.scrNav->isHidden());
  w.navigation->SetNavigateWithViewport(true);
  EXPECT_FALSE(w.scrNav->isHidden());
  EXPECT_TRUE(w.zoomBox->isHidden());
  ScrollNavigator* navigator = w.scrNav->navigator();
  EXPECT_EQ(navigator->size(), QSize(61, 33));
  EXPECT_EQ(navigator->pos(), QPoint(2, 2));
  EXPECT_EQ(navigator->toolTip(), "Drag Viewport");
  EXPECT_EQ(navigator->box(), w.box);
  // At the drawing-area zoom only ScaleOutCMD is enabled.
  EXPECT_FALSE(w.scrNav->scaleInCMD()->isEnabled());
  EXPECT_TRUE(w.scrNav->scaleOutCMD()->isEnabled());

  // The frame covers 400/1200 × 61 by 300/1200 × 33 navigator pixels, at the top-left.
  EXPECT_EQ(navigator->viewportFrame(), QRect(0, 0, 20, 8));
  // Dragging it 20 navigator pixels right and 11 down scrolls by 20 × 1200/61 and 11 × 1200/33.
  QTest::mousePress(navigator, Qt::LeftButton, {}, QPoint(5, 3));
  QTest::mouseMove(navigator, QPoint(25, 14));
  QTest::mouseRelease(navigator, Qt::LeftButton, {}, QPoint(25, 14));
  EXPECT_EQ(w.box->scrollPosition(), (PixelPoint{393, 400}));
  EXPECT_EQ(w.view.Scroll, (PixelPoint{393, 400}));
  // Dragging past the end stops at the end of the range.
  QTest::mousePress(navigator, Qt::LeftButton, {}, QPoint(25, 14));
  QTest::mouseMove(navigator, QPoint(200, 200));
  QTest::mouseRelease(navigator, Qt::LeftButton, {}, QPoint(200, 200));
  EXPECT_EQ(w.box->scrollPosition(), (PixelPoint{800, 900}));

  // ScaleOutCMD zooms out; then only ScaleInCMD is enabled, and it comes back.
  QTest::mouseClick(w.scrNav->scaleOutCMD(), Qt::LeftButton);
  EXPECT_EQ(w.view.Zoom, 64);
  EXPECT_TRUE(w.scrNav->scaleInCMD()->isEnabled());
  EXPECT_FALSE(w.scrNav->scaleOutCMD()->isEnabled());
  QTest::mouseClick(w.scrNav->scaleInCMD(), Qt::LeftButton);
  EXPECT_EQ(w.view.Zoom, 32);

  // Back to the zoom box: the navigator is freed.
  w.navigation->SetNavigateWithViewport(false);
  EXPECT_TRUE(w.scrNav->isHidden());
  EXPECT_FALSE(w.zoomBox->isHidden());
  EXPECT_EQ(navigator->box(), nullptr);
}

TEST(ZoomBox, PanelNamesAndHints) {
  ZoomBoxPanel zoomBox;
  EXPECT_EQ(zoomBox.panel(1)->objectName(), "pnlzoom1");
  EXPECT_EQ(zoomBox.panel(16)->objectName(), "pnlzoom16");
  EXPECT_EQ(zoomBox.panel(1)->toolTip(), "Move plan view (Shift F1)");
  EXPECT_EQ(zoomBox.panel(9)->toolTip(), "Move plan view (Shift F9)");
  EXPECT_EQ(zoomBox.panel(0), nullptr);
  EXPECT_EQ(zoomBox.panel(17), nullptr);
  zoomBox.SetHighlighted(99);
  EXPECT_EQ(zoomBox.highlighted(), std::nullopt);
}

}  // namespace
}  // namespace plandera
