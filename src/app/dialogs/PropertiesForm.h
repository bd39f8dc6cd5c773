#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "core/editing/ElementProperties.h"
#include "core/model/PlnRec.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace plandera {

class PropertyLengthBoxes;

// Where the properties dialog opens: the element's index and the plan's
// element count, the drawing mode, and the layers when they are in use.
struct TPropertiesSetup {
  int index = 0;
  int elementCount = 1;
  bool metric = false;
  int unitsPerInch = 32;
  bool layersInUse = true;
  QStringList layers;  // the layer table's names, in its order
  // The type's special alteration, run on the stored record at once; answers the stored record
  // afterwards, or nothing when it did not change. Without it the special button is disabled.
  std::function<std::optional<TPlnRec>()> runSpecial;
};

// The properties dialog of one selected element: stacking order, position,
// the lengths of its type, line style and colour, dimension ends and layer,
// all on a working copy of the record. " &Accept " applies the changed boxes to
// the copy and closes with OK; the caller puts the copy into the plan. Cancel
// and Esc close without touching it.
class TPropertiesForm : public QDialog {
  Q_OBJECT

 public:
  TPropertiesForm(const TPlnRec& rec, const TPropertiesSetup& setup, QWidget* parent = nullptr);

  // The colour selection of ColorCMD (-1: nothing chosen); replaceable by tests.
  std::function<int()> chooseColour;

  // The working copy: as edited after " &Accept ".
  const TPlnRec& edited() const { return edited_; }
  // Whether the special alteration changed the stored record while the dialog was open.
  bool specialRan() const { return specialRan_; }
  // The stacking position chosen in spStack.
  int stackPosition() const;

  const TPropertiesPanels& panels() const { return panels_; }
  PropertyLengthBoxes* lengthBoxes(const QString& name) const;
  QPushButton* button(const QString& name) const;
  QSpinBox* stackBox() const { return spStack_; }
  QComboBox* layerBox() const { return comboLayer_; }
  QRadioButton* dimEndButton(int end) const { return dimEnds_.at(static_cast<size_t>(end)); }

 private:
  void BuildPositionAndStack(const TPropertiesSetup& setup);
  void BuildLengths(const TPropertiesSetup& setup);
  void BuildPen();
  void BuildDimEnds();
  void BuildLayer(const TPropertiesSetup& setup);
  void BuildButtons();
  void RefreshSample();
  void AcceptClick();

  TPlnRec edited_;
  bool specialRan_ = false;
  TPropertiesPanels panels_;
  int unitsPerInch_;
  std::function<std::optional<TPlnRec>()> runSpecial_;
  QSpinBox* spStack_ = nullptr;
  QComboBox* comboLayer_ = nullptr;
  QLabel* sample_ = nullptr;
  std::array<QRadioButton*, 2> dimEnds_{};
};

// Opens the dialog modally on a copy of the record; true with the edited copy
// and the chosen stacking position when accepted.
bool EditElementProperties(TPlnRec& rec, int& stackPosition, const TPropertiesSetup& setup,
                           const std::function<int()>& chooseColour, QWidget* parent);

}  // namespace plandera
