#pragma once

#include <QDialog>
#include <optional>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace plandera {

// The rotate dialog (" Rotate Drawing Elements"): the angles 5° … 45° (`rgCwise`) and 90°, 180°
// (`rg180`), the typed angle `edDegrees` with its up-down (0 … 360), the direction `rgDir`
// ("Clockwise", "Counter clockwise", also picked by their arrow pictures), `RotateCMD` "&Rotate",
// enabled once a choice is made and while the box holds a whole number 0 … 360, and `CloseCMD`
// "&Cancel".
class TRotateForm : public QDialog {
  Q_OBJECT

 public:
  explicit TRotateForm(QWidget* parent = nullptr);

  // The clockwise turn in degrees when closed with "&Rotate" (counter-clockwise d is 360 − d).
  std::optional<int> turn() const;

  // The angle box as a whole number 0 … 360, or nothing.
  std::optional<int> typedDegrees() const;

  QRadioButton* angleItem(int degrees) const;  // 5 … 45, 90, 180
  QLineEdit* degreesBox() const { return degrees_; }
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }
  QRadioButton* clockwiseItem() const { return clockwise_; }
  QRadioButton* counterClockwiseItem() const { return counter_; }
  QToolButton* clockwiseArrow() const { return clockwiseArrow_; }
  QToolButton* counterClockwiseArrow() const { return counterArrow_; }
  QPushButton* rotateButton() const { return rotate_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void Picked(QButtonGroup* other, int degrees);
  void Step(int step);
  void RefreshRotate();

  QButtonGroup* small_ = nullptr;
  QButtonGroup* large_ = nullptr;
  std::vector<QRadioButton*> items_;
  QLineEdit* degrees_ = nullptr;
  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
  QRadioButton* clockwise_ = nullptr;
  QRadioButton* counter_ = nullptr;
  QToolButton* clockwiseArrow_ = nullptr;
  QToolButton* counterArrow_ = nullptr;
  QPushButton* rotate_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool chosen_ = false;
};

// A turn of d degrees in the chosen direction as the clockwise turn the elements take.
int ClockwiseTurn(int degrees, bool counterClockwise);

}  // namespace plandera
