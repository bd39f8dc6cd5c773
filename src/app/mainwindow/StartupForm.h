#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QPushButton;

namespace plandera {

class Prompter;

// The start-up dialog ("Plandera Start Up"): start a new plan, open an existing plan, or open
// the last plan (shown only when that file exists). "Don't show this Dialog Again" asks whether
// to stop showing the dialog; closing it any other way ends the program.
class TStartupForm : public QDialog {
  Q_OBJECT

 public:
  enum class Choice { None, NewPlan, OpenPlan, OpenRecent };

  // `lastPlan`: the "Last Plan Name"; `stopShowing` is called when the user chooses to stop
  // showing the dialog ("Load on Startup" becomes 2 and is saved).
  TStartupForm(Prompter& prompter, const QString& lastPlan, std::function<void()> stopShowing,
               QWidget* parent = nullptr);

  Choice choice() const { return choice_; }
  QPushButton* newPlanButton() const { return newPlan_; }
  QPushButton* openPlanButton() const { return openPlan_; }
  QPushButton* recentPlanButton() const { return recent_; }
  QCheckBox* dontShowBox() const { return dontShow_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Finish(Choice choice);
  void DontShowToggled(bool checked);

  Prompter& prompter_;
  std::function<void()> stopShowing_;
  Choice choice_ = Choice::None;
  QPushButton* newPlan_ = nullptr;
  QPushButton* openPlan_ = nullptr;
  QPushButton* recent_ = nullptr;
  QCheckBox* dontShow_ = nullptr;
};

}  // namespace plandera
