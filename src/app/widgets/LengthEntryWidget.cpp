/*
 * Turns a length in plan units into editable boxes and back. SetLength splits a value into feet,
 * inches and thirty-seconds, or into one millimetre box in metric mode. Length reads the boxes
 * back through TypedUsaLength or TypedMetricLength, and SplitTypedLength rewrites a whole length
 * typed into the first box as box values. SetLength and Length both branch on the stored units, so
 * the constructor calls SetUnits before SetLength.
 */
#include "app/widgets/LengthEntryWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <cstdlib>

#include "core/units/LengthEntry.h"
#include "core/units/TypedLength.h"

namespace plandera {
namespace {

constexpr int kMaxThirtySeconds = 32;
constexpr int kNarrowBox = 48;
constexpr int kWideBox = 120;

// An empty box reads as 0, so a blank inches box adds nothing. Text that is no number, or that
// parses to infinity or NaN, gives nothing, and Length then gives nothing too.
std::optional<double> Number(const QLineEdit* box) {
  const QString text = box->text().trimmed();
  if (text.isEmpty()) {
    return 0.0;
  }
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

QString BoxText(std::int64_t value) {
  return QString::number(value);
}

}  // namespace

LengthEntryWidget::LengthEntryWidget(const DrawingUnits& units, QWidget* parent)
    : QWidget(parent),
      feet_(new QLineEdit(this)),
      inches_(new QLineEdit(this)),
      thirtySeconds_(new QLineEdit(this)),
      feetLabel_(new QLabel(this)),
      inchesLabel_(new QLabel(QStringLiteral("in"), this)),
      thirtySecondsLabel_(new QLabel(QStringLiteral("/32"), this)) {
  feet_->setObjectName(QStringLiteral("edFeet"));
  inches_->setObjectName(QStringLiteral("edInches"));
  thirtySeconds_->setObjectName(QStringLiteral("ed32nds"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : {static_cast<QWidget*>(feet_), static_cast<QWidget*>(feetLabel_),
                     static_cast<QWidget*>(inches_), static_cast<QWidget*>(inchesLabel_),
                     static_cast<QWidget*>(thirtySeconds_), static_cast<QWidget*>(thirtySecondsLabel_)}) {
    layout->addWidget(w);
  }
  inches_->setFixedWidth(kNarrowBox);
  thirtySeconds_->setFixedWidth(kNarrowBox);
  // editingFinished comes on Enter and on leaving the box.
  connect(feet_, &QLineEdit::editingFinished, this, &LengthEntryWidget::SplitTypedLength);
  // textEdited fires only on user edits, not on the setText calls of SetLength or
  // SplitTypedLength, so SplitTypedLength emits lengthEdited itself.
  for (QLineEdit* box : {feet_, inches_, thirtySeconds_}) {
    connect(box, &QLineEdit::textEdited, this, &LengthEntryWidget::lengthEdited);
  }
  SetUnits(units);
  SetLength(0);
}

void LengthEntryWidget::SetUnits(const DrawingUnits& units) {
  units_ = units;
  const bool metric = units_.metric();
  feetLabel_->setText(metric ? QStringLiteral("mm") : QStringLiteral("ft"));
  // In USA mode the first box is twice the narrow width, 96 pixels; in metric mode it is 120.
  feet_->setFixedWidth(metric ? kWideBox : kNarrowBox * 2);
  for (QWidget* w : {static_cast<QWidget*>(inches_), static_cast<QWidget*>(inchesLabel_),
                     static_cast<QWidget*>(thirtySeconds_), static_cast<QWidget*>(thirtySecondsLabel_)}) {
    w->setVisible(!metric);
  }
}

void LengthEntryWidget::SetLength(std::int32_t planUnits) {
  if (units_.metric()) {
    feet_->setText(BoxText(planUnits));
    inches_->setText(BoxText(0));
    thirtySeconds_->setText(BoxText(0));
    return;
  }
  // The split works on the magnitude and gives each box the sign. For 4816: 4816/384 = 12, 4816 %
  // 384 = 208, 208/32 = 6 and 4816 % 32 = 16, so the boxes show 12, 6, 16, and -4816 shows -12,
  // -6, -16. Taking the magnitude in 64 bits keeps the smallest int32 from overflowing.
  const std::int64_t sign = planUnits < 0 ? -1 : 1;
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(planUnits));
  feet_->setText(BoxText(sign * (magnitude / 384)));
  inches_->setText(BoxText(sign * (magnitude % 384 / 32)));
  thirtySeconds_->setText(BoxText(sign * (magnitude % 32)));
}

std::optional<std::int32_t> LengthEntryWidget::Length() const {
  const std::optional<double> feet = Number(feet_);
  if (!feet) {
    return std::nullopt;
  }
  if (units_.metric()) {
    return TypedMetricLength(*feet);
  }
  const std::optional<double> inches = Number(inches_);
  const std::optional<double> thirtySeconds = Number(thirtySeconds_);
  // Exactly 32 thirty-seconds is still accepted; 33 or -33 is not.
  if (!inches || !thirtySeconds || std::fabs(*thirtySeconds) > kMaxThirtySeconds) {
    return std::nullopt;
  }
  return TypedUsaLength(*feet, *inches, *thirtySeconds);
}

void LengthEntryWidget::SplitTypedLength() {
  // An empty first box also counts as a plain number here, so it is left alone and no signal is
  // sent.
  if (Number(feet_)) {
    return;  // a plain number is a number of feet (or millimetres) as it stands
  }
  const std::string typed = feet_->text().toStdString();
  const std::optional<TypedLengthFields> fields =
      units_.metric() ? ParseMetricLength(typed) : ParseUsaLength(typed);
  if (!fields) {
    return;
  }
  feet_->setText(BoxText(fields->Feet));
  if (!units_.metric()) {
    inches_->setText(BoxText(fields->Inches));
    thirtySeconds_->setText(BoxText(fields->ThirtySeconds));
  }
  emit lengthEdited();
}

}  // namespace plandera
