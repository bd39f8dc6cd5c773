#pragma once

#include <QDialog>
#include <functional>

#include "core/settings/FontSetting.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace plandera {

class ColorButton;

// The program's font dialog ("Font"): face, size 1 to 30, bold, italic,
// underline, strike-out, colour and a sample. Faces start with the three
// portable ones and offer only names a text record can hold; a stored face
// that is not installed stays selectable, and a face the user does not
// change is given back exactly as it came.
class TFontForm : public QDialog {
  Q_OBJECT

 public:
  TFontForm(const FontSetting& font, std::function<int(QWidget*)> chooseColour, QWidget* parent = nullptr);
  FontSetting font() const;

  QComboBox* faces() const { return faces_; }
  QSpinBox* size() const { return size_; }

 private:
  void RefreshSample();

  FontSetting start_;
  QComboBox* faces_ = nullptr;
  QSpinBox* size_ = nullptr;
  QCheckBox* bold_ = nullptr;
  QCheckBox* italic_ = nullptr;
  QCheckBox* underline_ = nullptr;
  QCheckBox* strikeOut_ = nullptr;
  ColorButton* colour_ = nullptr;
  QLabel* sample_ = nullptr;
};

// Shows the font dialog; the chosen font, or nothing when it was cancelled.
std::optional<FontSetting> ChooseFont(const FontSetting& font, std::function<int(QWidget*)> chooseColour,
                                      QWidget* parent = nullptr);

}  // namespace plandera
