/*
 * Builds the status bar's drawing-area panel and turns clicks on its parts into its three request
 * signals; the panel changes nothing itself. The caption and the size read-out stack in column 0
 * of a grid, and each button spans both rows in its own column. SetSizeText and sizeText only
 * write and read the lower label's text.
 */
#include "app/panels/DrawingAreaPanel.h"

#include <QGridLayout>
#include <QToolButton>

#include "app/panels/ClickableLabel.h"
#include "app/panels/StatusControls.h"

namespace plandera {

DrawingAreaPanel::DrawingAreaPanel(QWidget* parent)
    : QFrame(parent),
      caption_(MakeClickableLabel(QStringLiteral("lblDrawingArea"), QStringLiteral("Drawing Area"), this)),
      size_(MakeClickableLabel(QStringLiteral("lblSize"), QString(), this)) {
  setObjectName(QStringLiteral("pnlSize"));
  QToolButton* decrease = MakeStatusButton(QStringLiteral("DecPlnSizeCMD"), QStringLiteral("-"), this);
  QToolButton* increase = MakeStatusButton(QStringLiteral("IncPlnSizeCMD"), QStringLiteral("+"), this);
  decrease->setToolTip(QStringLiteral("Decrease Drawing Area"));
  increase->setToolTip(QStringLiteral("Increase Drawing Area"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 0, 2, 0);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(0);
  grid->addWidget(caption_, 0, 0);
  grid->addWidget(size_, 1, 0);
  // Spanning rows 0 and 1 with vertical centring keeps each button level with the middle of the
  // two-line label column.
  grid->addWidget(decrease, 0, 1, 2, 1, Qt::AlignVCenter);
  grid->addWidget(increase, 0, 2, 2, 1, Qt::AlignVCenter);
  // Both labels feed the same dialogRequested signal, so a click on the caption or on the read-out
  // asks for the same dialog.
  connect(caption_, &ClickableLabel::clicked, this, &DrawingAreaPanel::dialogRequested);
  connect(size_, &ClickableLabel::clicked, this, &DrawingAreaPanel::dialogRequested);
  connect(decrease, &QToolButton::clicked, this, &DrawingAreaPanel::decreaseRequested);
  connect(increase, &QToolButton::clicked, this, &DrawingAreaPanel::increaseRequested);
}

void DrawingAreaPanel::SetSizeText(const QString& text) {
  size_->setText(text);
}

QString DrawingAreaPanel::sizeText() const {
  return size_->text();
}

}  // namespace plandera
