#pragma once

#include <QFrame>

class QMouseEvent;

namespace plandera {

// A status-bar panel that acts on a click on its own background (or on any
// child that lets mouse presses through): a left-button press and a release
// inside the panel emit clicked().
class ClickablePanel : public QFrame {
  Q_OBJECT

 public:
  explicit ClickablePanel(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace plandera
