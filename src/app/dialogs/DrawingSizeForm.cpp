/*
 * Builds the drawing-area dialog around two read-only edits driven by index_. Every change goes
 * through SelectIndex, which clamps the index into the table and calls Show to rewrite both edits
 * from view_.Table and units_. The mode actions call the switcher. Because units_ and view_ are
 * references, a successful switch is picked up once the index is chosen again. CheckMode keeps the
 * two exclusive menu actions matching units_.
 */
#include "app/dialogs/DrawingSizeForm.h"

#include <QActionGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/view/DrawingArea.h"

namespace plandera {
namespace {

QLineEdit* ReadOnlyEdit(QWidget* parent, const QString& name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  // The edits are read-only; the spin buttons, the default button and the mode switch are the only
  // ways to change the shown size.
  edit->setMinimumWidth(160);
  return edit;
}

QToolButton* SpinHalf(QWidget* parent, const QString& name, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setArrowType(arrow);
  // Auto-repeat makes a held arrow keep firing clicked, stepping through the table.
  button->setAutoRepeat(true);
  button->setFixedSize(18, 12);
  return button;
}

}  // namespace

TDrawingSizeForm::TDrawingSizeForm(const DrawingUnits& units, const ViewState& view, bool onlyPlanIsEmpty,
                                   QWidget* parent)
    : QDialog(parent), units_(units), view_(view), onlyPlanIsEmpty_(onlyPlanIsEmpty) {
  setObjectName(QStringLiteral("DrawingSizeForm"));
  setWindowTitle(QStringLiteral("Drawing Area Size Selection"));

  auto* layout = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  QMenu* options = menu->addMenu(QStringLiteral("&Options"));
  // The action group makes the two modes exclusive, but the check marks are set only by CheckMode
  // from units_.
  auto* modes = new QActionGroup(this);
  usa_ = options->addAction(QStringLiteral("&USA Drawing Mode"));
  usa_->setObjectName(QStringLiteral("USADrawingMode1"));
  metric_ = options->addAction(QStringLiteral("&Metric Drawing Mode"));
  metric_->setObjectName(QStringLiteral("MetricDrawingMode1"));
  for (QAction* action : {usa_, metric_}) {
    action->setCheckable(true);
    modes->addAction(action);
  }
  connect(usa_, &QAction::triggered, this, [this] { SwitchMode(DrawingMode::Usa); });
  connect(metric_, &QAction::triggered, this, [this] { SwitchMode(DrawingMode::Metric); });
  layout->setMenuBar(menu);

  auto* form = new QFormLayout;
  auto* sizeRow = new QHBoxLayout;
  edSize_ = ReadOnlyEdit(this, QStringLiteral("edSize"));
  sizeRow->addWidget(edSize_);
  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  spinUp_ = SpinHalf(this, QStringLiteral("spSizeUp"), Qt::UpArrow);
  spinDown_ = SpinHalf(this, QStringLiteral("spSizeDown"), Qt::DownArrow);
  spin->addWidget(spinUp_);
  spin->addWidget(spinDown_);
  sizeRow->addLayout(spin);
  form->addRow(QStringLiteral("Drawing Area:"), sizeRow);
  edMove_ = ReadOnlyEdit(this, QStringLiteral("edMove"));
  form->addRow(new QLabel(QStringLiteral("Minimum cursor movement at selected size:"), this));
  form->addRow(edMove_);
  layout->addLayout(form);
  // The spin buttons pass index_ ± 1 and leave the range check to SelectIndex, so stepping past
  // either end stays on the end entry.
  connect(spinUp_, &QToolButton::clicked, this, [this] { SelectIndex(index_ + 1); });
  connect(spinDown_, &QToolButton::clicked, this, [this] { SelectIndex(index_ - 1); });

  auto* buttons = new QDialogButtonBox(this);
  default_ = buttons->addButton(QStringLiteral("&Default Size"), QDialogButtonBox::ResetRole);
  default_->setObjectName(QStringLiteral("DefaultCMD"));
  ok_ = buttons->addButton(QDialogButtonBox::Ok);
  ok_->setObjectName(QStringLiteral("OKCMD"));
  buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelCMD"));
  // Default Size jumps to the table's DefaultIndex through the same clamp.
  connect(default_, &QPushButton::clicked, this, [this] { SelectIndex(view_.Table.DefaultIndex); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // CheckMode has to run after both actions exist, and the first SelectIndex after the edits
  // exist, because Show writes to them.
  CheckMode();
  SelectIndex(DrawingAreaDialogIndex(view_, onlyPlanIsEmpty_));
}

void TDrawingSizeForm::SelectIndex(int index) {
  // Example: with Count 8, index 9 gives 7 and -1 gives 0. With Count 0, std::max keeps the upper
  // bound at 0, so index_ is 0.
  index_ = std::clamp(index, 0, std::max(view_.Table.Count - 1, 0));
  Show();
}

void TDrawingSizeForm::Show() {
  edSize_->setText(QString::fromStdString(view_.Table.SizeText(index_)));
  edMove_->setText(QString::fromStdString(MinimumMoveText(units_, view_.Table.Entry(index_).Value)));
}

void TDrawingSizeForm::SwitchMode(DrawingMode mode) {
  // The switch happens only when a switcher is set, the mode differs and the switcher reports a
  // change. CheckMode runs in every case, so a refused or repeated choice puts the check mark back
  // on the current mode.
  if (switcher_ && mode != units_.mode() && switcher_(mode)) {
    // The new mode's table: start again where the dialog starts.
    SelectIndex(DrawingAreaDialogIndex(view_, onlyPlanIsEmpty_));
  }
  CheckMode();
}

void TDrawingSizeForm::CheckMode() {
  // Exactly one action is checked: USA when units_ is not metric, Metric when it is.
  usa_->setChecked(!units_.metric());
  metric_->setChecked(units_.metric());
}

}  // namespace plandera
