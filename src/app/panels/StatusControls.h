#pragma once

#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace plandera {

class ClickableLabel;

// The small "+" and "-" buttons of the status-bar panels: fixed size, no
// keyboard focus (keys belong to the plan), named after their control.
QToolButton* MakeStatusButton(const QString& name, const QString& caption, QWidget* parent);

// A status-bar label named after its control; it lets mouse presses through to its panel.
QLabel* MakeStatusLabel(const QString& name, const QString& text, QWidget* parent);

// A status-bar label named after its control that reports its own clicks.
ClickableLabel* MakeClickableLabel(const QString& name, const QString& text, QWidget* parent);

}  // namespace plandera
