/*
 * Collects a new width and height for a figure and turns them into scale factors. The size is
 * entered in feet and inches, or in millimetres when the plan is metric. The constructor converts
 * the stored plan-unit size into starting spin box values and builds a gradient panel holding the
 * name, two size groups and OK/Cancel. OKClick reads the boxes back and asks FigureSizeWanted for
 * a plan size. A refused size is reported through the optional Prompter and the dialog stays open;
 * otherwise it stores width and height factors relative to the stored size and accepts. factors_
 * therefore stays empty after Cancel, Esc or the close box.
 */
#include "app/dialogs/FigSizeForm.h"

#include <QFormLayout>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/figures/FigureSizeValues.h"
#include "core/services/Prompter.h"

namespace plandera {
namespace {

// Starting client size passed to resize; the layouts may still enlarge the dialog to fit their
// contents.
constexpr int kClientWidth = 272;
constexpr int kClientHeight = 175;

// The start value is clamped into the box's range first, so a value of 40 with a maximum of 30
// shows as 30 rather than something outside the range.
QSpinBox* SpinBox(const char* name, int minimum, int maximum, int value) {
  auto* box = new QSpinBox;
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(minimum, maximum);
  box->setValue(std::clamp(value, minimum, maximum));
  return box;
}

}  // namespace

// The whole setup is copied because OKClick still needs Metric, UnitsPerInch, the stored Width and
// Height, and Prompts after construction.
TFigSizeForm::TFigSizeForm(const TFigSizeSetup& setup, QWidget* parent) : QDialog(parent), setup_(setup) {
  setWindowTitle(setup.Caption);
  resize(kClientWidth, kClientHeight);
  // The panel under the controls is shaded from a pale cream to a light blue.
  auto* gradient = new QWidget(this);
  // The object name matches the #GradPanel1 selector, so the gradient applies to this panel only
  // and not to its child widgets; WA_StyledBackground lets a plain QWidget paint a style-sheet
  // background.
  gradient->setObjectName(QStringLiteral("GradPanel1"));
  gradient->setAttribute(Qt::WA_StyledBackground, true);
  gradient->setStyleSheet(
      QStringLiteral("#GradPanel1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F0FBFF, "
                     "stop:1 #6699FF); }"));
  // A margin-free outer layout makes the gradient panel fill the whole dialog, and every control
  // is placed inside the panel's own layout.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(gradient);
  auto* layout = new QVBoxLayout(gradient);

  name_ = new QLabel(setup.Name);
  name_->setObjectName(QStringLiteral("lblFigname"));
  name_->setAlignment(Qt::AlignCenter);
  name_->setAutoFillBackground(true);
  name_->setStyleSheet(QStringLiteral("QLabel { background: white; font-weight: bold; }"));
  layout->addWidget(name_);

  // FigureSizeStart splits the stored plan-unit size into the feet/inches or millimetre values the
  // boxes start with.
  const TFigureSizeEntry start = FigureSizeStart(setup.Width, setup.Height, setup.Metric, setup.UnitsPerInch);
  // In metric mode the inch boxes hold millimetres; 0 can be typed so that it can be refused.
  const int inchMax = setup.Metric ? kMaxFigureMillimetres : kMaxFigureInches;
  // The feet boxes are built even in metric mode; the group lambda hides them there and OKClick
  // treats them as 0.
  widFt_ = SpinBox("spWidFt", 0, kMaxFigureFeet, start.WidthFeet);
  widIn_ = SpinBox("spWidIn", 0, inchMax, start.WidthInches);
  htFt_ = SpinBox("spHtFt", 0, kMaxFigureFeet, start.HeightFeet);
  htIn_ = SpinBox("spHtIn", 0, inchMax, start.HeightInches);

  auto* groups = new QHBoxLayout;
  // Builds one titled group with a feet row and an inches or mm row. In metric mode the feet label
  // and box are hidden, leaving only the mm row.
  const auto group = [&](const char* name, const QString& title, QSpinBox* feet, QSpinBox* inches) {
    auto* box = new QGroupBox(title);
    box->setObjectName(QString::fromLatin1(name));
    auto* form = new QFormLayout(box);
    auto* feetLabel = new QLabel(QStringLiteral("Feet:"));
    form->addRow(feetLabel, feet);
    form->addRow(new QLabel(setup.Metric ? QStringLiteral("mm") : QStringLiteral("Inches:")), inches);
    feetLabel->setVisible(!setup.Metric);
    feet->setVisible(!setup.Metric);
    groups->addWidget(box);
  };
  group("gboxWidth", QStringLiteral("  Set New Width "), widFt_, widIn_);
  group("gboxHeight", QStringLiteral("  Set New Height "), htFt_, htIn_);
  layout->addLayout(groups);

  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("&OK"));
  ok_->setObjectName(QStringLiteral("OKCMD"));
  // As the default button, OK is triggered by Enter, which routes through OKClick's validation.
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"));
  cancel_->setObjectName(QStringLiteral("CancelCMD"));
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  // OK goes through OKClick, which can refuse; Cancel rejects straight away, leaving factors_
  // empty.
  connect(ok_, &QPushButton::clicked, this, &TFigSizeForm::OKClick);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  (setup.Metric ? widIn_ : widFt_)->setFocus();
}

void TFigSizeForm::OKClick() {
  TFigureSizeEntry entry;
  // In metric mode the hidden feet boxes are read as 0, so only the millimetre box sets the size.
  entry.WidthFeet = setup_.Metric ? 0 : widFt_->value();
  entry.WidthInches = widIn_->value();
  entry.HeightFeet = setup_.Metric ? 0 : htFt_->value();
  entry.HeightInches = htIn_->value();
  // FigureSizeWanted returns nothing for an entry it refuses. The dialog then returns without
  // accepting, so the user can correct the values.
  const std::optional<TFigurePlanSize> wanted = FigureSizeWanted(entry, setup_.Metric, setup_.UnitsPerInch);
  if (!wanted) {
    // With no Prompter, the refusal is silent and the dialog simply stays open.
    if (setup_.Prompts != nullptr) {
      setup_.Prompts->Tell("Size", "Specify the width and height first");
    }
    return;
  }
  // Each factor compares the wanted size with the stored one on its own axis, so width and height
  // can scale differently.
  factors_ = std::pair{FigureSizeFactor(wanted->Width, setup_.Width),
                       FigureSizeFactor(wanted->Height, setup_.Height)};
  accept();
}

}  // namespace plandera
