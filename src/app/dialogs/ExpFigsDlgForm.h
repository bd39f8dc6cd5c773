#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace plandera {

// What the flip does with the selected figures.
enum class TExpandFiguresChoice { Expand, DoNotExpand, Cancel };

// The question before flipping a selection with figures ("Expand Figures Dialog"): the figure
// count and why expanding flips better, "Expand Figs", "Do Not Expand Figs", "Cancel", and
// "Change Settings", which shows the "Automatic Figure Expansion" choices with "Accept" (the
// changed value is saved through `saveSetting`) and "Cancel".
class TExpFigsDlgForm : public QDialog {
  Q_OBJECT

 public:
  TExpFigsDlgForm(int figureCount, int& automaticExpansion, std::function<void()> saveSetting,
                  QWidget* parent = nullptr);

  TExpandFiguresChoice choice() const { return choice_; }

  QLabel* countLabel() const { return count_; }
  QLabel* helpLabel() const { return help_; }
  QPushButton* button(const QString& name) const;
  QGroupBox* settingsGroup() const { return settings_; }
  QButtonGroup* settingItems() const { return items_; }

  // The first text: one figure or n figures.
  static std::string CountText(int figureCount);
  static std::string HelpText();

 private:
  void Choose(TExpandFiguresChoice choice);
  void ShowSettings(bool shown);
  void AcceptSettings();

  int& automaticExpansion_;
  std::function<void()> saveSetting_;
  TExpandFiguresChoice choice_ = TExpandFiguresChoice::Cancel;
  QLabel* count_ = nullptr;
  QLabel* help_ = nullptr;
  QGroupBox* settings_ = nullptr;
  QButtonGroup* items_ = nullptr;
};

}  // namespace plandera
