#pragma once

#include <QDialog>
#include <QImage>
#include <QPrinter>
#include <array>
#include <functional>
#include <vector>

#include "core/printing/PrintJob.h"
#include "core/printing/PrintMargins.h"
#include "core/printing/PrintState.h"
#include "core/render/RenderContext.h"
#include "core/units/DrawingUnits.h"
#include "qt/print/PrinterManager.h"

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace plandera {

class Prompter;
class SettingsFile;
class TRecs;
struct TSettings;

// What the print dialog prints and with what: the plan, the selection or nothing for the whole
// plan, its extent, the program's settings and the window's render context, from which the
// dialog makes its own at zoom 1 (the window's zoom and image never change).
struct TPrintDialogInput {
  TRecs& Plan;
  TPrintSubject Subject;
  TSettings& Settings;
  const SettingsFile& File;
  DrawingUnits Units;
  TRenderContext Render;
  Prompter& Prompt;
};

// The "Printer Control Form": the scale (rg1_4 … rg1_32, rgFillPaper, the manual scale spScale),
// the margins, the printer manager's printer, paper, source and quality (pnlPrtDef) and the
// orientation (rgOrientation), a preview of the page (PB1) and "&Print". Every change recomputes
// the print state (lblScale, lblPaperSize, which scales fit) and the preview.
//
// exec() answers Accepted or Rejected, or kRetry when "Use Printer Manager" was chosen: the
// caller toggles that setting and opens the dialog again.
class TPrtDisplayForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kRetry = 2;

  TPrtDisplayForm(TPrintDialogInput input, QWidget* parent = nullptr);
  ~TPrtDisplayForm() override;

  // The platform print dialog on the printer; replaceable by tests. True to print.
  std::function<bool(QPrinter&)> printDialog;

  const TPrintState& state() const { return state_; }
  const TPrintMargins& margins() const { return margins_; }
  QPrinter& printer() { return printer_; }
  const QImage& preview() const { return preview_; }

  // Selects a printer of the list by name ("Print to PDF" or an installed one).
  void SelectPrinterName(const QString& name);
  // "&Print": the file ("Save As PDF File") for "Print to PDF", else the print dialog; then the
  // page. Answers whether a page was printed.
  bool PrintClick();

 protected:
  void done(int result) override;

 private:
  void BuildMenus();
  QWidget* BuildScaleGroup();
  QWidget* BuildMarginGroup();
  QWidget* BuildPrinterPanel();
  QWidget* BuildOrientation();
  void LoadProfile();
  void SaveOnClosing();

  // The print state at the chosen scale; after a change of printer, paper, orientation or
  // margins the manual scale's minimum becomes the filled scale.
  void Recompute();
  void ScaleButtonClick(int index);
  void FillPaperClick();
  void ManualScaleChanged(int value);
  void MarginChanged(TMarginSide side);
  void RevertMarginsClick();
  void PrinterChanged();
  void PaperSizeChanged();
  void OrientationChanged(bool landscape);
  void CustomClick();
  void PrinterSetupClick();
  void DrawPreview();
  void ApplyQuality();
  bool PrintToPdf();
  void PrintPageOnPrinter();

  TPrintDialogInput input_;
  bool metric_ = false;
  bool manager_ = true;
  QPrinter printer_{QPrinter::HighResolution};
  TPrintMargins margins_;
  TPrintState state_;
  int scale_ = 0;  // 0: fill the paper
  bool newMinimum_ = true;
  bool updating_ = false;
  std::vector<TPaperEntry> papers_;
  std::vector<TQualityEntry> qualities_;
  QImage preview_;

  std::array<QRadioButton*, kScaleButtons> scaleButtons_{};
  QRadioButton* fillPaper_ = nullptr;
  QSpinBox* spScale_ = nullptr;
  QLabel* manualLabel_ = nullptr;
  std::array<QDoubleSpinBox*, 4> marginBoxes_{};  // top, left, right, bottom
  QWidget* pnlPrtDef_ = nullptr;
  QComboBox* printers_ = nullptr;
  QComboBox* sizes_ = nullptr;
  QComboBox* sources_ = nullptr;
  QComboBox* qualityBox_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QLabel* pb1_ = nullptr;
  QLabel* lblScale_ = nullptr;
  QLabel* lblPaperSize_ = nullptr;
  QAction* custom_ = nullptr;
  QAction* showPreview_ = nullptr;
};

}  // namespace plandera
