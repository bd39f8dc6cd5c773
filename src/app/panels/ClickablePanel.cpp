/*
 * Emits clicked() when a left press on the frame is followed by a left release within its
 * rectangle; other buttons, and releases outside, go on to QFrame.
 */
#include "app/panels/ClickablePanel.h"

#include <QMouseEvent>

namespace plandera {

ClickablePanel::ClickablePanel(QWidget* parent) : QFrame(parent) {}

void ClickablePanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    event->accept();
  } else {
    QFrame::mousePressEvent(event);
  }
}

void ClickablePanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    event->accept();
    emit clicked();
    return;
  }
  QFrame::mouseReleaseEvent(event);
}

}  // namespace plandera
