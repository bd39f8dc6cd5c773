#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace plandera {

class Prompter;

// What the size dialog is opened with: its caption (pictures reuse the dialog), the name shown,
// the stored width and height in plan units, the drawing mode's UnitsPerInch and whether the
// plan is metric, and where its refusal is shown.
struct TFigSizeSetup {
  QString Caption = QStringLiteral("Set Furniture and Appliance Sizes");
  QString Name;
  int32_t Width = 0;
  int32_t Height = 0;
  bool Metric = false;
  int UnitsPerInch = 32;
  Prompter* Prompts = nullptr;
};

// `TFigSizeForm`: the wanted width and height of a figure (feet and inches, or millimetres in
// metric mode), turned on OK into the factors its scales are multiplied by. A size of 0 is
// refused ("Size" / "Specify the width and height first") and the dialog stays open.
class TFigSizeForm : public QDialog {
  Q_OBJECT

 public:
  explicit TFigSizeForm(const TFigSizeSetup& setup, QWidget* parent = nullptr);

  // The horizontal and vertical factors of an accepted dialog (a stored size 0 keeps 1).
  std::optional<std::pair<double, double>> factors() const { return factors_; }

  QLabel* lblFigname() const { return name_; }
  QSpinBox* spWidFt() const { return widFt_; }
  QSpinBox* spWidIn() const { return widIn_; }
  QSpinBox* spHtFt() const { return htFt_; }
  QSpinBox* spHtIn() const { return htIn_; }
  QPushButton* OKCMD() const { return ok_; }
  QPushButton* CancelCMD() const { return cancel_; }

 private:
  void OKClick();

  TFigSizeSetup setup_;
  QLabel* name_ = nullptr;
  QSpinBox* widFt_ = nullptr;
  QSpinBox* widIn_ = nullptr;
  QSpinBox* htFt_ = nullptr;
  QSpinBox* htIn_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  std::optional<std::pair<double, double>> factors_;
};

}  // namespace plandera
