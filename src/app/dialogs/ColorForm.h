#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>

#include "app/widgets/ColorButton.h"

class QLabel;
class QPushButton;

namespace plandera {

// The colour dialog of the selection ("Change Drawing Color"): " Change drawing color for " and
// the type name or "selected group", `LineColorCMD` "Select Color" (the colour selection dialog,
// starting from the drawing colour), "&Ok", "&Cancel", and a note that the colour shows only
// after un-selecting.
class TColorForm : public QDialog {
  Q_OBJECT

 public:
  // `subject`: the type name of the one selected element, or "selected group".
  TColorForm(const std::string& subject, std::int32_t drawingColour, ColorButton::Chooser chooseColour,
             QWidget* parent = nullptr);

  // The colour when closed with "&Ok".
  std::optional<std::int32_t> chosenColour() const;

  QLabel* label() const { return label_; }
  ColorButton* colourButton() const { return colour_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  QLabel* note() const { return note_; }

 private:
  QLabel* label_ = nullptr;
  ColorButton* colour_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* note_ = nullptr;
};

}  // namespace plandera
