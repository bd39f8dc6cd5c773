/*
 * Edits two ruler-zero offsets in pixels, each in a spin box beside a label that echoes it as a
 * length in the drawing's units. The constructor builds one row per offset through AddRow. The
 * values are read back only through horizontal and vertical, and applying them is left to the
 * caller.
 */
#include "app/dialogs/Ruler0SelectForm.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/view/RulerZero.h"

namespace plandera {

TRuler0SelectForm::TRuler0SelectForm(const DrawingUnits& units, const ViewState& view, QWidget* parent)
    : QDialog(parent), units_(units) {
  setObjectName(QStringLiteral("Ruler0SelectForm"));
  setWindowTitle(QStringLiteral("Adjust Ruler zero position"));
  auto* layout = new QVBoxLayout(this);
  spHoriz_ = AddRow(QStringLiteral("Set Distance in pixels from left to start of hroizontal ruler"),
                    QStringLiteral("spHoriz"), view.Rulers.DerivedTop, lblHoriz_);
  spVert_ = AddRow(QStringLiteral("Set Distance in pixels from top to start of vertical ruler"),
                   QStringLiteral("spVert"), view.Rulers.DerivedLeft, lblVert_);
  auto* note = new QLabel(QStringLiteral("Settings apply to the Current Drawing Size.  Settings will be "
                                         "adjusted for different drawing sizes."),
                          this);
  note->setWordWrap(true);
  layout->addWidget(note);

  auto* buttons = new QDialogButtonBox(this);
  // This AcceptRole button makes the box emit accepted, which closes the dialog as Accepted. The
  // standard Cancel button rejects.
  accept_ = buttons->addButton(QStringLiteral("&Accept"), QDialogButtonBox::AcceptRole);
  accept_->setObjectName(QStringLiteral("AcceptCMD"));
  accept_->setDefault(true);
  buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelCMD"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// The dialog's vertical layout must already exist, since the row is appended to layout(). The
// label made here is also written back through echo, which fills lblHoriz_ or lblVert_.
QSpinBox* TRuler0SelectForm::AddRow(const QString& text, const QString& name, int value, QLabel*& echo) {
  auto* row = new QGridLayout;
  row->addWidget(new QLabel(text, this), 0, 0, 1, 2);
  auto* spin = new QSpinBox(this);
  spin->setObjectName(name);
  spin->setRange(0, kRulerZeroMax);
  spin->setSingleStep(1);
  echo = new QLabel(this);
  // The label's name follows the spin box: spHoriz gives lblHoriz, and any other name gives
  // lblVert.
  echo->setObjectName(name == QStringLiteral("spHoriz") ? QStringLiteral("lblHoriz")
                                                        : QStringLiteral("lblVert"));
  row->addWidget(spin, 1, 0);
  row->addWidget(echo, 1, 1);
  row->setColumnStretch(1, 1);
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
  QLabel* label = echo;
  // The echo reads units_ by reference, so the units must stay alive as long as the dialog.
  connect(spin, &QSpinBox::valueChanged, this,
          [this, label](int v) { label->setText(QString::fromStdString(RulerZeroEcho(units_, v))); });
  // A stored offset outside the range starts at its nearest end.
  spin->setValue(std::clamp(value, 0, kRulerZeroMax));
  // Set by hand because setValue emits nothing when the value stays at the box's starting 0.
  label->setText(QString::fromStdString(RulerZeroEcho(units_, spin->value())));
  return spin;
}

int TRuler0SelectForm::horizontal() const {
  return spHoriz_->value();
}

int TRuler0SelectForm::vertical() const {
  return spVert_->value();
}

}  // namespace plandera
