#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/widgets/ColorButton.h"
#include "core/services/Prompter.h"
#include "core/settings/DesktopIntegration.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFile.h"
#include "core/units/DrawingUnits.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLayout;
class QSpinBox;
class QCheckBox;
class QTabWidget;
class QVBoxLayout;

namespace plandera {

// What the preferences dialog needs from the main window beside the settings.
struct PrefFormOptions {
  DrawingUnits Units;              // the drawing mode and unit switches, for the samples
  int Zoom = 32;                   // the current zoom, for the dimension sample
  std::filesystem::path DataRoot;  // the data folder and the recent colours live here
  TSettings BuiltIn;               // the built-in defaults ("Set All Preferences to Original Settings")
  const DesktopIntegration* Desktop = nullptr;  // icons and association; none disables the buttons
  ColorButton::Chooser ChooseColour;            // defaults to the colour selection dialog
  std::function<void()> RedrawPlan;             // after a save
  std::function<void()> LiveChange;             // wall or dimension settings changed while the dialog is open
  std::function<void()> LayersChanged;          // "Use Layers" changed: the Layers menu and dialog follow
  std::function<void()> NavigatorChanged;       // "Navigate with Viewport" changed
  std::function<void()> PreferredSpeedChanged;  // the current step takes the preferred step
  std::function<void()> ShowLayerOverview;      // the layer overview of the Layers page
};

// The preferences dialog (" Preferences "): sixteen pages of controls over a
// copy of the settings. Wall and dimension changes take effect at once (and
// " &Cancel " puts them back); " &Save Settings" copies and writes every group
// that changed, and always the cursor, dimension, door, snap, window and wall
// groups.
class TPrefForm : public QDialog {
  Q_OBJECT

 public:
  TPrefForm(TSettings& settings, const SettingsFile& file, Prompter& prompter, PrefFormOptions options,
            QWidget* parent = nullptr);

  // The values the controls show.
  const TSettings& edited() const { return edited_; }
  QTabWidget* pages() const { return pages_; }

  void SaveClick();
  void CancelClick();
  void SetToDefaultsClick();
  // Closing without saving puts back the wall and dimension settings changed live.
  void reject() override;

 private:
  enum class Live { None, Walls, Dimensions };

  void BuildGeneralPage();
  void BuildDimensionsPage();
  void BuildSnapGridPage();
  void BuildWallsPage();
  void BuildDirectoriesPage();
  void BuildPrintingPage();
  void BuildStartupPage();
  void BuildDrawingPage();
  void BuildDoorsPage();
  void BuildZoomingPage();
  void BuildNavigationPage();
  void BuildWindowsPage();
  void BuildLayersPage();
  void BuildImagesPage();
  void BuildConfigurePage();
  void BuildFiguresPage();

  QVBoxLayout* AddPage(const QString& title);
  QCheckBox* Check(QLayout* into, const char* name, const QString& caption, bool& (*field)(TSettings&),
                   bool inverse = false, Live live = Live::None);
  QGroupBox* Radio(QLayout* into, const char* name, const QString& title, const QStringList& items,
                   std::function<int(const TSettings&)> get, std::function<void(TSettings&, int)> set,
                   Live live = Live::None);
  QGroupBox* RadioFlag(QLayout* into, const char* name, const QString& title, const QStringList& items,
                       bool& (*field)(TSettings&), bool inverse, Live live = Live::None);
  QSpinBox* Spin(QLayout* into, const char* name, const QString& caption, int min, int max, int step,
                 std::function<int(const TSettings&)> get, std::function<void(TSettings&, int)> set,
                 Live live = Live::None);
  ColorButton* Colour(QLayout* into, const char* name, const QString& caption, int& (*field)(TSettings&),
                      Live live = Live::None);

  void LoadControls();
  void AfterChange(Live live);
  void RestoreLiveSettings();
  void RefreshDimensionSample();
  bool metric() const { return options_.Units.metric(); }

  TSettings& settings_;
  const SettingsFile& file_;
  Prompter& prompter_;
  PrefFormOptions options_;
  TSettings original_;
  TSettings edited_;
  bool loading_ = false;
  std::vector<std::function<void()>> loaders_;
  QTabWidget* pages_ = nullptr;
  QLabel* lblDimFont_ = nullptr;
  QWidget* wallPreview_ = nullptr;
  QWidget* dimensionPreview_ = nullptr;
  QWidget* pnlTest_ = nullptr;
  QWidget* pnlManual_ = nullptr;
};

}  // namespace plandera
