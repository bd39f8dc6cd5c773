#pragma once

#include <QDialog>
#include <string>

#include "core/plans/SwitchPln.h"

class QLabel;
class QPushButton;

namespace plandera {

// The already-loaded dialog ("Plan is already loaded"), shown by Open when the chosen plan file
// is open already: switch to the open copy (SwitchCMD), load the file again from disk (LoadCMD)
// or cancel the Open (CancelCMD). Closing the dialog counts as Cancel.
class TSwitchPlnForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSwitchPlnForm(const std::string& path, QWidget* parent = nullptr);

  // What the user chose; Cancel until a button is pressed.
  SwitchPlnChoice choice() const { return choice_; }

  // Shows the dialog for a path and answers the choice: what PlanWindow::AskAlreadyLoaded needs.
  static SwitchPlnChoice Ask(const std::string& path, QWidget* parent);

  QLabel* lblText() const { return text_; }
  QPushButton* switchCMD() const { return switch_; }
  QPushButton* loadCMD() const { return load_; }
  QPushButton* cancelCMD() const { return cancel_; }

 private:
  QPushButton* AddButton(const char* caption, const char* name, SwitchPlnChoice choice);

  SwitchPlnChoice choice_ = SwitchPlnChoice::Cancel;
  QLabel* text_ = nullptr;
  QPushButton* switch_ = nullptr;
  QPushButton* load_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace plandera
