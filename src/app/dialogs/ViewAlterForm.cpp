/*
 * Builds and runs the borderless View/Alter tool window. The constructor turns a table of seven
 * button specs into a grid of buttons with explanation captions; each button emits stepRequested
 * with its step, or closeRequested. Keys that reach the window go through HandleKey, which can
 * also be called from outside, so both paths emit the same signals. A mouse press records where
 * the window was grabbed, and later moves reposition it from that offset. Every caption and the
 * element label let mouse events pass through, so a press anywhere outside a button drags the
 * window.
 */
#include "app/dialogs/ViewAlterForm.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace plandera {
namespace {

// One row of the window: name becomes the button's object name, which button() finds; caption is
// the button text and explanation the label beside it.
struct ViewButton {
  const char* name;
  const char* caption;
  const char* explanation;
  std::optional<TViewAlterStep> step;  // none: the button closes the view
};

// The table order is the grid's row order, top to bottom; the one entry without a step becomes the
// closing button.
const ViewButton kButtons[] = {
    {"VuhomeCMD", "Home -", "Go to first element", TViewAlterStep::Home},
    {"VUEndCMD", "End +", "Go to last element", TViewAlterStep::End},
    {"VUPgUpCMD", "Pg Up -", "Move up ten elements", TViewAlterStep::PageUp},
    {"VUPgDnCMD", "Pg Dn +", "Move down ten elements", TViewAlterStep::PageDown},
    {"VUMinusCMD", "-", "Move up one element", TViewAlterStep::Previous},
    {"VUPlusCMD", "+", "Move down one element", TViewAlterStep::Next},
    {"VUEscCMD", "Esc", "Quit View Purge", std::nullopt},
};

// Every caption is built here, so none of them takes a mouse press away from the window.
QLabel* Caption(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);  // a press on a caption drags the window
  return label;
}

}  // namespace

// The frameless hint removes the title bar, which is why dragging and closing are handled by hand
// in the mouse handlers.
TViewAlterForm::TViewAlterForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("ViewAlterForm"));
  setWindowTitle(QStringLiteral("View Alter"));
  setAttribute(Qt::WA_ShowWithoutActivating);  // the keys stay with the main window
  // Without auto-fill the Window colour set in the palette below would not be painted behind the
  // children.
  setAutoFillBackground(true);
  QPalette look = palette();
  look.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
  setPalette(look);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  QLabel* title = Caption("View - Alter", this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);
  layout->addWidget(Caption("Drag to move.", this));
  layout->addWidget(Caption("Dbl click to close.", this));
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  int row = 0;
  for (const ViewButton& spec : kButtons) {
    auto* button = new QPushButton(QString::fromLatin1(spec.caption), this);
    button->setObjectName(QString::fromLatin1(spec.name));
    // A click on a button does not take keyboard focus, so key presses do not get stuck in the
    // tool window.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(56);
    if (spec.step) {
      // The step is captured by value, so the lambda does not depend on the optional in the table.
      connect(button, &QPushButton::clicked, this, [this, step = *spec.step] { emit stepRequested(step); });
    } else {
      connect(button, &QPushButton::clicked, this, &TViewAlterForm::closeRequested);
    }
    grid->addWidget(button, row, 0);
    grid->addWidget(Caption(spec.explanation, this), row, 1);
    ++row;
  }
  layout->addLayout(grid);
  element_ = new QLabel(this);
  element_->setObjectName(QStringLiteral("lblElementType"));
  // Like the captions, the element text passes presses through so it can be used to drag the
  // window too.
  element_->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(element_);
  // The window always takes its layout's size hint and cannot be resized; it grows or shrinks when
  // the element text changes length.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TViewAlterForm::SetElementText(const QString& text) { element_->setText(text); }

// Searches all descendants by object name, for example "VUEscCMD"; null when no child has that
// name.
QPushButton* TViewAlterForm::button(const QString& name) const { return findChild<QPushButton*>(name); }

// "+" with "=" and "-" with "_" are paired so the step works with or without Shift where they
// share a key. Delete has no button and is reachable only here. Other keys answer false so the
// caller can pass them on.
bool TViewAlterForm::HandleKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Home: emit stepRequested(TViewAlterStep::Home); return true;
    case Qt::Key_End: emit stepRequested(TViewAlterStep::End); return true;
    case Qt::Key_PageUp: emit stepRequested(TViewAlterStep::PageUp); return true;
    case Qt::Key_PageDown: emit stepRequested(TViewAlterStep::PageDown); return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal: emit stepRequested(TViewAlterStep::Next); return true;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: emit stepRequested(TViewAlterStep::Previous); return true;
    case Qt::Key_Delete: emit deleteRequested(); return true;
    case Qt::Key_Escape: emit closeRequested(); return true;
    default: return false;
  }
}

void TViewAlterForm::keyPressEvent(QKeyEvent* event) {
  // Keys the view does not use go to QWidget's default handling.
  if (!HandleKey(*event)) {
    QWidget::keyPressEvent(event);
  }
}

void TViewAlterForm::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // grab_ is the press point relative to the frame's top-left corner: a press at global
    // (500,300) with the frame at (450,280) gives (50,20), and each move puts the frame at the
    // cursor minus (50,20) so the window does not jump.
    grab_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    dragging_ = true;
  }
  QWidget::mousePressEvent(event);
}

void TViewAlterForm::mouseMoveEvent(QMouseEvent* event) {
  // dragging_ is not cleared on release; it is the held-button check that stops moves without the
  // left button from moving the window.
  if (dragging_ && (event->buttons() & Qt::LeftButton)) {
    move(event->globalPosition().toPoint() - grab_);
  }
  QWidget::mouseMoveEvent(event);
}

void TViewAlterForm::mouseDoubleClickEvent(QMouseEvent* event) {
  // Clears the drag started by the double click's own press before asking to close.
  dragging_ = false;
  emit closeRequested();
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace plandera
