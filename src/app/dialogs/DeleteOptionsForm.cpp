/*
 * Builds the "Delete Options" dialog and keeps the caller's deleteOptions integer in step with its
 * check box. Clearing the box opens a task dialog through Prompter. Its answer writes 0, 1 or 2
 * into the setting at once through SetSetting, which also calls saveSetting. done() runs on every
 * close and resets the setting to ask while the box is checked, so choice() and the setting should
 * be read after exec() returns.
 */
#include "app/dialogs/DeleteOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/services/Prompter.h"

namespace plandera {
namespace {

// The "Delete Options" values.
constexpr int kAlwaysDelete = 0;
constexpr int kAlwaysCut = 1;
constexpr int kAlwaysAsk = 2;

// The explicit length keeps every byte of the string, including any embedded null.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// The expandable lines are joined by a backslash and an "n" as they are shown, not by line
// breaks: the program has always shown them so.
const TDeletionConfirmationTexts& DeletionConfirmationTexts() {
  // A function-local static is built once on first use and returned by reference. "\\n" puts a
  // literal backslash and "n" in the text, while "\n\n" puts real line breaks before the closing
  // note.
  static const TDeletionConfirmationTexts texts{
      "Deletion Conformation Dialog",
      "Do you want to stop showing the Deletion Confirmation Dialog?",
      std::string("When deleting text you can:") + "\\n" + "1: Always Cut it to the buffer ready to be pasted " +
          "\\n" + "2: Always Permanently delete it " + "\\n" + "3:Use the Confirmation Dialog to decide at the time." +
          "\n\n" +
          "If you turn the confirmation dialog off here, you can always turn it back on from the Preference "
          "screen's \"Configure\" tab.",
      {"Always cut deleted elements to copy buffer", "Always permanently delete elements",
       "Keep showing confirmation dialog"}};
  return texts;
}

TDeleteOptionsForm::TDeleteOptionsForm(const std::string& suffix, int& deleteOptions, Prompter& prompter,
                                       std::function<void()> saveSetting, QWidget* parent)
    : QDialog(parent), deleteOptions_(deleteOptions), prompter_(prompter), saveSetting_(std::move(saveSetting)) {
  setWindowTitle(QStringLiteral("Delete Options"));
  // A tool window whose title bar carries only a close button.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  label_ = new QLabel(QStringLiteral(" Delete ") + Utf8(suffix), this);
  label_->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(label_);
  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("rgDeleteOptions"));
  auto* items = new QVBoxLayout(group);
  delete_ = new QRadioButton(QStringLiteral("Permanently Delete") + Utf8(suffix), group);
  cut_ = new QRadioButton(QStringLiteral("Cut to Paste Buffer"), group);
  // "Permanently Delete" starts chosen, so choice() answers Delete unless Cut is checked.
  delete_->setChecked(true);
  items->addWidget(delete_);
  items->addWidget(cut_);
  layout->addWidget(group);
  alwaysShow_ = new QCheckBox(QStringLiteral("Always Show This Dialog "), this);
  alwaysShow_->setObjectName(QStringLiteral("cbDeleteElementOptions"));
  alwaysShow_->setChecked(true);
  // clicked fires only on user action, not on the setChecked calls inside the handler, so the
  // handler does not re-enter itself.
  connect(alwaysShow_, &QCheckBox::clicked, this, &TDeleteOptionsForm::AlwaysShowClicked);
  layout->addWidget(alwaysShow_);
  auto* row = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("DeleteCMD"));
  ok_->setDefault(true);  // Enter accepts, Esc cancels
  cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel_->setObjectName(QStringLiteral("CancelCMD"));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(ok_);
  row->addWidget(cancel_);
  layout->addLayout(row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<TDeleteChoice> TDeleteOptionsForm::choice() const {
  if (result() != QDialog::Accepted) {
    return std::nullopt;
  }
  return cut_->isChecked() ? TDeleteChoice::Cut : TDeleteChoice::Delete;
}

void TDeleteOptionsForm::AlwaysShowClicked(bool checked) {
  if (checked) {
    return;  // the setting becomes "ask" when the dialog closes
  }
  const TDeletionConfirmationTexts& texts = DeletionConfirmationTexts();
  // Answer 0 stores always-cut and answer 1 always-delete. Each also clears the box, checks the
  // matching radio and closes with OK. Any other answer, including the third command, stores
  // always-ask.
  switch (prompter_.ChooseExpandable(texts.heading, texts.content, texts.expandable, texts.commands)) {
    case 0:
      SetSetting(kAlwaysCut);
      alwaysShow_->setChecked(false);
      cut_->setChecked(true);
      accept();
      return;
    case 1:
      SetSetting(kAlwaysDelete);
      alwaysShow_->setChecked(false);
      delete_->setChecked(true);
      accept();
      return;
    default:
      SetSetting(kAlwaysAsk);
      break;
  }
  // After the default branch the setting is ask, so the box is checked again.
  alwaysShow_->setChecked(deleteOptions_ == kAlwaysAsk);
}

void TDeleteOptionsForm::SetSetting(int value) {
  deleteOptions_ = value;
  if (saveSetting_) {
    saveSetting_();
  }
}

// Closing with the box checked means "keep asking"; with it cleared the choice made in the
// task dialog stays.
void TDeleteOptionsForm::done(int result) {
  // Example: the user clears the box and picks cut, so the box is off and the setting stays 1. If
  // the box is still checked while the setting is 1, it is reset to 2 and saved. Nothing is saved
  // when it is already 2.
  if (alwaysShow_->isChecked() && deleteOptions_ != kAlwaysAsk) {
    SetSetting(kAlwaysAsk);
  }
  QDialog::done(result);
}

}  // namespace plandera
