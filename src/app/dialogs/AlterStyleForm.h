#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "core/render/LineStyles.h"
#include "core/render/SurfacePen.h"

class QLabel;
class QPushButton;

namespace plandera {

// The line-style dialog ("Change Line Styles"): seven buttons, each showing
// its line, from thin solid to dash-dot-dot, and "&Cancel". A style button
// sets the chosen pen style and width and closes the dialog with OK.
class TAlterStyleForm : public QDialog {
  Q_OBJECT

 public:
  explicit TAlterStyleForm(QWidget* parent = nullptr);
  // For the selection: the label " Change Line Style for Selected " + `subject` + "?", with the
  // subject the one element's type name or "group".
  TAlterStyleForm(const QString& subject, QWidget* parent);

  QLabel* label() const { return label_; }

  // The style of the button pressed; std::nullopt while none was.
  const std::optional<TLineStyle>& chosen() const { return chosen_; }

  // The style buttons in table order (PenSolid … PenDashDot2), and CancelCMD.
  QPushButton* styleButton(int index) const { return buttons_.at(static_cast<size_t>(index)); }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::array<QPushButton*, kLineStyles.size()> buttons_{};
  QPushButton* cancel_ = nullptr;
  QLabel* label_ = nullptr;
  std::optional<TLineStyle> chosen_;
};

// The picture of a line style on its button: a black line across a white strip.
QImage LineStylePicture(const TLineStyle& style, int width, int height);

// Shows the dialog modally; on OK the pen takes the chosen style and width
// (its colour and mode stay) and the answer is true.
bool AlterLineStyle(SurfacePen& pen, QWidget* parent = nullptr);

}  // namespace plandera
