/*
 * Builds the mode panel as two stacked status labels and forwards a click on the ClickablePanel as
 * switchRequested. SetMode and SetCount only rewrite the label text.
 */
#include "app/panels/ModePanel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/panels/StatusControls.h"

namespace plandera {

ModePanel::ModePanel(QWidget* parent)
    : ClickablePanel(parent),
      mode_(MakeStatusLabel(QStringLiteral("lblMode"), QStringLiteral("USA Mode"), this)),
      count_(MakeStatusLabel(QStringLiteral("lblCount"), QStringLiteral("0 elements"), this)) {
  setObjectName(QStringLiteral("pnlMode"));
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(2, 0, 2, 0);
  rows->setSpacing(0);
  rows->addWidget(mode_);
  rows->addWidget(count_);
  // The panel's own clicked signal drives the request; the labels get no connections of their own.
  connect(this, &ClickablePanel::clicked, this, &ModePanel::switchRequested);
}

void ModePanel::SetMode(bool metric) {
  mode_->setText(metric ? QStringLiteral("Metric Mode") : QStringLiteral("USA Mode"));
}

void ModePanel::SetCount(int count) {
  // Only exactly 1 takes the singular, so 0 and negative counts read "elements".
  count_->setText(QString::number(count) +
                  (count == 1 ? QStringLiteral(" element") : QStringLiteral(" elements")));
}

QString ModePanel::modeText() const {
  return mode_->text();
}

QString ModePanel::countText() const {
  return count_->text();
}

}  // namespace plandera
