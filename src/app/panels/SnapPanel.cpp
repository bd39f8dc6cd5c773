/*
 * Builds the snap panel from a clickable switch label over a plain distance label, and shows the
 * snap state through both text and colour. Clicks on the switch become toggleRequested, and clicks
 * that reach the panel become settingsRequested. SetSnap rewrites both labels and recolours the
 * switch.
 */
#include "app/panels/SnapPanel.h"

#include <QPalette>
#include <QVBoxLayout>

#include "app/panels/ClickableLabel.h"
#include "app/panels/StatusControls.h"

namespace plandera {

SnapPanel::SnapPanel(QWidget* parent)
    : ClickablePanel(parent),
      onOff_(MakeClickableLabel(QStringLiteral("lblSnapOn"), QStringLiteral("Snap Off"), this)),
      distance_(MakeStatusLabel(QStringLiteral("lblSnapDist"), QString(), this)) {
  setObjectName(QStringLiteral("pnlSnap"));
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(2, 0, 2, 0);
  rows->setSpacing(0);
  rows->addWidget(onOff_);
  rows->addWidget(distance_);
  connect(onOff_, &ClickableLabel::clicked, this, &SnapPanel::toggleRequested);
  // The distance label lets presses through, so a click on it is a click on the panel.
  connect(this, &ClickablePanel::clicked, this, &SnapPanel::settingsRequested);
}

void SnapPanel::SetSnap(bool on, const QString& distance) {
  onOff_->setText(on ? QStringLiteral("Snap On") : QStringLiteral("Snap Off"));
  // The palette is copied, changed and set back, so only this label's text colour changes.
  QPalette colours = onOff_->palette();
  colours.setColor(QPalette::WindowText, on ? Qt::red : Qt::black);
  onOff_->setPalette(colours);
  // The distance text is set exactly as given, even while snap is off.
  distance_->setText(distance);
}

QString SnapPanel::snapText() const {
  return onOff_->text();
}

QString SnapPanel::distanceText() const {
  return distance_->text();
}

QColor SnapPanel::snapColour() const {
  return onOff_->palette().color(QPalette::WindowText);
}

}  // namespace plandera
