#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QRadioButton;

namespace plandera {

class Prompter;
struct UserPaperSettings;

// A user paper size in millimetres, as the printer takes it.
struct TUserPaper {
  double WidthMm = 0;
  double HeightMm = 0;
};

// " User Defined Paper Sizes": the unit (rgMetric " cm" / "inches", starting on the drawing
// mode's), the width and height (edWidth, edHeight: digits, "-" and "." only; other keys beep
// and are dropped), starting with the texts typed last. " &Accept " checks both as numbers
// above 0, saves the typed texts in the settings and answers the size in millimetres
// (cm × 10, inches × 25.4); " &Cancel " leaves.
class TUserPaperForm : public QDialog {
  Q_OBJECT

 public:
  TUserPaperForm(UserPaperSettings& texts, bool metric, Prompter& prompter, QWidget* parent = nullptr);

  const std::optional<TUserPaper>& paper() const { return paper_; }

  // The texts as a size in millimetres; the heading and text of the message when one is not
  // a number above 0.
  struct Checked {
    std::optional<TUserPaper> paper;
    const char* heading = nullptr;
    const char* text = nullptr;
  };
  static Checked Check(const QString& width, const QString& height, bool inches);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AcceptClick();

  UserPaperSettings& texts_;
  Prompter& prompter_;
  QRadioButton* cm_ = nullptr;
  QRadioButton* inches_ = nullptr;
  QLineEdit* width_ = nullptr;
  QLineEdit* height_ = nullptr;
  std::optional<TUserPaper> paper_;
};

}  // namespace plandera
