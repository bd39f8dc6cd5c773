/*
 * Tests PlanImageWidget against a real TToolEngine that draws through QPainterSurface onto a white
 * 1200 by 1200 bitmap at zoom 8, with the Line tool chosen. Mouse and key events go to the widget
 * and reach the engine. The tests read the stored line back from the TRecs plan, and count
 * non-white pixels to show that rubber bands drawn to earlier points were erased. Further tests
 * cover the right-press signals, escape, the mapping of modifiers and buttons to TShiftState, and
 * an inverted point mark painted over the widget without touching the bitmap.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "app/view/PlanImageWidget.h"
#include "core/tools/ToolEngine.h"
#include "core/elements/PlainBuilders.h"
#include "core/model/Recs.h"
#include "core/render/RenderContext.h"
#include "core/units/DrawingUnits.h"
#include "core/view/ViewState.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

// Plan coordinates are widget pixels times kZoom, so a click at (100, 100) is stored as (800,
// 800).
constexpr int kZoom = 8;

// The plan image over a white bitmap painted by the QPainter surface, with the Line tool.
struct Fixture {
  QImage bitmap{1200, 1200, QImage::Format_RGB32};
  std::unique_ptr<QPainterSurface> surface;
  TRecs plan;
  TRenderContext render;
  ViewState view;
  DrawingUnits units;
  TElementBuilders builders;
  std::unique_ptr<TToolEngine> engine;
  PlanImageWidget widget;

  // Every pointer in env refers to members of this fixture, so the engine lives no longer than the
  // fixture. The Line tool is chosen last, once the widget holds both the image and the engine.
  Fixture() {
    bitmap.fill(Qt::white);
    surface = std::make_unique<QPainterSurface>(bitmap);
    view.Zoom = kZoom;
    render.Zoom = kZoom;
    RegisterPlainBuilders(builders);
    TToolEnvironment env;
    env.Plan = &plan;
    env.Surface = surface.get();
    env.Render = &render;
    env.View = &view;
    env.Units = &units;
    env.Builders = &builders;
    TToolOptions options;
    options.DrawLevelPlumbLines = false;
    engine = std::make_unique<TToolEngine>(env, options);
    widget.SetImage(&bitmap);
    widget.SetEngine(engine.get());
    widget.show();
    engine->ToolButtonClick(TToolButton::LineCMD);
  }
  // Counts pixels whose RGB is not white in the rectangle, edges inclusive. The top byte is masked
  // off so alpha does not count.
  int CountNonWhite(QRect area) const {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        count += (bitmap.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
      }
    }
    return count;
  }
};

TEST(PlanImageWidget, PressDragReleaseDrawsOneLineAndLeavesNoBand) {
  Fixture f;
  // After setup, the engine's Warp is the widget itself.
  EXPECT_EQ(f.engine->environment().Warp, &f.widget);
  QSignalSpy changed(&f.widget, &PlanImageWidget::engineStateChanged);
  QTest::mouseMove(&f.widget, QPoint(100, 100));
  QTest::mousePress(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
  // Wandering bands: each is erased before the next is drawn.
  for (QPoint p : {QPoint(150, 300), QPoint(400, 120), QPoint(300, 200)}) {
    // Each move is built by hand so it carries the held left button in its buttons.
    QMouseEvent move(QEvent::MouseMove, p, f.widget.mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&f.widget, &move);
  }
  EXPECT_TRUE(f.engine->inProgress());
  EXPECT_EQ(f.engine->prompt(), "Click to end drawing a line.");
  QTest::mouseRelease(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));

  ASSERT_EQ(f.plan.Count(), 1);
  TPlnRec rec = f.plan.ElementCopy(0);
  // (100, 100) times zoom 8 gives (800, 800), and (300, 200) gives (2400, 1600).
  EXPECT_EQ(rec.BegPt, (TPoint32{100 * kZoom, 100 * kZoom}));
  EXPECT_EQ(rec.EndPt, (TPoint32{300 * kZoom, 200 * kZoom}));
  EXPECT_FALSE(f.engine->inProgress());
  EXPECT_GT(changed.count(), 0);
  // The stored line is on the bitmap; the bands to the other points left nothing behind.
  EXPECT_GT(f.CountNonWhite(QRect(100, 100, 200, 100)), 150);
  // This box lies along the band to (150, 300), and the band to (400, 120) passes through the next
  // one; both must be blank again.
  EXPECT_EQ(f.CountNonWhite(QRect(101, 210, 60, 100)), 0);
  EXPECT_EQ(f.CountNonWhite(QRect(310, 100, 100, 18)), 0);
}

TEST(PlanImageWidget, ClickClickDrawsALineAndRightPressAsksForTheMenu) {
  Fixture f;
  // A click without a drag starts the segment, and a second click ends it.
  QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
  EXPECT_TRUE(f.engine->inProgress());
  QTest::mouseMove(&f.widget, QPoint(250, 60));
  QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(250, 60));
  ASSERT_EQ(f.plan.Count(), 1);
  EXPECT_EQ(f.plan.ElementCopy(0).EndPt, (TPoint32{250 * kZoom, 60 * kZoom}));

  QSignalSpy menu(&f.widget, &PlanImageWidget::imageMenuRequested);
  QTest::mousePress(&f.widget, Qt::RightButton, Qt::NoModifier, QPoint(70, 80));
  ASSERT_EQ(menu.count(), 1);
  // The menu signal carries the press point in widget coordinates.
  EXPECT_EQ(menu.at(0).at(0).toPoint(), QPoint(70, 80));
  QTest::mouseRelease(&f.widget, Qt::RightButton, Qt::NoModifier, QPoint(70, 80));

  QSignalSpy hidden(&f.widget, &PlanImageWidget::hiddenItemsRequested);
  // Shift, Ctrl and Alt held with a right press raise hiddenItemsRequested instead.
  QTest::mousePress(&f.widget, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                    QPoint(70, 80));
  EXPECT_EQ(hidden.count(), 1);
}

TEST(PlanImageWidget, EscapeKeyEndsTheSegment) {
  Fixture f;
  QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
  ASSERT_TRUE(f.engine->inProgress());
  // Escape drops the unfinished segment, stores nothing and keeps the Line tool.
  QTest::keyClick(&f.widget, Qt::Key_Escape);
  EXPECT_FALSE(f.engine->inProgress());
  EXPECT_EQ(f.plan.Count(), 0);
  EXPECT_EQ(f.engine->tool(), kLineTool);
}

TEST(PlanImageWidget, ShiftStateFollowsModifiersAndButtons) {
  TShiftState s = PlanImageWidget::ShiftStateOf(Qt::ShiftModifier | Qt::AltModifier, Qt::RightButton);
  EXPECT_TRUE(s.Shift);
  EXPECT_FALSE(s.Ctrl);
  EXPECT_TRUE(s.Alt);
  EXPECT_FALSE(s.LeftHeld);
  EXPECT_TRUE(s.RightHeld);
  // Warping needs X11; elsewhere the widget declines and the engine goes on from the clicks.
  Fixture f;
  // WarpCursor's result must match whether the platform can warp the pointer.
  EXPECT_EQ(f.widget.WarpCursor({10, 10}), PlanImageWidget::CanWarpPointer());
}

TEST(PlanImageWidgetMark, ElementPointSquareIsPaintedInvertedOverTheBitmapOnly) {
  QImage bitmap(60, 60, QImage::Format_RGB32);
  bitmap.fill(Qt::white);
  for (int x = 0; x < 60; ++x) {
    bitmap.setPixel(x, 30, qRgb(0, 0, 255));  // a blue row through the square
  }
  // A copy made beforehand proves the mark never draws into the bitmap.
  const QImage before = bitmap.copy();
  PlanImageWidget widget;
  widget.SetImage(&bitmap);
  widget.SetElementPointMark(PixelPoint{20, 30});
  // grab paints the widget, so the mark appears only in what is shown.
  const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(bitmap, before);
  auto at = [&shown](int x, int y) { return shown.pixel(x, y) & 0xFFFFFF; };
  // The outline runs 3 pixels either side of the point.
  for (const QPoint p : {QPoint(17, 27), QPoint(23, 27), QPoint(17, 33), QPoint(23, 33), QPoint(20, 27)}) {
    EXPECT_EQ(at(p.x(), p.y()), 0u) << p.x() << "," << p.y();  // white inverted
  }
  EXPECT_EQ(at(17, 30), 0xFFFF00u);  // blue inverted is yellow
  EXPECT_EQ(at(20, 30), 0x0000FFu);  // the inside is left alone
  // Column 16 lies one pixel outside the outline and keeps the bitmap's blue.
  EXPECT_EQ(at(16, 30), 0x0000FFu);
  // (24, 27) lies one pixel past the top-right corner and stays white.
  EXPECT_EQ(at(24, 27), 0xFFFFFFu);

  // Clearing the mark makes the widget show the bare bitmap again.
  widget.SetElementPointMark(std::nullopt);
  EXPECT_EQ(widget.grab().toImage().convertToFormat(QImage::Format_RGB32),
            before.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace plandera
