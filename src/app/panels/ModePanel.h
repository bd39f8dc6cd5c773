#pragma once

#include "app/panels/ClickablePanel.h"

class QLabel;

namespace plandera {

// The status bar's mode panel `pnlMode`: the drawing mode `lblMode`
// ("USA Mode" / "Metric Mode") over the element count `lblCount`. A click
// anywhere on it asks to switch to the other drawing mode.
class ModePanel : public ClickablePanel {
  Q_OBJECT

 public:
  explicit ModePanel(QWidget* parent = nullptr);

  void SetMode(bool metric);
  // "1 element", "0 elements", "12 elements".
  void SetCount(int count);
  QString modeText() const;
  QString countText() const;

 signals:
  void switchRequested();

 private:
  QLabel* mode_;
  QLabel* count_;
};

}  // namespace plandera
