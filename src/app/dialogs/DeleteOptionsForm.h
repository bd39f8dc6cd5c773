#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace plandera {

class Prompter;

// What the delete dialog answers: delete the selection for good, or cut it to the copy buffer.
enum class TDeleteChoice { Delete, Cut };

// The delete dialog ("Delete Options"): " Delete " + the question suffix, the choice between
// deleting for good and cutting to the buffer, "OK" and "&Cancel", and `cbDeleteElementOptions`
// "Always Show This Dialog ". Clearing the box asks whether to stop showing the dialog and
// which choice to take from then on; the "Delete Options" setting changes at once and is saved
// through `saveSetting`.
class TDeleteOptionsForm : public QDialog {
  Q_OBJECT

 public:
  // `suffix`: " " + type name + "?" for one element, " selected group?" for several.
  TDeleteOptionsForm(const std::string& suffix, int& deleteOptions, Prompter& prompter,
                     std::function<void()> saveSetting, QWidget* parent = nullptr);

  // The choice when closed with "OK".
  std::optional<TDeleteChoice> choice() const;

  QLabel* label() const { return label_; }
  QRadioButton* deleteItem() const { return delete_; }
  QRadioButton* cutItem() const { return cut_; }
  QCheckBox* alwaysShow() const { return alwaysShow_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  void done(int result) override;

 private:
  void AlwaysShowClicked(bool checked);
  void SetSetting(int value);

  int& deleteOptions_;
  Prompter& prompter_;
  std::function<void()> saveSetting_;
  QLabel* label_ = nullptr;
  QRadioButton* delete_ = nullptr;
  QRadioButton* cut_ = nullptr;
  QCheckBox* alwaysShow_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// The task dialog shown when the box is cleared: its heading, content, expandable text and
// three commands (cut always, delete always, keep showing).
struct TDeletionConfirmationTexts {
  std::string heading;
  std::string content;
  std::string expandable;
  std::vector<std::string> commands;
};
const TDeletionConfirmationTexts& DeletionConfirmationTexts();

}  // namespace plandera
