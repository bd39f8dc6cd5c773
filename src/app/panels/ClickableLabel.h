#pragma once

#include <QLabel>

class QMouseEvent;

namespace plandera {

// A label of the status bar that acts on a click: a left-button press and a
// release inside the label emit clicked(). The press is taken by the label, so
// the panel beneath it does not see it.
class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickableLabel(const QString& text = QString(), QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace plandera
