/*
 * Lets the user enter a custom paper width and height in cm or inches, and checks them before
 * accepting. Check converts both texts to millimetres and reports the first field that is not a
 * positive finite number. AcceptClick either shows that report through the Prompter, or stores the
 * texts as typed in the settings and the converted size in paper_. An event filter on both size
 * boxes rejects other printable keys with a beep.
 */
#include "app/dialogs/UserPaperForm.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/services/Prompter.h"
#include "core/settings/Settings.h"

namespace plandera {
namespace {

std::optional<double> Positive(const QString& text, double factor) {
  bool ok = false;
  // Example: "21" in cm gives 210 and "8.5" in inches gives 215.9. Text that is not a number fails
  // ok, and a value of 0 or below fails the last test.
  const double value = text.trimmed().toDouble(&ok) * factor;
  if (!ok || !std::isfinite(value) || value <= 0) {
    return std::nullopt;
  }
  return value;
}

// Keys that may reach the size boxes: digits, "-", ".", and keys that edit or move.
bool AllowedKey(const QKeyEvent& key) {
  const QString text = key.text();
  // Keys with no text or a non-printing first character, such as arrows, Backspace and Ctrl
  // shortcuts, pass. Pasted text is therefore not filtered here, but Check still rejects anything
  // that is not a positive number.
  if (text.isEmpty() || !text.at(0).isPrint()) {
    return true;
  }
  const QChar c = text.at(0);
  // "-" passes the filter, but Positive rejects the negative value it makes.
  return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.');
}

}  // namespace

TUserPaperForm::TUserPaperForm(UserPaperSettings& texts, bool metric, Prompter& prompter, QWidget* parent)
    : QDialog(parent), texts_(texts), prompter_(prompter) {
  setObjectName(QStringLiteral("UserPaperForm"));
  setWindowTitle(QStringLiteral(" User Defined Paper Sizes"));
  auto* layout = new QVBoxLayout(this);
  auto* units = new QGroupBox(this);
  units->setObjectName(QStringLiteral("rgMetric"));
  auto* unitRow = new QHBoxLayout(units);
  cm_ = new QRadioButton(QStringLiteral(" cm"), units);
  inches_ = new QRadioButton(QStringLiteral("inches"), units);
  unitRow->addWidget(cm_);
  unitRow->addWidget(inches_);
  (metric ? cm_ : inches_)->setChecked(true);
  layout->addWidget(units);

  auto* form = new QFormLayout;
  // The boxes start with the stored texts as typed. The unit choice above only picks the factor in
  // Check, so switching it does not convert the numbers in the boxes.
  width_ = new QLineEdit(QString::fromStdString(texts.PaperWidth), this);
  width_->setObjectName(QStringLiteral("edWidth"));
  height_ = new QLineEdit(QString::fromStdString(texts.PaperHeight), this);
  height_->setObjectName(QStringLiteral("edHeight"));
  width_->installEventFilter(this);
  height_->installEventFilter(this);
  form->addRow(QStringLiteral("Paper Width"), width_);
  form->addRow(QStringLiteral("Paper Height"), height_);
  layout->addLayout(form);
  auto* note =
      new QLabel(QStringLiteral("Note: some printer drivers do not support user-defined paper sizes."), this);
  note->setWordWrap(true);
  layout->addWidget(note);

  auto* buttons = new QHBoxLayout;
  auto* accept = new QPushButton(QStringLiteral(" &Accept "), this);
  accept->setObjectName(QStringLiteral("AcceptCMD"));
  auto* cancel = new QPushButton(QStringLiteral(" &Cancel "), this);
  cancel->setObjectName(QStringLiteral("CancelCMD"));
  buttons->addWidget(accept);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(accept, &QPushButton::clicked, this, &TUserPaperForm::AcceptClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TUserPaperForm::Checked TUserPaperForm::Check(const QString& width, const QString& height, bool inches) {
  // These are the millimetres per inch and per centimetre.
  const double factor = inches ? 25.4 : 10.0;
  const std::optional<double> w = Positive(width, factor);
  // Width is checked first, so when both are bad only the width message is given.
  if (!w) {
    return {std::nullopt, "Paper width", "Enter a valid paper width"};
  }
  const std::optional<double> h = Positive(height, factor);
  if (!h) {
    return {std::nullopt, "Paper height", "Enter a valid paper height"};
  }
  return {TUserPaper{*w, *h}};
}

void TUserPaperForm::AcceptClick() {
  const Checked checked = Check(width_->text(), height_->text(), inches_->isChecked());
  // On a bad entry the dialog stays open and the stored texts are unchanged.
  if (!checked.paper) {
    prompter_.Tell(checked.heading, checked.text);
    return;
  }
  // The settings keep the texts as typed, not the converted millimetres.
  texts_.PaperWidth = width_->text().toStdString();
  texts_.PaperHeight = height_->text().toStdString();
  paper_ = checked.paper;
  accept();
}

bool TUserPaperForm::eventFilter(QObject* watched, QEvent* event) {
  // Only the two size boxes install this filter, and a swallowed key never reaches the box.
  if (event->type() == QEvent::KeyPress && !AllowedKey(static_cast<QKeyEvent&>(*event))) {
    QApplication::beep();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace plandera
