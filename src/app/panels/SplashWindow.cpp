/*
 * Shows and paints the start-up splash. ShowSplash creates the window, shows it, and forces a
 * repaint plus one event pass so it is visible at once rather than at a later event-loop pass. The
 * constructor registers the icon resource, fixes the size and centres the window on the primary
 * screen. paintEvent redraws the gradient, the two bevelled panels, the icon and the name every
 * time.
 */
#include "app/panels/SplashWindow.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

// Q_INIT_RESOURCE must be used outside any namespace, so the call lives in this file-level helper.
static void InitSplashIcon() {
  Q_INIT_RESOURCE(icons);
}

namespace plandera {
namespace {

const QColor kTop(0xF0, 0xFB, 0xFF);
const QColor kBottom(0x66, 0x99, 0xFF);
const QColor kNavy(0, 0, 0x80);
constexpr int kIconSize = 32;

}  // namespace

SplashWindow* SplashWindow::ShowSplash() {
  auto* splash = new SplashWindow;
  splash->show();
  splash->repaint();
  QApplication::processEvents();
  return splash;
}

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  InitSplashIcon();
  setObjectName(QStringLiteral("SplashForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kWidth, kHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // Centres within the whole screen geometry; with no primary screen the window keeps its
    // default position.
    move(area.x() + (area.width() - kWidth) / 2, area.y() + (area.height() - kHeight) / 2);
  }
}

void SplashWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QLinearGradient gradient(0, 0, 0, height());
  gradient.setColorAt(0, kTop);
  gradient.setColorAt(1, kBottom);
  painter.fillRect(rect(), gradient);
  // The bevelled frame around the window and the lowered panel inside it.
  qDrawShadePanel(&painter, rect(), palette(), false, 2);
  // The inner panel is inset 16 pixels left and right and 36 top and bottom, which gives 232 x 88
  // inside the 264 x 160 window.
  const QRect panel = rect().adjusted(16, 36, -16, -36);
  qDrawShadePanel(&painter, panel, palette(), true, 1);
  const QIcon icon(QStringLiteral(":/icons/Plandera.svg"));
  // The icon sits 12 pixels inside the panel's left edge and is centred vertically on the panel.
  const QRect iconBox(panel.left() + 12, panel.center().y() - kIconSize / 2, kIconSize, kIconSize);
  icon.paint(&painter, iconBox);
  QFont name(QStringLiteral("Liberation Serif"));
  name.setStyleHint(QFont::Serif);
  name.setPixelSize(34);
  name.setBold(true);
  painter.setFont(name);
  painter.setPen(kNavy);
  // The name is centred in a box that starts 8 pixels right of the icon and spans the panel's full
  // height.
  const QRect textBox(iconBox.right() + 8, panel.top(), panel.right() - iconBox.right() - 12, panel.height());
  painter.drawText(textBox, Qt::AlignCenter, QStringLiteral("Plandera"));
}

}  // namespace plandera
