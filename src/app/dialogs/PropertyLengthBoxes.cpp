/*
 * Builds one captioned length editor: a single millimetre box in metric mode, or three boxes for
 * feet, inches and 32nds. SetLength puts a plan length into the boxes and records what they then
 * show. Length joins the boxes back into plan units, and Changed compares the boxes against that
 * record. Until SetLength has run, opened_ is empty, so Changed answers true.
 */
#include "app/dialogs/PropertyLengthBoxes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>

#include "core/editing/ElementProperties.h"

namespace plandera {
namespace {

// A signed box gets the range -maximum..maximum and an unsigned one gets 0..maximum. The unit
// label is added only when the unit is not empty.
QSpinBox* AddBox(QHBoxLayout* layout, QWidget* parent, const QString& name, int maximum, bool signedValue,
                 const QString& unit) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(signedValue ? -maximum : 0, maximum);
  layout->addWidget(box);
  if (!unit.isEmpty()) {
    layout->addWidget(new QLabel(unit, parent));
  }
  return box;
}

// Clamps a value into the box's range. For example, -5 in a 0..max box shows 0.
int Held(int64_t value, const QSpinBox* box) {
  return static_cast<int>(std::clamp<int64_t>(value, box->minimum(), box->maximum()));
}

}  // namespace

PropertyLengthBoxes::PropertyLengthBoxes(const QString& caption, const QString& name, bool metric,
                                         int unitsPerInch, bool signedValue, QWidget* parent)
    : QWidget(parent), metric_(metric), unitsPerInch_(std::max(unitsPerInch, 1)) {
  setObjectName(name);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(caption, this);
  label->setMinimumWidth(110);
  layout->addWidget(label);
  if (metric_) {
    // Each box is named from the editor's name plus its unit, for example LeftMM, or WidthFeet,
    // WidthInches and Width32nds.
    boxes_.push_back(AddBox(layout, this, name + QStringLiteral("MM"), kMaxMillimetreBox, signedValue,
                            QStringLiteral("mm")));
  } else {
    boxes_.push_back(AddBox(layout, this, name + QStringLiteral("Feet"), kMaxFeetBox, signedValue,
                            QStringLiteral("'")));
    boxes_.push_back(AddBox(layout, this, name + QStringLiteral("Inches"), kMaxInchesBox, signedValue,
                            QStringLiteral("\"")));
    boxes_.push_back(AddBox(layout, this, name + QStringLiteral("32nds"), kMaxPartsBox, signedValue,
                            QStringLiteral("/32")));
  }
  layout->addStretch();
}

void PropertyLengthBoxes::SetLength(int64_t planUnits) {
  if (metric_) {
    // In metric mode the plan value goes into the millimetre box unconverted, clamped to the box
    // range.
    boxes_[0]->setValue(Held(planUnits, boxes_[0]));
  } else {
    const TFeetInches parts = SplitFeetInches(planUnits, unitsPerInch_);
    boxes_[0]->setValue(Held(parts.Feet, boxes_[0]));
    boxes_[1]->setValue(Held(parts.Inches, boxes_[1]));
    boxes_[2]->setValue(Held(parts.Parts, boxes_[2]));
  }
  // The snapshot is taken after clamping, so Changed compares against what the boxes showed, not
  // against the value passed in.
  opened_ = Values();
}

int64_t PropertyLengthBoxes::Length() const {
  if (metric_) {
    return boxes_[0]->value();
  }
  // In USA mode the three boxes are joined through JoinFeetInches, in the same order in which
  // SplitFeetInches filled them.
  return JoinFeetInches({boxes_[0]->value(), boxes_[1]->value(), boxes_[2]->value()}, unitsPerInch_);
}

bool PropertyLengthBoxes::Changed() const { return Values() != opened_; }

// Returns one value per box, in box order: one in metric mode and three in USA mode.
std::vector<int> PropertyLengthBoxes::Values() const {
  std::vector<int> values;
  for (const QSpinBox* box : boxes_) {
    values.push_back(box->value());
  }
  return values;
}

}  // namespace plandera
