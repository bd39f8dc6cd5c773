#pragma once

#include <QDialog>
#include <optional>

#include "core/editing/SelectionQueries.h"

class QListWidget;
class QPushButton;

namespace plandera {

class Prompter;

// The choice of an element type to select ("Choose a Drawing Element"): the
// list `ListBox1` of the rows kSelectTypeRows, "&Accept Selected Element" (`SelectCMD`) and "&Cancel "
// (`cancelCMD`). A double click on a row accepts it; accepting with no row
// chosen asks for one and keeps the dialog open.
class TSelElementTypeForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSelElementTypeForm(Prompter& prompter, QWidget* parent = nullptr);

  // The accepted row; nothing while none was.
  const std::optional<TSelectTypeRow>& chosen() const { return chosen_; }

  QListWidget* list() const { return list_; }
  QPushButton* selectButton() const { return select_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void SelectCMDClick();

  Prompter& prompter_;
  QListWidget* list_ = nullptr;
  QPushButton* select_ = nullptr;
  QPushButton* cancel_ = nullptr;
  std::optional<TSelectTypeRow> chosen_;
};

// Shows the dialog modally; the accepted row, or nothing when cancelled.
std::optional<TSelectTypeRow> ChooseElementType(Prompter& prompter, QWidget* parent);

}  // namespace plandera
