/*
 * Tests two small windows. The warning panel stays a hidden child until ShowWarning, then spans
 * the top of its parent and follows its width. The splash window, created by ShowSplash, deletes
 * itself when closed. Pixel checks on the grabbed splash confirm its gradient and the navy product
 * name.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>

#include "app/panels/SplashWindow.h"
#include "app/panels/WarningPanel.h"

namespace plandera {
namespace {

TEST(WarningPanel, HiddenUntilShownThenLiesOverTheTopOfTheScrollBox) {
  QWidget box;
  box.resize(400, 300);
  box.show();
  // The panel is owned by box and freed with it; it starts hidden even though its parent is shown.
  auto* warning = new WarningPanel(&box);
  EXPECT_EQ(warning->objectName(), QStringLiteral("pnlWarning"));
  EXPECT_FALSE(warning->isVisible());
  warning->ShowWarning(QStringLiteral("Loading Figures..."));
  EXPECT_TRUE(warning->isVisible());
  EXPECT_EQ(warning->text(), QStringLiteral("Loading Figures..."));
  EXPECT_EQ(warning->geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(warning->width(), 400);
  EXPECT_GT(warning->height(), warning->fontMetrics().height());
  EXPECT_LT(warning->height(), 300);
  box.resize(600, 300);
  // processEvents delivers the parent's resize so the panel can stretch to 600.
  QApplication::processEvents();
  EXPECT_EQ(warning->width(), 600);
  warning->HideWarning();
  EXPECT_FALSE(warning->isVisible());
}

TEST(SplashWindow, BorderlessOnTopCentredAndFreedWhenClosed) {
  SplashWindow* splash = SplashWindow::ShowSplash();
  ASSERT_NE(splash, nullptr);
  // QPointer clears itself when the splash is deleted, which is how the end of the test sees that
  // closing freed it.
  const QPointer<SplashWindow> watch(splash);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(splash->size(), QSize(264, 160));
  const Qt::WindowFlags flags = splash->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(splash->testAttribute(Qt::WA_DeleteOnClose));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // A tolerance of one pixel allows for rounding when the screen and the 264 by 160 window differ
  // by an odd amount.
  EXPECT_LE(std::abs(splash->geometry().center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(splash->geometry().center().y() - screen.center().y()), 1);

  // The gradient runs from #F0FBFF at the top to #6699FF at the bottom.
  const QImage image = splash->grab().toImage();
  const QColor top = image.pixelColor(8, 4);
  const QColor bottom = image.pixelColor(8, 155);
  EXPECT_NEAR(top.red(), 0xF0, 8);
  EXPECT_NEAR(top.blue(), 0xFF, 8);
  EXPECT_NEAR(bottom.red(), 0x66, 8);
  EXPECT_NEAR(bottom.green(), 0x99, 8);
  EXPECT_NEAR(bottom.blue(), 0xFF, 8);
  // The product name is written in navy in the middle.
  int navy = 0;
  for (int y = 40; y < 120; ++y) {
    for (int x = 60; x < 250; ++x) {
      navy += image.pixelColor(x, y) == QColor(0, 0, 0x80) ? 1 : 0;
    }
  }
  EXPECT_GT(navy, 100);

  splash->close();
  // WA_DeleteOnClose schedules a deferred delete, so that event has to be sent before the pointer
  // can become null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
}

}  // namespace
}  // namespace plandera
