/*
 * Shows a picture turned by a chosen angle and answers that angle only when the dialog is
 * accepted. The spin box alone holds the angle. The eight preset buttons and the two 45º buttons
 * all write into it. Its valueChanged signal runs Wrap, which either folds an out-of-range value
 * back into 0 … 360 or redraws the preview. Each redraw starts from the untouched picture_, so
 * turns never build up on one another.
 */
#include "app/dialogs/RotateBMPForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTransform>
#include <QVBoxLayout>

namespace plandera {
namespace {

constexpr int kPreviewSize = 200;
constexpr int kFullTurn = 360;
constexpr int kStep = 45;

}  // namespace

// Adds one step and folds past a full turn. For example, 330 gives 375 and then 15. 315 gives 360,
// which stays 360 because only values above 360 fold.
int AddFortyFive(int angle) {
  const int turned = angle + kStep;
  return turned > kFullTurn ? turned - kFullTurn : turned;
}

// Takes one step and folds below zero: 0 gives −45 and then 315, while 45 gives 0.
int TakeFortyFive(int angle) {
  const int turned = angle - kStep;
  return turned < 0 ? turned + kFullTurn : turned;
}

QImage TRotateBMPForm::Preview(const QImage& picture, int angle, int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (picture.isNull()) {
    return image;
  }
  // Rotating by −angle turns the picture counter-clockwise on screen. The result is the bounding
  // box of the turned picture, so it is usually larger than the source and is scaled down next.
  const QImage turned = picture.transformed(QTransform().rotate(-angle), Qt::SmoothTransformation);
  const QImage fitted = turned.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter painter(&image);
  // Integer halves centre the fitted picture: a 200×141 fit in a 200 square is drawn at (0, 29).
  painter.drawImage((size - fitted.width()) / 2, (size - fitted.height()) / 2, fitted);
  return image;
}

TRotateBMPForm::TRotateBMPForm(const QImage& picture, int angle, QWidget* parent)
    : QDialog(parent), picture_(picture) {
  setWindowTitle(QStringLiteral("Rotate Image "));
  auto* layout = new QHBoxLayout(this);
  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("Image1"));
  preview_->setFixedSize(kPreviewSize, kPreviewSize);
  layout->addWidget(preview_);
  auto* controls = new QVBoxLayout;
  auto* grid = new QGridLayout;
  for (int i = 0; i < 8; ++i) {
    const int degrees = i * kStep;
    const QString caption = degrees == 0 ? QStringLiteral("0º  default") : QStringLiteral("%1º").arg(degrees);
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("Angle%1CMD").arg(degrees));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, degrees] { angle_->setValue(degrees); });
    grid->addWidget(button, i / 2, i % 2);
    angleButtons_.push_back(button);
  }
  controls->addLayout(grid);
  auto* spin = new QHBoxLayout;
  minus45_ = new QPushButton(QStringLiteral("◀ 45º"), this);
  minus45_->setObjectName(QStringLiteral("Minus45CMD"));
  minus45_->setAutoDefault(false);
  angle_ = new QSpinBox(this);
  angle_->setObjectName(QStringLiteral("spAngle"));
  angle_->setRange(-5, kFullTurn + 5);  // one step past either end, then wrapped
  angle_->setSingleStep(5);
  plus45_ = new QPushButton(QStringLiteral("45º ▶"), this);
  plus45_->setObjectName(QStringLiteral("Plus45CMD"));
  plus45_->setAutoDefault(false);
  connect(minus45_, &QPushButton::clicked, this, [this] { angle_->setValue(TakeFortyFive(this->angle())); });
  connect(plus45_, &QPushButton::clicked, this, [this] { angle_->setValue(AddFortyFive(this->angle())); });
  connect(angle_, &QSpinBox::valueChanged, this, &TRotateBMPForm::Wrap);
  spin->addWidget(minus45_);
  spin->addWidget(angle_);
  spin->addWidget(plus45_);
  controls->addLayout(spin);
  auto* buttons = new QHBoxLayout;
  save_ = new QPushButton(QStringLiteral("&Save"), this);
  save_->setObjectName(QStringLiteral("SaveCMD"));
  cancel_ = new QPushButton(QStringLiteral("&Cancel Rotate"), this);
  cancel_->setObjectName(QStringLiteral("CancelCMD"));
  connect(save_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(save_);
  buttons->addWidget(cancel_);
  controls->addLayout(buttons);
  layout->addLayout(controls);
  // Brings any incoming angle into 0 … 359: −90 gives (−90 + 360) % 360 = 270, and 720 gives 0.
  // The explicit refresh after it is needed because setting the box to the 0 it already holds
  // emits no valueChanged.
  angle_->setValue(((angle % kFullTurn) + kFullTurn) % kFullTurn);
  RefreshPreview();
}

QPushButton* TRotateBMPForm::angleButton(int degrees) const {
  // Maps a preset angle to its button by index, so 90 gives index 2. Angles of 50 (not a multiple
  // of 45), 360 (index 8) and −45 (index −1) give nullptr.
  const int index = degrees / kStep;
  if (degrees % kStep != 0 || index < 0 || index >= static_cast<int>(angleButtons_.size())) {
    return nullptr;
  }
  return angleButtons_[static_cast<size_t>(index)];
}

int TRotateBMPForm::angle() const { return angle_->value(); }

std::optional<int> TRotateBMPForm::chosenAngle() const {
  if (result() != QDialog::Accepted) {
    return std::nullopt;
  }
  return angle();
}

// Below 0 the box goes round to 360, above 360 to 0.
void TRotateBMPForm::Wrap(int value) {
  // Setting the box here re-enters Wrap with an in-range value, and that call does the redraw, so
  // these branches return without one.
  if (value < 0) {
    angle_->setValue(kFullTurn);
    return;
  }
  if (value > kFullTurn) {
    angle_->setValue(0);
    return;
  }
  RefreshPreview();
}

void TRotateBMPForm::RefreshPreview() {
  preview_->setPixmap(QPixmap::fromImage(Preview(picture_, angle(), kPreviewSize)));
}

}  // namespace plandera
