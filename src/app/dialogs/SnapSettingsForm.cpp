/*
 * Builds the snap grid dialog and keeps the caller's SnapGridSettings record in step with every
 * control as it changes. Each handler writes one change into the record and then calls Refresh.
 * Refresh redraws the lamp, enables or disables the slider and rewrites the caption from the
 * record alone, so the widgets hold no state of their own. The record is copied into saved_ at
 * construction, and reject writes that copy back through the reference, which undoes all live
 * edits at once.
 */
#include "app/dialogs/SnapSettingsForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/snap/SnapSpacing.h"
#include "core/units/FormatLength.h"

namespace plandera {
namespace {

constexpr int kLampSize = 22;

// Using half the lamp size as the border radius makes the fixed square button round: a size of 22
// gives a radius of 11.
QString LampStyle(bool on) {
  return QStringLiteral("QPushButton { border: 1px solid #404040; border-radius: %1px; background: %2; }")
      .arg(kLampSize / 2)
      .arg(on ? QStringLiteral("lime") : QStringLiteral("grey"));
}

}  // namespace

TSnapSettingsForm::TSnapSettingsForm(SnapGridSettings& grid, const DrawingUnits& units, int zoom,
                                     QWidget* parent)
    : QDialog(parent), grid_(grid), saved_(grid), units_(units), zoom_(zoom) {
  setObjectName(QStringLiteral("SnapSettingsForm"));
  setWindowTitle(QStringLiteral("Snap Grid Settings"));
  auto* layout = new QVBoxLayout(this);

  auto* rgDist = new QGroupBox(this);
  rgDist->setObjectName(QStringLiteral("rgDist"));
  auto* distLayout = new QVBoxLayout(rgDist);
  automatic_ = new QRadioButton(QStringLiteral("Automatic Spacing"), rgDist);
  manual_ = new QRadioButton(QStringLiteral("Manual Spacing"), rgDist);
  distLayout->addWidget(automatic_);
  distLayout->addWidget(manual_);
  layout->addWidget(rgDist);

  auto* toggleRow = new QHBoxLayout;
  toggle_ = new QPushButton(this);
  toggle_->setObjectName(QStringLiteral("GridToggle"));
  toggle_->setCheckable(true);
  toggle_->setFixedSize(kLampSize, kLampSize);
  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("GridCaption"));
  toggleRow->addWidget(toggle_);
  toggleRow->addWidget(caption_, 1);
  layout->addLayout(toggleRow);

  layout->addWidget(new QLabel(QStringLiteral("Set Grid Spacing"), this));
  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setObjectName(QStringLiteral("GridSlider"));
  // Each units mode has its own range, and QSlider clamps the starting value set below into that
  // range.
  slider_->setRange(0, units.metric() ? kMetricSliderMax : kUsaSliderMax);
  slider_->setSingleStep(kSliderStep);
  slider_->setPageStep(kSliderStep);
  slider_->setTickInterval(kSliderStep);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setValue(ManualSpacing(grid, units.mode()));
  layout->addWidget(slider_);

  auto* buttons = new QHBoxLayout;
  accept_ = new QPushButton(QStringLiteral(" &Accept "), this);
  accept_->setObjectName(QStringLiteral("AcceptCMD"));
  accept_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral(" &Cancel "), this);
  cancel_->setObjectName(QStringLiteral("CancelCMD"));
  buttons->addStretch(1);
  buttons->addWidget(accept_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  // The radio buttons show the inverse of automatic spacing: the first is "Automatic".
  (grid.AutoSpacing ? automatic_ : manual_)->setChecked(true);
  toggle_->setChecked(grid.GridOn);
  // Connected after the starting values, so opening the dialog changes nothing.
  connect(automatic_, &QRadioButton::toggled, this, [this](bool on) { SpacingChosen(on); });
  // clicked fires only for a user press or click(), not for the setChecked calls in Refresh, so
  // Refresh cannot re-enter this handler.
  connect(toggle_, &QPushButton::clicked, this, &TSnapSettingsForm::ToggleClicked);
  connect(slider_, &QSlider::valueChanged, this, &TSnapSettingsForm::SliderMoved);
  connect(accept_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &TSnapSettingsForm::reject);
  // Brings the lamp, slider and caption into line with the starting record before the dialog
  // shows.
  Refresh();
}

void TSnapSettingsForm::reject() {
  // grid_ is a reference, so this assignment rewrites the caller's record with the values it had
  // when the dialog opened.
  grid_ = saved_;
  QDialog::reject();
}

void TSnapSettingsForm::SpacingChosen(bool automatic) {
  grid_.AutoSpacing = automatic;
  Refresh();
}

void TSnapSettingsForm::ToggleClicked() {
  // This is read after the click, when the button has already flipped its checked state.
  grid_.GridOn = toggle_->isChecked();
  Refresh();
}

void TSnapSettingsForm::SliderMoved(int value) {
  // Only manual spacing listens to the slider (it is disabled otherwise, but keys and code
  // could still move it).
  if (grid_.AutoSpacing) {
    return;
  }
  // Moving to 0 turns snapping off, and the Refresh that follows then disables the slider, so the
  // lamp is the way back on. Both spacings take the same slider value, whichever units mode is
  // shown.
  grid_.GridOn = value > 0;
  grid_.Distance = value;
  grid_.MetricDistance = value;
  Refresh();
}

void TSnapSettingsForm::Refresh() {
  toggle_->setChecked(grid_.GridOn);
  toggle_->setStyleSheet(LampStyle(grid_.GridOn));
  // The slider is live only for manual spacing with snapping on; any other state takes the spacing
  // from GridSpacing below.
  const bool sliderEnabled = grid_.GridOn && !grid_.AutoSpacing;
  slider_->setEnabled(sliderEnabled);
  if (!grid_.GridOn) {
    caption_->setText(QStringLiteral("Snap Grid OFF"));
    return;
  }
  // With automatic spacing the caption names the spacing in force.
  const int spacing =
      sliderEnabled ? slider_->value() : GridSpacing(grid_, units_.mode(), units_.unitsPerInch(), zoom_);
  // The spacing is scaled by the zoom before formatting: a slider value of 10 at zoom 3 formats
  // 30. Widening to 64 bits keeps the product from overflowing int.
  const std::string length = FormatLength(units_, static_cast<std::int64_t>(spacing) * zoom_, 1, 2);
  caption_->setText(QStringLiteral(" Snap Grid: ") + QString::fromStdString(length));
}

}  // namespace plandera
