/*
 * A bold, pale-yellow label laid over the top edge of its parent and hidden until ShowWarning sets
 * its text, sizes it to the parent's width and paints it at once. An event filter on the parent
 * keeps the strip full width on each resize, but only while it is visible.
 */
#include "app/panels/WarningPanel.h"

#include <QEvent>

namespace plandera {

WarningPanel::WarningPanel(QWidget* scrollBox) : QLabel(scrollBox) {
  setObjectName(QStringLiteral("pnlWarning"));
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
  colours.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
  setPalette(colours);
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  hide();
  if (scrollBox) {
    scrollBox->installEventFilter(this);
  }
}

void WarningPanel::ShowWarning(const QString& text) {
  setText(text);
  FitToParent();
  raise();
  show();
  repaint();
}

void WarningPanel::HideWarning() {
  hide();
}

void WarningPanel::FitToParent() {
  // One text line plus 12 pixels of frame and margin: a font 16 pixels high gives a 28-pixel
  // strip.
  const int height = fontMetrics().height() + 12;
  const int width = parentWidget() ? parentWidget()->width() : sizeHint().width();
  setGeometry(0, 0, width, height);
}

bool WarningPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
    FitToParent();
  }
  return QLabel::eventFilter(watched, event);
}

}  // namespace plandera
