#pragma once

#include <QDialog>

#include "app/widgets/ColorButton.h"
#include "core/services/Prompter.h"
#include "core/settings/Settings.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace plandera {

// Whom the wall settings dialog edits: the global wall settings, or the settings
// of one or more selected walls.
enum class TWallPrefTarget { Global, SelectedWall, SelectedWalls };

// The wall settings dialog (" Global Wall Settings", "Change Settings for Selected
// Wall" / "…Walls"). Tab "Wall Settings": the width, the outline and fill colour
// buttons, the fill pattern and the centre reference line; tab "Framing Spacing":
// spacing and frame thickness. Spin edits show setting units in USA mode and
// millimetres (× 25, step 25) in metric mode; every value is at least one setting
// unit. Each change redraws the sample wall in Image1. "&Close" asks before keeping
// a white fill that would not show, then closes with OK; Esc and the close box
// cancel. The caller writes the settings (the INI file for the global ones).
class TWallPrefForm : public QDialog {
  Q_OBJECT

 public:
  TWallPrefForm(const WallSettings& walls, bool metric, TWallPrefTarget target, Prompter& prompter,
                ColorButton::Chooser chooseColour, QWidget* parent = nullptr);

  // The values the controls show.
  const WallSettings& walls() const { return walls_; }

  // "&Close": the white-fill question, then OK.
  void CloseClick();

  QTabWidget* pages() const { return pages_; }
  QLabel* preview() const { return image1_; }

 private:
  // A labelled spin edit on its own row (the row is answered, named "pnl" + name).
  QWidget* AddSpin(QWidget* page, const char* name, const QString& caption, int stored, int* field);
  void Refresh();

  WallSettings walls_;
  bool metric_;
  Prompter& prompter_;
  QTabWidget* pages_ = nullptr;
  QLabel* image1_ = nullptr;
};

// The values of a wall spin edit: shown from stored setting units, and stored from
// what is shown (metric: millimetres div 25); never below one setting unit.
int WallSpinShown(int stored, bool metric);
int WallSpinStored(int shown, bool metric);

}  // namespace plandera
