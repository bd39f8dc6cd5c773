#pragma once

#include <QDialog>
#include <QImage>
#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;

namespace plandera {

// The picture rotation dialog ("Rotate Image ") for one selected picture: a preview of the
// picture file turned by the chosen angle, eight buttons that set the angle ("0º  default" …
// "315º"), two that add or take 45º, the spin box `spAngle` (steps of 5, wrapping at 0 and 360),
// "&Save" and "&Cancel Rotate".
class TRotateBMPForm : public QDialog {
  Q_OBJECT

 public:
  // `picture` may be null (a missing file): the preview stays empty.
  TRotateBMPForm(const QImage& picture, int angle, QWidget* parent = nullptr);

  int angle() const;
  // The angle when closed with "&Save".
  std::optional<int> chosenAngle() const;

  QSpinBox* angleBox() const { return angle_; }
  QLabel* preview() const { return preview_; }
  QPushButton* angleButton(int degrees) const;  // 0, 45 … 315
  QPushButton* plus45() const { return plus45_; }
  QPushButton* minus45() const { return minus45_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* cancelButton() const { return cancel_; }

  // The picture turned counter-clockwise by the angle, scaled to fit a square of `size`
  // pixels and centred on white.
  static QImage Preview(const QImage& picture, int angle, int size);

 private:
  void Wrap(int value);
  void RefreshPreview();

  QImage picture_;
  QSpinBox* angle_ = nullptr;
  QLabel* preview_ = nullptr;
  std::vector<QPushButton*> angleButtons_;
  QPushButton* plus45_ = nullptr;
  QPushButton* minus45_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// The two 45º steps: up from 360 gives 45, down from 0 gives 315.
int AddFortyFive(int angle);
int TakeFortyFive(int angle);

}  // namespace plandera
