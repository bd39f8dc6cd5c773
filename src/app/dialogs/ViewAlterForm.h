#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

#include "core/editing/ViewAlterSteps.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace plandera {

// The View / Alter window ("View Alter"): a small borderless tool window that steps through the
// plan one element at a time. It shows "View - Alter", "Drag to move.", "Dbl click to close.",
// seven buttons with their explanations and the shown element in `lblElementType`. A press
// anywhere drags it; a double click, "Esc" or the Esc key asks to close it. The window only
// asks: the main window shows the elements.
class TViewAlterForm : public QWidget {
  Q_OBJECT

 public:
  explicit TViewAlterForm(QWidget* parent = nullptr);

  void SetElementText(const QString& text);
  QLabel* elementLabel() const { return element_; }
  QPushButton* button(const QString& name) const;

  // The keys of the view (also when the main window forwards them): Home, End, Page Up,
  // Page Down, Esc, "+" or "=", "-" or "_", Delete. Answers whether the key was one of them.
  bool HandleKey(const QKeyEvent& event);

 signals:
  void stepRequested(TViewAlterStep step);
  void deleteRequested();
  void closeRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QLabel* element_ = nullptr;
  QPoint grab_;
  bool dragging_ = false;
};

}  // namespace plandera
