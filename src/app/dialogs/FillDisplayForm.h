#pragma once

#include <QDialog>
#include <QImage>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/elements/FilledPolygon.h"

class QCheckBox;
class QPushButton;

namespace plandera {

// What the fill-pattern dialog starts from.
struct TFillDisplaySetup {
  std::int32_t DrawingColor = 0;  // the main window's drawing colour: bitmap ink and "Drawing Color"
  bool HideOutline = false;       // "Hide Fill Outline" as last left
  std::function<int(QWidget*)> ChooseColour;  // a colour or -1
};

// The fill-pattern dialog ("Select Fill Pattern"): a white pane of fill swatches
// (solid fills, the six hatches in the first thirteen fill palette colours,
// "Background Color", "Drawing Color" and the 39 bitmaps in the drawing colour).
// A click on a swatch chooses its code and closes with OK; "Fill Color" chooses
// code 0 in a colour of the colour selection dialog; " &Close ", Esc and the
// close box close with no choice.
class TFillDisplayForm : public QDialog {
  Q_OBJECT

 public:
  explicit TFillDisplayForm(TFillDisplaySetup setup, QWidget* parent = nullptr);

  // The choice, with the hide-outline flag; nothing when closed without one.
  const std::optional<TFillChoice>& choice() const { return choice_; }
  bool hideOutline() const;

  QWidget* swatches() const { return swatches_; }

 private:
  void Choose(std::int32_t code, std::int32_t customColor);
  void FillColorClick();

  TFillDisplaySetup setup_;
  std::optional<TFillChoice> choice_;
  QWidget* swatches_ = nullptr;
  QCheckBox* hideOutline_ = nullptr;
};

// The swatches as the dialog paints them (white paper, black outlines).
QImage PaintFillSwatches(std::int32_t drawingColor);

}  // namespace plandera
