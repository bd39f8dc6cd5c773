#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace plandera {

class ClickableLabel;

// The status bar's drawing-area panel `pnlSize`: the caption "Drawing Area"
// over the size read-out `lblSize`, and the "-" `DecPlnSizeCMD` and "+"
// `IncPlnSizeCMD` buttons that step through the drawing-area table.
class DrawingAreaPanel : public QFrame {
  Q_OBJECT

 public:
  explicit DrawingAreaPanel(QWidget* parent = nullptr);

  // The read-out, for example "100' x 100'".
  void SetSizeText(const QString& text);
  QString sizeText() const;

 signals:
  void decreaseRequested();
  void increaseRequested();
  // A click on "Drawing Area" or `lblSize`: the drawing-area dialog is wanted.
  void dialogRequested();

 private:
  ClickableLabel* caption_;
  ClickableLabel* size_;
};

}  // namespace plandera
