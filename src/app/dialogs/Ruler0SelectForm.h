#pragma once

#include <QDialog>

#include "core/view/ViewState.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace plandera {

// The ruler-zero dialog ("Adjust Ruler zero position"): two spin edits, 0..100 pixels, for the
// distance from the left to the start of the horizontal ruler (spHoriz) and from the top to the
// start of the vertical one (spVert), each echoed as a length beside it. It starts at the view's
// derived ruler offsets and answers the chosen values.
//
// The main window opens it only with a plan loaded, after returning the view to the
// drawing-area zoom; on "&Accept" it applies the values with AcceptRulerZero, redraws both
// rulers and writes [RULERS].
class TRuler0SelectForm : public QDialog {
  Q_OBJECT

 public:
  // The units and view must outlive the dialog.
  TRuler0SelectForm(const DrawingUnits& units, const ViewState& view, QWidget* parent = nullptr);

  int horizontal() const;
  int vertical() const;

  QSpinBox* spHoriz() const { return spHoriz_; }
  QSpinBox* spVert() const { return spVert_; }
  QLabel* lblHoriz() const { return lblHoriz_; }
  QLabel* lblVert() const { return lblVert_; }
  QPushButton* acceptCMD() const { return accept_; }

 private:
  QSpinBox* AddRow(const QString& text, const QString& name, int value, QLabel*& echo);

  const DrawingUnits& units_;
  QSpinBox* spHoriz_ = nullptr;
  QSpinBox* spVert_ = nullptr;
  QLabel* lblHoriz_ = nullptr;
  QLabel* lblVert_ = nullptr;
  QPushButton* accept_ = nullptr;
};

}  // namespace plandera
