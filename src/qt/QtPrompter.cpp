/*
 * Implements the program's Prompter with Qt dialogs. Questions and choices use message boxes, text
 * entry uses an input dialog, brief messages use tooltip-style labels, and file dialogs return
 * open and save paths. Text crosses between std::string and QString as UTF-8. Every message box
 * goes through Style, which adds the footer set by SetSupportFooter. When parent_ is null, flash
 * labels stay wherever Qt places them.
 */
#include "qt/QtPrompter.h"

#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

namespace plandera {
namespace {

// The byte length is passed explicitly, so embedded null characters stay in the text.
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// Any value without a case here falls through to a plain Ok.
QMessageBox::StandardButtons StandardButtonsFor(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesCancel: return QMessageBox::Yes | QMessageBox::Cancel;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::YesIgnore: return QMessageBox::Yes | QMessageBox::Ignore;
  }
  return QMessageBox::Ok;
}

// Any other result, Cancel included, maps to Answer::Cancel.
Answer AnswerFor(int button) {
  switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ignore: return Answer::Ignore;
    default: return Answer::Cancel;
  }
}

}  // namespace

// The task-dialog look: the instruction bold and larger above the content, and the support
// contact as a footer line of its own under the buttons.
void QtPrompter::Style(QMessageBox& box, const std::string& text) const {
  // Plain text, so markup-like characters in the heading are shown as typed.
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(FromUtf8(text));
  // The selector targets the box's main label, which holds the heading; the informative text keeps
  // the default look.
  box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { font-weight: bold; font-size: 12pt; color: #003399; }"));
  if (footer_.isEmpty()) {
    return;
  }
  // Without a grid layout the footer is left out rather than placed somewhere else.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) {
    return;
  }
  // Both widgets are parented to the box and go away with it.
  auto* rule = new QFrame(&box);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  auto* footer = new QLabel(footer_, &box);
  footer->setObjectName(QStringLiteral("supportFooter"));
  footer->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The rule and the footer go in two new rows below all existing ones, spanning every column, so
  // they sit under the buttons.
  const int row = grid->rowCount();
  grid->addWidget(rule, row, 0, 1, grid->columnCount());
  grid->addWidget(footer, row + 1, 0, 1, grid->columnCount());
}

Answer QtPrompter::Ask(const std::string& heading, const std::string& text, Buttons buttons) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Plandera"), FromUtf8(heading),
                  StandardButtonsFor(buttons), parent_);
  Style(box, text);
  // exec returns the standard button that was pressed.
  return AnswerFor(box.exec());
}

// Exactly the caller's buttons; Esc and the close box choose the last of them.
int QtPrompter::Choose(const std::string& heading, const std::string& text,
                       const std::vector<std::string>& commands) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Plandera"), FromUtf8(heading),
                  QMessageBox::NoButton, parent_);
  Style(box, text);
  return RunChoice(box, commands);
}

// The expandable text behind the box's "Show Details..." button.
int QtPrompter::ChooseExpandable(const std::string& heading, const std::string& text, const std::string& expandable,
                                 const std::vector<std::string>& commands) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Plandera"), FromUtf8(heading),
                  QMessageBox::NoButton, parent_);
  Style(box, text);
  box.setDetailedText(FromUtf8(expandable));
  return RunChoice(box, commands);
}

int QtPrompter::RunChoice(QMessageBox& box, const std::vector<std::string>& commands) {
  std::vector<QPushButton*> pushButtons;
  for (const auto& command : commands) {
    // The buttons are added in the caller's order, and a button's index is what the call returns.
    pushButtons.push_back(box.addButton(FromUtf8(command), QMessageBox::ActionRole));
  }
  if (pushButtons.empty()) {
    // With no commands the box is never shown, and the result is −1.
    return -1;
  }
  box.setEscapeButton(pushButtons.back());
  box.exec();
  for (size_t i = 0; i < pushButtons.size(); ++i) {
    if (box.clickedButton() == pushButtons[i]) {
      return static_cast<int>(i);
    }
  }
  // Also −1 when the clicked button is none of the caller's buttons.
  return -1;
}

// The edit itself refuses characters past maxLength, so nothing typed is cut off unseen.
std::optional<std::string> QtPrompter::Input(const std::string& caption, const std::string& prompt,
                                             const std::string& proposed, int maxLength) {
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(FromUtf8(caption));
  dialog.setLabelText(FromUtf8(prompt));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(FromUtf8(proposed));
  // findChild looks up the dialog's line edit; a maxLength of 0 or less leaves the length
  // unlimited.
  if (auto* edit = dialog.findChild<QLineEdit*>(); edit != nullptr && maxLength > 0) {
    edit->setMaxLength(maxLength);
  }
  if (dialog.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  const QString typed = dialog.textValue();
  // Cutting with left() keeps the result within maxLength even when no line edit was found to
  // carry the limit.
  return ToUtf8(maxLength > 0 ? typed.left(maxLength) : typed);
}

void QtPrompter::Flash(const std::string& text, int milliseconds) {
  QLabel* label = ShowFlash(text, milliseconds);
  if (parent_ != nullptr) {
    QPoint centre = parent_->mapToGlobal(parent_->rect().center());
    // Places the label's centre over the parent's centre, in global coordinates, because the label
    // is a top-level tooltip window.
    label->move(centre - QPoint(label->width() / 2, label->height() / 2));
  }
}

void QtPrompter::FlashAt(const std::string& text, int milliseconds, int x, int y) {
  QLabel* label = ShowFlash(text, milliseconds);
  if (parent_ != nullptr) {
    // x and y are in the parent's coordinates.
    label->move(parent_->mapToGlobal(QPoint(x, y)));
  }
}

QLabel* QtPrompter::ShowFlash(const std::string& text, int milliseconds) {
  // Qt::ToolTip makes a frameless top-level window that shows above the parent.
  auto* label = new QLabel(FromUtf8(text), parent_, Qt::ToolTip);
  label->setStyleSheet(QStringLiteral("QLabel { color: red; background: #ffffe1; border: 1px solid gray; padding: 4px; }"));
  // The label is sized to its text before callers read its width and height for placement.
  label->adjustSize();
  label->show();
  // The timer is tied to the label, so deleteLater runs on the label itself and the timer does not
  // fire after the label is gone.
  QTimer::singleShot(milliseconds, label, &QObject::deleteLater);
  return label;
}

std::optional<std::string> QtPrompter::ChooseOpenFile(const FileChoice& choice) {
  QString path = QFileDialog::getOpenFileName(parent_, FromUtf8(choice.title), FromUtf8(choice.folder),
                                              FromUtf8(choice.filter));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) {
    return std::nullopt;
  }
  return ToUtf8(path);
}

std::optional<std::string> QtPrompter::ChooseSaveFile(const FileChoice& choice) {
  QString start = FromUtf8(choice.folder);
  if (!choice.proposedName.empty()) {
    // Folder and proposed name are joined with a slash to form the dialog's starting path; an
    // empty name starts in the folder.
    start += QStringLiteral("/") + FromUtf8(choice.proposedName);
  }
  // The program asks its own overwrite question.
  QString path = QFileDialog::getSaveFileName(parent_, FromUtf8(choice.title), start, FromUtf8(choice.filter),
                                              nullptr, QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) {
    return std::nullopt;
  }
  return ToUtf8(path);
}

}  // namespace plandera
