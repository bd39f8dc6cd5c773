/*
 * Factories for the status-bar controls. Each makes a widget that `parent` owns through Qt's
 * parent-child tree and sets its object name, so callers and style sheets can find the control by
 * that name.
 */
#include "app/panels/StatusControls.h"

#include <QLabel>
#include <QToolButton>

#include "app/panels/ClickableLabel.h"

namespace plandera {

QToolButton* MakeStatusButton(const QString& name, const QString& caption, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setFixedSize(18, 18);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QLabel* MakeStatusLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

ClickableLabel* MakeClickableLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new ClickableLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace plandera
