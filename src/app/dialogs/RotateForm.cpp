/*
 * Collects a rotation angle and a direction, and answers them as a clockwise turn when accepted.
 * The angle lives in the text box. The radio presets and the up-down buttons write into it, and
 * typing edits it directly. The presets sit in two separate button groups, so Picked clears the
 * group not clicked. Each angle change sets chosen_ and runs RefreshRotate, which enables
 * "&Rotate" only after a choice and only while the box holds a whole number 0 … 360.
 */
#include "app/dialogs/RotateForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// The arrow pictures live in the program's icon resource.
static void InitRotateArrows() { Q_INIT_RESOURCE(icons); }

namespace plandera {
namespace {

constexpr int kLargestTurn = 360;
constexpr int kArrowSize = 40;

// Builds a borderless icon button from :/icons/<picture>.svg. It takes no focus, so clicking it
// leaves focus where it was.
QToolButton* Arrow(QWidget* parent, const char* name, const char* picture) {
  auto* arrow = new QToolButton(parent);
  arrow->setObjectName(QString::fromLatin1(name));
  arrow->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(picture))));
  arrow->setIconSize(QSize(kArrowSize, kArrowSize));
  arrow->setAutoRaise(true);
  arrow->setFocusPolicy(Qt::NoFocus);
  return arrow;
}

}  // namespace

// Counter-clockwise d becomes 360 − d: 90 gives 270, 0 gives 360 and 360 gives 0. Clockwise turns
// pass through unchanged.
int ClockwiseTurn(int degrees, bool counterClockwise) {
  return counterClockwise ? kLargestTurn - degrees : degrees;
}

