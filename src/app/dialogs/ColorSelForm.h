#pragma once

#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/settings/ColourChart.h"
#include "core/settings/RecentColours.h"

class QLabel;

namespace plandera {

// The colour selection dialog ("Select a Color"): a chart of the web-safe
// colours drawn by the program, a row of the twelve most recently used colours
// kept in "edLstCol.Dat", and a sample of the colour under the pointer with its
// text and, while the number display is on (F12 toggles it), its decimal value.
// A click on a colour closes the dialog with OK; Esc or File > Exit cancels.
class TColorSelForm : public QDialog {
  Q_OBJECT

 public:
  explicit TColorSelForm(std::filesystem::path dataRoot, QWidget* parent = nullptr);

  std::int32_t chosenColour() const { return chosenColour_; }
  const std::string& chosenText() const { return chosenText_; }
  bool numberDisplay() const { return numberDisplay_; }
  const RecentColours& recent() const { return recent_; }

  // The parts a test points at.
  QWidget* chart() const { return chart_; }
  QWidget* recentRow() const { return recentRow_; }
  QWidget* sample() const { return sample_; }
  QLabel* lblColorNum() const { return lblColorNum_; }
  QLabel* lblTcolor() const { return lblTcolor_; }

  // Where a recent cell lies in the recent row.
  static QRect RecentCellRect(int index);

  // Help > Help opens the dialog's help topic through this handler.
  void SetHelpHandler(std::function<void()> handler) { helpHandler_ = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowSample(const std::string& text, bool fromChart);
  void ChooseFromChart(const ChartCell& cell);
  void ChooseRecent(int index);

  ColourChart chartCells_;
  RecentColours recent_;
  std::int32_t chosenColour_ = -1;
  std::string chosenText_;
  std::string sampleText_ = "#FFFFFF";
  bool numberDisplay_ = true;
  QWidget* chart_ = nullptr;
  QWidget* recentRow_ = nullptr;
  QWidget* sample_ = nullptr;
  QLabel* lblColorNum_ = nullptr;
  QLabel* lblTcolor_ = nullptr;
  std::function<void()> helpHandler_;
};

// Shows the colour selection dialog modally: the chosen 0x00BBGGRR colour, or
// -1 when nothing was chosen (the caller then keeps its colour).
int ChooseColour(const std::filesystem::path& dataRoot, QWidget* parent = nullptr);

}  // namespace plandera
