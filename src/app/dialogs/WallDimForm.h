#pragma once

#include <QDialog>
#include <optional>

#include "core/elements/Wall.h"

class QLabel;

namespace plandera {

// The choice of a dimension between two walls ("Dimensions Between Walls"): a
// borderless window centred on the screen with four clickable labels, "&Inside
// Dimensions" (I), "&Outside Dimensions" (O), "&Center to Center" (C) and "Cancel
// &Dimension" (D). The first three close it with OK and a kind; the last, and Esc,
// cancel.
class TWallDimForm : public QDialog {
  Q_OBJECT

 public:
  explicit TWallDimForm(QWidget* parent = nullptr);

  const std::optional<TWallDimKind>& chosen() const { return chosen_; }
  void Choose(std::optional<TWallDimKind> kind);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  std::optional<TWallDimKind> chosen_;
};

// Shows the choice modally; nothing when it was cancelled.
std::optional<TWallDimKind> ChooseWallDimension(QWidget* parent);

}  // namespace plandera