TRotateForm::TRotateForm(QWidget* parent) : QDialog(parent) {
  InitRotateArrows();
  setWindowTitle(QStringLiteral(" Rotate Drawing Elements"));
  auto* layout = new QVBoxLayout(this);
  auto* angles = new QHBoxLayout;
  auto* smallBox = new QGroupBox(this);
  smallBox->setObjectName(QStringLiteral("rgCwise"));
  auto* smallGrid = new QGridLayout(smallBox);
  small_ = new QButtonGroup(this);
  for (int i = 0; i < 9; ++i) {
    const int degrees = 5 * (i + 1);
    auto* item = new QRadioButton(QStringLiteral("%1°").arg(degrees), smallBox);
    // The button id is the angle itself, so idClicked hands Picked the degrees directly. The
    // expression 5 × (i + 1) gives 5 … 45 in three rows.
    small_->addButton(item, degrees);
    smallGrid->addWidget(item, i / 3, i % 3);  // three columns
    items_.push_back(item);
  }
  auto* largeBox = new QGroupBox(this);
  largeBox->setObjectName(QStringLiteral("rg180"));
  auto* largeColumn = new QVBoxLayout(largeBox);
  large_ = new QButtonGroup(this);
  for (const int degrees : {90, 180}) {
    auto* item = new QRadioButton(QStringLiteral("%1°").arg(degrees), largeBox);
    large_->addButton(item, degrees);
    largeColumn->addWidget(item);
    items_.push_back(item);
  }
  connect(small_, &QButtonGroup::idClicked, this, [this](int degrees) { Picked(large_, degrees); });
  connect(large_, &QButtonGroup::idClicked, this, [this](int degrees) { Picked(small_, degrees); });
  angles->addWidget(smallBox);
  angles->addWidget(largeBox);
  layout->addLayout(angles);

  auto* typed = new QHBoxLayout;
  degrees_ = new QLineEdit(this);
  degrees_->setObjectName(QStringLiteral("edDegrees"));
  // The validator admits only digits and minus signs, in any order, up to four characters.
  // typedDegrees checks shape and range later, so "-5" or "3-6" can be typed but leave "&Rotate"
  // disabled.
  degrees_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), degrees_));
  degrees_->setMaxLength(4);
  up_ = new QToolButton(this);
  up_->setObjectName(QStringLiteral("UpDown1Up"));
  up_->setArrowType(Qt::UpArrow);
  down_ = new QToolButton(this);
  down_->setObjectName(QStringLiteral("UpDown1Down"));
  down_->setArrowType(Qt::DownArrow);
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
  // textEdited fires only for user typing, not for setText, which is why Picked and Step set
  // chosen_ themselves.
  connect(degrees_, &QLineEdit::textEdited, this, [this] {
    chosen_ = true;
    RefreshRotate();
  });
  typed->addWidget(new QLabel(QStringLiteral("Degrees"), this));
  typed->addWidget(degrees_);
  typed->addWidget(up_);
  typed->addWidget(down_);
  typed->addStretch(1);
  layout->addLayout(typed);

  auto* direction = new QGroupBox(this);
  direction->setObjectName(QStringLiteral("rgDir"));
  auto* directionRow = new QHBoxLayout(direction);
  clockwise_ = new QRadioButton(QStringLiteral("Clockwise"), direction);
  counter_ = new QRadioButton(QStringLiteral("Counter clockwise"), direction);
  clockwise_->setChecked(true);
  clockwiseArrow_ = Arrow(this, "imgClockwise", "RotateClockwise");
  counterArrow_ = Arrow(this, "imgCounterClockwise", "RotateCounterClockwise");
  // Clicking an arrow checks its radio button. The two radios share one group box, so checking one
  // unchecks the other.
  connect(clockwiseArrow_, &QToolButton::clicked, clockwise_, [this] { clockwise_->setChecked(true); });
  connect(counterArrow_, &QToolButton::clicked, counter_, [this] { counter_->setChecked(true); });
  directionRow->addWidget(clockwiseArrow_);
  directionRow->addWidget(clockwise_);
  directionRow->addWidget(counter_);
  directionRow->addWidget(counterArrow_);
  layout->addWidget(direction);

  auto* buttons = new QHBoxLayout;
  rotate_ = new QPushButton(QStringLiteral("&Rotate"), this);
  rotate_->setObjectName(QStringLiteral("RotateCMD"));
  rotate_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel_->setObjectName(QStringLiteral("CloseCMD"));
  connect(rotate_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(rotate_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  RefreshRotate();
}

QRadioButton* TRotateForm::angleItem(int degrees) const {
  for (QRadioButton* item : items_) {
    // Matches by caption, so 90 finds "90°", and an angle without a preset, such as 50, gives
    // nullptr.
    if (item->text() == QStringLiteral("%1°").arg(degrees)) {
      return item;
    }
  }
  return nullptr;
}

// A pick in one group clears the other: one angle is chosen at a time.
void TRotateForm::Picked(QButtonGroup* other, int degrees) {
  // An exclusive group refuses to uncheck its checked button, so exclusivity is dropped for the
  // uncheck and restored afterwards.
  other->setExclusive(false);
  if (QAbstractButton* checked = other->checkedButton()) {
    checked->setChecked(false);
  }
  other->setExclusive(true);
  degrees_->setText(QString::number(degrees));
  chosen_ = true;
  RefreshRotate();
}

void TRotateForm::Step(int step) {
  // An empty or unparsable box counts as 0. The result is clamped to 0 … 360, so down from empty
  // gives 0 and up from 360 stays 360.
  const int now = typedDegrees().value_or(0);
  degrees_->setText(QString::number(std::clamp(now + step, 0, kLargestTurn)));
  chosen_ = true;
  RefreshRotate();
}

std::optional<int> TRotateForm::typedDegrees() const {
  bool ok = false;
  const int value = degrees_->text().toInt(&ok);
  // Rejects non-numbers and anything outside 0 … 360: "360" passes, while "361", "-1" and an empty
  // box give nothing.
  if (!ok || value < 0 || value > kLargestTurn) {
    return std::nullopt;
  }
  return value;
}

void TRotateForm::RefreshRotate() {
  rotate_->setEnabled(chosen_ && typedDegrees().has_value());
}

std::optional<int> TRotateForm::turn() const {
  // Gives nothing unless the dialog was accepted with a valid box. The typed angle is then
  // converted using the direction checked at that moment.
  if (result() != QDialog::Accepted || !typedDegrees()) {
    return std::nullopt;
  }
  return ClockwiseTurn(*typedDegrees(), counter_->isChecked());
}

}  // namespace plandera
