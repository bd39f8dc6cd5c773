#pragma once

#include <QDialog>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/measure/MetesEntry.h"
#include "core/settings/Settings.h"
#include "core/units/DrawingUnits.h"

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace plandera {

class Prompter;

// What the metes-and-bounds dialog needs of the window around it.
struct TPlotMetesContext {
  DrawingUnits Units;              // the mode; lengths in the closure line
  MetesBoundsSettings Options;     // TPlotOptions as the dialog starts with them
  std::filesystem::path DataRoot;  // where lists are saved and "Lastlist.bnd" is kept
  // Writes the options at once ([METES_BOUNDS]) after a change of font, text or format.
  std::function<void(const MetesBoundsSettings&)> SaveOptions;
  // Adds the list to the plan with the options ("&Draw List to Plan").
  std::function<void(const std::vector<TMetesEntry>&, const MetesBoundsSettings&)> DrawList;
  // The font dialog; nothing when it was cancelled.
  std::function<std::optional<FontSetting>(const FontSetting&, QWidget*)> ChooseFont;
  // Prints the lines as a text list after a print dialog; false when printing failed (the
  // dialog's cancel is no failure).
  std::function<bool(const QStringList&, QWidget*)> PrintList;
};

// " Plot by Metes & Bounds" (TPlotMetesBoundsForm): the user types a surveyor's traverse as
// bearings or due directions with distances, keeps it in a list (reordered by dragging,
// saved to and read from *.bnd files), sees its closure error, computes its area and
// acreage, prints it, and draws it into the plan from the start point.
class TPlotMetesBoundsForm : public QDialog {
  Q_OBJECT

 public:
  TPlotMetesBoundsForm(TPlotMetesContext context, Prompter& prompter, QWidget* parent = nullptr);

  // The list in its shown order.
  std::vector<TMetesEntry> Entries() const;
  void SetEntries(const std::vector<TMetesEntry>& entries);
  const MetesBoundsSettings& options() const { return context_.Options; }
  QString closureText() const;

  // The commands, as the buttons and menu items call them.
  void AddClick();
  void AddDueClick(TDueDirection direction);
  void RemoveClick();
  void ClearClick();
  void DrawPlotClick();
  void SaveListClick();
  void LoadListClick();
  void LoadLastListClick();
  void PrintListClick();
  void CalculateAreaClick();
  void CalculateAcreageClick();
  void FontClick();

 private:
  void BuildMenus();
  QWidget* BuildMetes();
  QWidget* BuildBounds();
  void ApplyFormat();
  // The typed distance as text and value; nothing (after "Length") when it is 0.
  std::optional<TMetesEntry> TypedDistance();
  void Append(const TMetesEntry& entry);
  void ListChanged();
  void ReplaceFrom(const std::filesystem::path& path);
  bool decimalFeet() const;

  TPlotMetesContext context_;
  Prompter& prompter_;
  QListWidget* list_ = nullptr;
  QLabel* closure_ = nullptr;
  QRadioButton* feetInches_ = nullptr;
  QRadioButton* decimal_ = nullptr;
  QDoubleSpinBox* feet_ = nullptr;
  QLabel* feetCaption_ = nullptr;
  QSpinBox* inches_ = nullptr;
  QLabel* inchesCaption_ = nullptr;
  QListWidget* direction_ = nullptr;
  QSpinBox* degrees_ = nullptr;
  QSpinBox* minutes_ = nullptr;
  QSpinBox* seconds_ = nullptr;
  QListWidget* bearing_ = nullptr;
  QCheckBox* showText_ = nullptr;
  QAction* calcArea_ = nullptr;
  QAction* calcAcreage_ = nullptr;
};

}  // namespace plandera
