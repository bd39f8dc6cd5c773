/*
 * Builds the cursor-speed panel: a caption and the speed read-out stacked in column 0, with the
 * "+" and "-" buttons each spanning both rows beside them. Button clicks are only re-emitted as
 * increaseRequested and decreaseRequested. The panel holds no speed value; SetSpeedText and
 * speedText just write and read the read-out label.
 */
#include "app/panels/SpeedPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "app/panels/StatusControls.h"

namespace plandera {

SpeedPanel::SpeedPanel(QWidget* parent)
    : QFrame(parent), speed_(MakeStatusLabel(QStringLiteral("lblSpeed"), QString(), this)) {
  setObjectName(QStringLiteral("pnlSpeed"));
  QLabel* caption = MakeStatusLabel(QStringLiteral("lblSpeedCaption"), QStringLiteral(" Speed:"), this);
  QToolButton* increase = MakeStatusButton(QStringLiteral("IncSpeedCMD"), QStringLiteral("+"), this);
  QToolButton* decrease = MakeStatusButton(QStringLiteral("DecSpeedCMD"), QStringLiteral("-"), this);
  increase->setToolTip(QStringLiteral("Increase cursor speed"));
  decrease->setToolTip(QStringLiteral("Decrease cursor speed"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 0, 2, 0);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(0);
  grid->addWidget(caption, 0, 0);
  grid->addWidget(speed_, 1, 0);
  // Here "+" sits before "-", the reverse of the drawing-area panel's button order.
  grid->addWidget(increase, 0, 1, 2, 1, Qt::AlignVCenter);
  grid->addWidget(decrease, 0, 2, 2, 1, Qt::AlignVCenter);
  connect(increase, &QToolButton::clicked, this, &SpeedPanel::increaseRequested);
  connect(decrease, &QToolButton::clicked, this, &SpeedPanel::decreaseRequested);
}

void SpeedPanel::SetSpeedText(const QString& text) {
  speed_->setText(text);
}

QString SpeedPanel::speedText() const {
  return speed_->text();
}

}  // namespace plandera
