/*
 * Lists the selectable element types and answers the accepted row. SelectCMDClick is the single
 * way to accept, used by the button and by double clicks. It checks for a chosen row, copies that
 * row into chosen_ and accepts. ChooseElementType wraps the dialog in a modal run.
 */
#include "app/dialogs/SelElementTypeForm.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "core/services/Prompter.h"

namespace plandera {

TSelElementTypeForm::TSelElementTypeForm(Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
  setObjectName(QStringLiteral("SelElementTypeForm"));
  setWindowTitle(QStringLiteral("Choose a Drawing Element"));
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListBox1"));
  for (const TSelectTypeRow& row : kSelectTypeRows) {
    list_->addItem(QString::fromLatin1(row.text));
  }
  // Starts with no current row, so accepting before a pick shows the prompt.
  list_->setCurrentRow(-1);
  // Tall enough for every row plus a few pixels: the first row's height times the row count, plus
  // 8.
  list_->setMinimumHeight(list_->sizeHintForRow(0) * static_cast<int>(std::size(kSelectTypeRows)) + 8);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { SelectCMDClick(); });
  layout->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  select_ = new QPushButton(QStringLiteral("&Accept Selected Element"), this);
  select_->setObjectName(QStringLiteral("SelectCMD"));
  cancel_ = new QPushButton(QStringLiteral("&Cancel "), this);
  cancel_->setObjectName(QStringLiteral("cancelCMD"));
  cancel_->setAutoDefault(false);
  connect(select_, &QPushButton::clicked, this, &TSelElementTypeForm::SelectCMDClick);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(select_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
}

void TSelElementTypeForm::SelectCMDClick() {
  const int row = list_->currentRow();
  // A current row can exist without being selected, so both are checked. On failure the user is
  // told, and the dialog stays open.
  if (row < 0 || row >= static_cast<int>(std::size(kSelectTypeRows)) || list_->selectedItems().isEmpty()) {
    prompter_.Tell("Select an Element Type", "select an element type first");
    return;
  }
  chosen_ = kSelectTypeRows[static_cast<size_t>(row)];
  accept();
}

std::optional<TSelectTypeRow> ChooseElementType(Prompter& prompter, QWidget* parent) {
  TSelElementTypeForm form(prompter, parent);
  if (form.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return form.chosen();
}

}  // namespace plandera
