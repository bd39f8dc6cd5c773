/*
 * Emits clicked() only for a left press that the label accepted, followed by a left release inside
 * its rectangle; other buttons, and releases outside, go on to QLabel.
 */
#include "app/panels/ClickableLabel.h"

#include <QMouseEvent>

namespace plandera {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    event->accept();
  } else {
    QLabel::mousePressEvent(event);
  }
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    event->accept();
    emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace plandera
