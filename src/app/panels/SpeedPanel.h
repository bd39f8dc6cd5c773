#pragma once

#include <QFrame>

class QLabel;

namespace plandera {

// The status bar's cursor-speed panel `pnlSpeed`: " Speed:" over the step
// read-out `lblSpeed`, and the "+" `IncSpeedCMD` and "-" `DecSpeedCMD`
// buttons that change the cursor step.
class SpeedPanel : public QFrame {
  Q_OBJECT

 public:
  explicit SpeedPanel(QWidget* parent = nullptr);

  void SetSpeedText(const QString& text);
  QString speedText() const;

 signals:
  void increaseRequested();
  void decreaseRequested();

 private:
  QLabel* speed_;
};

}  // namespace plandera
