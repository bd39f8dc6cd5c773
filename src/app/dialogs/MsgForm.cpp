/*
 * Shows a tool window that stays on top, with a caption and one label. The constructor turns CR LF
 * into LF. PlaceAtTopRight or RestorePlacement then sets its position. Closing it, by Esc or
 * otherwise, emits that position as "x,y" text, so the owner can store it and hand it to
 * RestorePlacement next time.
 */
#include "app/dialogs/MsgForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace plandera {

TMsgForm::TMsgForm(const QString& caption, const QString& text, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint),
      mainWindow_(mainWindow),
      label_(new QLabel(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this)) {
  setObjectName(QStringLiteral("MsgForm"));
  setWindowTitle(caption);
  // Showing the window does not take keyboard focus from the main window.
  setAttribute(Qt::WA_ShowWithoutActivating);
  label_->setObjectName(QStringLiteral("Label1"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  adjustSize();
}

void TMsgForm::PlaceAtTopRight() {
  if (mainWindow_ == nullptr) {
    return;
  }
  const QRect frame = mainWindow_->frameGeometry();
  // Lines up the right edges of the two frames: with the main frame spanning x 100 to 899 and this
  // frame 200 wide, x becomes 700.
  move(frame.right() + 1 - frameGeometry().width(), frame.top());
}

std::string TMsgForm::Placement() const {
  return QStringLiteral("%1,%2").arg(pos().x()).arg(pos().y()).toStdString();
}

bool TMsgForm::RestorePlacement(const std::string& placement) {
  const QStringList parts = QString::fromStdString(placement).split(QLatin1Char(','));
  bool okX = false;
  bool okY = false;
  // Anything other than exactly two comma-separated integers fails. "120, 40" moves the window to
  // (120, 40); "120" or "a,40" returns false and leaves the window where it is.
  const int x = parts.size() == 2 ? parts[0].trimmed().toInt(&okX) : 0;
  const int y = parts.size() == 2 ? parts[1].trimmed().toInt(&okY) : 0;
  if (!okX || !okY) {
    return false;
  }
  move(x, y);
  return true;
}

void TMsgForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TMsgForm::closeEvent(QCloseEvent* event) {
  emit closing(QString::fromStdString(Placement()));
  QWidget::closeEvent(event);
}

}  // namespace plandera
