/*
 * Shows the already-loaded question and turns the user's button press into a SwitchPlnChoice. Each
 * button's handler stores its choice before closing the dialog: Cancel closes by reject, and the
 * other two by accept. choice() is therefore read after exec returns, and Ask wraps that whole
 * sequence for callers.
 */
#include "app/dialogs/SwitchPlnForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plandera {

TSwitchPlnForm::TSwitchPlnForm(const std::string& path, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SwitchPlnForm"));
  setWindowTitle(QString::fromUtf8(kSwitchPlnCaption));
  auto* layout = new QVBoxLayout(this);
  // The text's line breaks are "\r\n"; a label breaks at "\n" alone.
  QString text = QString::fromStdString(SwitchPlnText(path));
  text.remove(QLatin1Char('\r'));
  text_ = new QLabel(text, this);
  text_->setObjectName(QStringLiteral("lblText"));
  text_->setWordWrap(true);
  text_->setTextFormat(Qt::PlainText);
  layout->addWidget(text_);

  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  switch_ = AddButton(kSwitchCMDCaption, "SwitchCMD", SwitchPlnChoice::Switch);
  load_ = AddButton(kLoadCMDCaption, "LoadCMD", SwitchPlnChoice::LoadFromDisk);
  cancel_ = AddButton(kCancelCMDCaption, "CancelCMD", SwitchPlnChoice::Cancel);
  // The row order is Switch, Load, Cancel.
  for (QPushButton* button : {switch_, load_, cancel_}) {
    row->addWidget(button);
  }
  // Only Switch is the default, so Enter switches. AddButton turns auto-default off so that focus
  // moving to another button does not change that.
  switch_->setDefault(true);
}

QPushButton* TSwitchPlnForm::AddButton(const char* caption, const char* name, SwitchPlnChoice choice) {
  auto* button = new QPushButton(QString::fromUtf8(caption), this);
  button->setObjectName(QString::fromUtf8(name));
  button->setAutoDefault(false);
  // Closing by Esc or by the window frame calls reject without reaching this lambda, which leaves
  // choice_ at its starting Cancel.
  connect(button, &QPushButton::clicked, this, [this, choice] {
    choice_ = choice;
    if (choice == SwitchPlnChoice::Cancel) {
      reject();
    } else {
      accept();
    }
  });
  return button;
}

SwitchPlnChoice TSwitchPlnForm::Ask(const std::string& path, QWidget* parent) {
  // The form lives on the stack and is destroyed when Ask returns, after its choice has been read.
  TSwitchPlnForm form(path, parent);
  form.exec();
  return form.choice();
}

}  // namespace plandera
