/*
 * Builds the drag-viewport navigation panel: a ScrollNavigator in the top-left corner and the two
 * zoom buttons beneath it, whose clicks are forwarded as the panel's own signals. Bind passes the
 * scroll box to the navigator, and SetAtDrawingArea keeps exactly one of the two buttons enabled.
 */
#include "app/view/ScrollNavPanel.h"

#include <QToolButton>

#include "app/view/ScrollNavigator.h"

namespace plandera {
namespace {

constexpr int kMargin = 2;
constexpr int kButtonHeight = 20;

// Creates a flat tool button owned by `parent`, with its object name, caption and tooltip set.
QToolButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

ScrollNavPanel::ScrollNavPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnlScrNav"));
  navigator_ = new ScrollNavigator(this);
  navigator_->move(kMargin, kMargin);
  const int half = ScrollNavigator::kWidth / 2;
  // With the margin of 2 and the navigator 33 high, the buttons start at y 37.
  const int buttonsTop = kMargin + ScrollNavigator::kHeight + kMargin;
  scaleIn_ = MakeButton(this, QStringLiteral("ScaleInCMD"), QStringLiteral("In"),
                        QStringLiteral("Show the drawing area"));
  // The navigator is 61 wide, so half is 30: "In" spans x 2 to 31 and "Out" starts at 33 with
  // width 30, leaving a 1-pixel gap.
  scaleIn_->setGeometry(kMargin, buttonsTop, half, kButtonHeight);
  scaleOut_ =
      MakeButton(this, QStringLiteral("ScaleOutCMD"), QStringLiteral("Out"), QStringLiteral("Zoom out"));
  scaleOut_->setGeometry(kMargin + half + 1, buttonsTop, ScrollNavigator::kWidth - half - 1, kButtonHeight);
  connect(scaleIn_, &QToolButton::clicked, this, &ScrollNavPanel::scaleInClicked);
  connect(scaleOut_, &QToolButton::clicked, this, &ScrollNavPanel::scaleOutClicked);
  // The panel is 61 + 4 = 65 wide and 37 + 20 + 2 = 59 high.
  setFixedSize(ScrollNavigator::kWidth + 2 * kMargin, buttonsTop + kButtonHeight + kMargin);
  // The panel starts as if at the drawing-area zoom: "In" disabled, "Out" enabled.
  SetAtDrawingArea(true);
}

void ScrollNavPanel::Bind(ImageScrollBox* box) {
  navigator_->Bind(box);
}

void ScrollNavPanel::SetAtDrawingArea(bool atDrawingArea) {
  scaleIn_->setEnabled(!atDrawingArea);
  scaleOut_->setEnabled(atDrawingArea);
}

}  // namespace plandera
