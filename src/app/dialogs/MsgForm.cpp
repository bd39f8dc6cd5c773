#include "app/dialogs/MsgForm.h"

#include <QLabel>
#include <QVBoxLayout>

namespace plandera {

TMsgForm::TMsgForm(const QString& caption, const QString& text, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint),
      mainWindow_(mainWindow),
      label_(new QLabel(text, this)) {
  setObjectName(QStringLiteral("MsgForm"));
  setWindowTitle(caption);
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
  move(frame.right() + 1 - frameGeometry().width(), frame.top());
}

}  // namespace plandera
