#pragma once

#include <QLabel>

namespace plandera {

// `pnlWarning`: a strip laid over the top of the plan's scroll box that tells
// the user about a long operation ("Loading Figures..."). It stays hidden
// until a warning is shown and is painted at once, before the operation
// blocks the event loop.
class WarningPanel : public QLabel {
  Q_OBJECT

 public:
  // `scrollBox` is the widget the panel lies over; it becomes the parent.
  explicit WarningPanel(QWidget* scrollBox);

  void ShowWarning(const QString& text);
  void HideWarning();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitToParent();
};

}  // namespace plandera
