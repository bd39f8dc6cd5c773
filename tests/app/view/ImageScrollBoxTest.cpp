#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include "app/view/ImageScrollBox.h"
#include "app/view/PlanImageView.h"

namespace plandera {
namespace {

// A scroll box 400 × 300 pixels of client area over a 1200 × 1200 bitmap.
struct Fixture {
  QImage bitmap{1200, 1200, QImage::Format_RGB32};
  ImageScrollBox box;
  Fixture() {
    bitmap.fill(Qt::white);
    box.SetImage(&bitmap);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.resize(400, 300);
    box.show();
  }
  void Wheel(QPoint angle, QPoint pixels = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent event(QPointF(50, 50), QPointF(50, 50), pixels, angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box.viewport(), &event);
  }
};

TEST(ImageScrollBox, RangesAreTheBitmapAndPositionsStayInside) {
  Fixture f;
  const ScrollBoxSize size = f.box.boxSize();
  EXPECT_EQ(size.RangeX, 1200);
  EXPECT_EQ(size.RangeY, 1200);
  EXPECT_EQ(size.ClientWidth, 400);
  EXPECT_EQ(size.ClientHeight, 300);
  EXPECT_EQ(f.box.ScrollTo({-50, -1}), (PixelPoint{0, 0}));
  EXPECT_EQ(f.box.ScrollTo({5000, 450}), (PixelPoint{800, 450}));
  EXPECT_EQ(f.box.visibleArea(), QRect(800, 450, 400, 300));

  // A client larger than the bitmap cannot scroll.
  f.box.resize(1500, 1400);
  EXPECT_EQ(f.box.ScrollTo({300, 300}), (PixelPoint{0, 0}));
}

TEST(ImageScrollBox, TellsOfScrollsAndOfTheMouseEnteringTheBars) {
  Fixture f;
  f.box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  f.box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QSignalSpy horz(&f.box, &ImageScrollBox::scrolledHorz);
  QSignalSpy vert(&f.box, &ImageScrollBox::scrolledVert);
  QSignalSpy entered(&f.box, &ImageScrollBox::scrollBarsEntered);
  f.box.ScrollTo({250, 0});
  ASSERT_EQ(horz.count(), 1);
  EXPECT_EQ(horz.at(0).at(0).toInt(), 250);
  EXPECT_EQ(vert.count(), 0);  // the vertical bar did not move
  f.box.verticalScrollBar()->setValue(40);
  ASSERT_EQ(vert.count(), 1);
  EXPECT_EQ(f.box.scrollPosition(), (PixelPoint{250, 40}));

  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(f.box.verticalScrollBar(), &enter);
  EXPECT_EQ(entered.count(), 1);
  QApplication::sendEvent(f.box.viewport(), &enter);
  EXPECT_EQ(entered.count(), 1);  // the plan itself is no scroll bar
}

TEST(ImageScrollBox, WheelMovesTenPixelsPerNotchAndTouchpadsTheirPixels) {
  const struct {
    QPoint angle;
    QPoint pixels;
    Qt::KeyboardModifiers modifiers;
    PixelPoint expected;  // from (100, 100)
  } cases[] = {
      {{0, -120}, {}, Qt::NoModifier, {100, 110}},        // one notch toward the user: down
      {{0, 360}, {}, Qt::NoModifier, {100, 70}},          // three notches away: up 30
      {{0, -240}, {}, Qt::ControlModifier, {120, 100}},   // Ctrl turns it sideways
      {{-120, 0}, {}, Qt::NoModifier, {110, 100}},        // a sideways wheel
      {{0, -120}, {0, -37}, Qt::NoModifier, {100, 137}},  // a touchpad: its pixels, not notches
      {{0, 120}, {-5, 12}, Qt::NoModifier, {105, 88}},
      {{0, -12000}, {}, Qt::NoModifier, {100, 900}},  // held at the end of the range
      {{0, 12000}, {}, Qt::NoModifier, {100, 0}},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.box.ScrollTo({100, 100});
    QSignalSpy wheel(&f.box, &ImageScrollBox::wheelScrolled);
    f.Wheel(c.angle, c.pixels, c.modifiers);
    EXPECT_EQ(f.box.scrollPosition(), c.expected) << c.angle.y() << " " << c.pixels.y();
    EXPECT_EQ(wheel.count(), 1);
  }
}

TEST(ImageScrollBox, HighResolutionWheelStepsAddUpToNotches) {
  Fixture f;
  f.box.ScrollTo({0, 100});
  QSignalSpy vert(&f.box, &ImageScrollBox::scrolledVert);
  for (int i = 0; i < 7; ++i) {
    f.Wheel({0, -30});  // a quarter notch each
  }
  EXPECT_EQ(f.box.scrollPosition().y, 110);  // one whole notch so far, three quarters pending
  f.Wheel({0, -30});
  EXPECT_EQ(f.box.scrollPosition().y, 120);
  ASSERT_EQ(vert.count(), 2);
  EXPECT_EQ(vert.at(1).at(0).toInt(), 120);
}

TEST(ImageScrollBox, ShowsTheBitmapAndKeepsItWhenThePlanImageIsInstalled) {
  Fixture f;
  f.bitmap.setPixelColor(810, 460, Qt::red);
  f.box.ScrollTo({800, 450});
  QImage shown = f.box.viewport()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(11, 10), QColor(Qt::white));

  // The plan image widget replaces the plain view; bitmap and position stay.
  auto* planImage = new PlanImageView;
  f.box.SetImageView(planImage);
  EXPECT_EQ(f.box.imageView(), planImage);
  EXPECT_EQ(planImage->image(), &f.bitmap);
  EXPECT_EQ(f.box.scrollPosition(), (PixelPoint{800, 450}));
  EXPECT_EQ(f.box.viewport()->grab().toImage().pixelColor(10, 10), QColor(Qt::red));
}

}  // namespace
}  // namespace plandera
