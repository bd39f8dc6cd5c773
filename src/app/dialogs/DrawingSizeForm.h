#pragma once

#include <QDialog>
#include <functional>

#include "core/units/DrawingMode.h"
#include "core/view/ViewState.h"

class QAction;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace plandera {

// The drawing-area dialog ("Drawing Area Size Selection"): steps through the drawing-area table
// of the current mode with a spin button, shows the size of the chosen entry (edSize) and the
// minimum cursor movement at it (edMove), and answers the chosen table index. "&Default Size"
// picks the entry whose value is UnitsPerInch. Its Options menu switches the drawing mode
// through the main window; the dialog then follows the new mode's table.
//
// On OK the main window applies the index with SelectDrawingArea (drawing area = entry, zoom-out
// value = the next entry, ending in the zoom-out view) and refreshes the view.
class TDrawingSizeForm : public QDialog {
  Q_OBJECT

 public:
  // Asks for the mode (USADrawingMode1 / MetricDrawingMode1) and answers whether it changed;
  // the units and the view given to the dialog then hold the new mode's values.
  using ModeSwitcher = std::function<bool(DrawingMode)>;

  // `onlyPlanIsEmpty`: only one plan is open and it holds no elements (the dialog then starts
  // at the default size). The units and view must outlive the dialog.
  TDrawingSizeForm(const DrawingUnits& units, const ViewState& view, bool onlyPlanIsEmpty,
                   QWidget* parent = nullptr);

  void SetModeSwitcher(ModeSwitcher switcher) { switcher_ = std::move(switcher); }

  // The table index chosen (within [0, count − 1]).
  int selectedIndex() const { return index_; }
  void SelectIndex(int index);

  // The controls, for the main window's keyboard focus and for tests.
  QLineEdit* edSize() const { return edSize_; }
  QLineEdit* edMove() const { return edMove_; }
  QToolButton* spinUp() const { return spinUp_; }
  QToolButton* spinDown() const { return spinDown_; }
  QPushButton* defaultCMD() const { return default_; }
  QPushButton* okCMD() const { return ok_; }
  QAction* usaDrawingMode1() const { return usa_; }
  QAction* metricDrawingMode1() const { return metric_; }

 private:
  void Show();
  void SwitchMode(DrawingMode mode);
  void CheckMode();

  const DrawingUnits& units_;
  const ViewState& view_;
  bool onlyPlanIsEmpty_;
  int index_ = 0;
  ModeSwitcher switcher_;
  QLineEdit* edSize_ = nullptr;
  QLineEdit* edMove_ = nullptr;
  QToolButton* spinUp_ = nullptr;
  QToolButton* spinDown_ = nullptr;
  QPushButton* default_ = nullptr;
  QPushButton* ok_ = nullptr;
  QAction* usa_ = nullptr;
  QAction* metric_ = nullptr;
};

}  // namespace plandera
