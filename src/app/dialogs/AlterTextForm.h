#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "core/elements/AlterText.h"
#include "core/settings/FontSetting.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace plandera {

class Prompter;
class TRecs;

// The alter-text dialog ("Alter Text Form") for the selected elements whose
// first is a text: `edText` with its content, `edAngle` (whole degrees) with a
// spin of 5, a preview of "Angle" turned in `Image1`, and `FontCMD` "&Font".
// With several texts the content cannot be edited. OK answers the alteration.
class TAlterTextForm : public QDialog {
  Q_OBJECT

 public:
  // `font` opens the font dialog; `prompts` shows the several-texts message.
  TAlterTextForm(const TPlnRec& first, int textCount, Prompter* prompts,
                 std::function<std::optional<FontSetting>(const FontSetting&, QWidget*)> chooseFont,
                 QWidget* parent = nullptr);

  // What OK changes.
  TTextAlteration alteration() const;
  int angle() const;

  QLineEdit* text() const { return text_; }
  QLineEdit* angleBox() const { return angle_; }
  QToolButton* spinUp() const { return up_; }
  QToolButton* spinDown() const { return down_; }
  QLabel* preview() const { return preview_; }

  // The preview picture: "Angle" in 10-point navy Arial turned about the picture's centre.
  static QImage AnglePicture(int degrees, int width, int height);

 private:
  void Step(int step);
  void RefreshPreview();
  void ApplyFontToText();

  FontSetting font_;
  int startAngle_ = 0;
  bool single_ = true;
  QLineEdit* text_ = nullptr;
  QLineEdit* angle_ = nullptr;
  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
  QLabel* preview_ = nullptr;
};

// The selected texts' first record's font as the font dialog starts with it.
FontSetting FontOfText(const TPlnRec& rec);

}  // namespace plandera
