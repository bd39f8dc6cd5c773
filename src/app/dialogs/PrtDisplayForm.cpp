/*
 * Runs the printer control dialog: scale buttons, a manual scale box, margin boxes, an optional
 * printer panel and the orientation on the left, and a preview with the paper and scale labels on
 * the right. Each control change updates the QPrinter or margins_ and calls Recompute. Recompute
 * derives state_ from the printer's metrics, the margins, the subject's extent and scale_, where 0
 * means fill the paper, then refreshes the controls and redraws the preview. The updating_ flag is
 * raised while the code itself sets controls, so their handlers return early, and newMinimum_ asks
 * Recompute to rederive the manual scale's lower bound. Every close passes through done, which
 * stores the margins and, when the printer manager is used, the printer profile.
 */
#include "app/dialogs/PrtDisplayForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialogs/PrtInfoForm.h"
#include "app/dialogs/UserPaperForm.h"
#include "core/model/Recs.h"
#include "core/printing/PrintPreview.h"
#include "core/services/Prompter.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFile.h"
#include "qt/print/PaperPage.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

// The preview's page is drawn through the print loops at this resolution, then fitted to the
// paper of the preview.
constexpr int kPreviewDpi = 50;

// Messages while drawing the preview are not shown: the print itself reports them.
class SilentPrompter final : public Prompter {
 public:
  // Each question is answered as if cancelled, and every input or file choice comes back empty, so
  // drawing the preview never opens a dialog.
  Answer Ask(const std::string&, const std::string&, Buttons) override { return Answer::Cancel; }
  int Choose(const std::string&, const std::string&, const std::vector<std::string>&) override { return -1; }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&, int) override {
    return std::nullopt;
  }
  void Flash(const std::string&, int) override {}
  std::optional<std::string> ChooseOpenFile(const FileChoice&) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const FileChoice&) override { return std::nullopt; }
};

// Takes the low byte as red, the next as green and the third as blue. For example, 0x00FF8000
// gives red 0x00, green 0x80 and blue 0xFF.
QColor FromColorRef(ColorRef c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

QRect ToQRect(const PixelRect& r) {
  return QRect(r.left, r.top, r.Width(), r.Height());
}

// These three tables share one index order (Top, Left, Right, Bottom), which MarginOf and
// MarginChanged rely on.
const char* const kMarginNames[] = {"edTop", "edLeft", "edRight", "edBottom"};
const char* const kMarginCaptions[] = {"Top", "Left", "Right", "Bottom"};
const TMarginSide kSides[] = {TMarginSide::Top, TMarginSide::Left, TMarginSide::Right, TMarginSide::Bottom};
const char* const kScaleNames[] = {"rg1_4", "rg1_8", "rg3_32", "rg1_16", "rg1_32"};

// Maps the shared index onto a field of the margins. Any index other than 0 to 2 gives Bottom.
double& MarginOf(TPrintMargins& m, int i) {
  switch (i) {
    case 0:
      return m.Top;
    case 1:
      return m.Left;
    case 2:
      return m.Right;
    default:
      return m.Bottom;
  }
}

}  // namespace

TPrtDisplayForm::TPrtDisplayForm(TPrintDialogInput input, QWidget* parent)
    : QDialog(parent), input_(std::move(input)) {
  setObjectName(QStringLiteral("PrtDisplayForm"));
  setWindowTitle(QStringLiteral("Printer Control Form"));
  metric_ = input_.Units.metric();
  manager_ = input_.Settings.General.UsePrinterManager;
  // The margins group is read from the file again before use, so the boxes start from what is
  // stored, not from an older copy in the input settings.
  input_.File.ReadGroup(input_.Settings, SettingsGroup::PaperMargins);
  margins_ = MarginsFromSettings(input_.Settings.PaperMargins);
  printer_.setFullPage(true);
  // The default print dialog is kept in a member function object so that it can be replaced.
  // PrintClick prints only when it answers true.
  printDialog = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };

  // The layout must exist before BuildMenus, which installs the menu bar through layout().
  auto* layout = new QHBoxLayout(this);
  BuildMenus();
  auto* left = new QVBoxLayout;
  left->addWidget(BuildScaleGroup());
  left->addWidget(BuildMarginGroup());
  left->addWidget(BuildPrinterPanel());
  left->addWidget(BuildOrientation());
  auto* print = new QPushButton(QStringLiteral("&Print"), this);
  print->setObjectName(QStringLiteral("PrintButton"));
  connect(print, &QPushButton::clicked, this, [this] { PrintClick(); });
  left->addWidget(print);
  left->addStretch();
  layout->addLayout(left);

  auto* right = new QVBoxLayout;
  pb1_ = new QLabel(this);
  pb1_->setObjectName(QStringLiteral("PB1"));
  pb1_->setFixedSize(kPreviewSize, kPreviewSize);
  right->addWidget(pb1_);
  lblPaperSize_ = new QLabel(this);
  lblPaperSize_->setObjectName(QStringLiteral("lblPaperSize"));
  right->addWidget(lblPaperSize_);
  lblScale_ = new QLabel(this);
  lblScale_->setObjectName(QStringLiteral("lblScale"));
  lblScale_->setWordWrap(true);
  right->addWidget(lblScale_);
  right->addStretch();
  layout->addLayout(right);

  // LoadProfile runs after every combo and radio button has been built, because it selects items
  // in them and calls PrinterChanged.
  LoadProfile();
  // The printer panel and the Custom menu entry are shown only when the printer manager is in use.
  pnlPrtDef_->setVisible(manager_);
  custom_->setVisible(manager_);
  newMinimum_ = true;  // the profile may have changed the paper since the printer was chosen
  Recompute();
}

TPrtDisplayForm::~TPrtDisplayForm() = default;

void TPrtDisplayForm::BuildMenus() {
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  QAction* setup = file->addAction(QStringLiteral("Printer Setup"));
  setup->setObjectName(QStringLiteral("PrinterSetup1"));
  connect(setup, &QAction::triggered, this, &TPrtDisplayForm::PrinterSetupClick);
  QAction* details = file->addAction(QStringLiteral("Printer &Detailed Information"));
  details->setObjectName(QStringLiteral("PrinterDetailedInformation1"));
  connect(details, &QAction::triggered, this, [this] {
    TPrtInfoForm info(printer_, this);
    info.exec();
  });
  QAction* exitItem = file->addAction(QStringLiteral("E&xit"));
  exitItem->setObjectName(QStringLiteral("Exit1"));
  connect(exitItem, &QAction::triggered, this, &QDialog::reject);

  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  QAction* useManager = options->addAction(QStringLiteral("Use Printer Manager"));
  useManager->setObjectName(QStringLiteral("UsePrinterManager1"));
  useManager->setCheckable(true);
  useManager->setChecked(manager_);
  // Toggling the printer manager closes the dialog with kRetry through done, so the margins and
  // profile are stored first. The toggled state itself is not stored here.
  connect(useManager, &QAction::triggered, this, [this] { done(kRetry); });
  showPreview_ = options->addAction(QStringLiteral("&Show Preview of Printout"));
  showPreview_->setObjectName(QStringLiteral("ShowPreviewofPrintout1"));
  showPreview_->setCheckable(true);
  showPreview_->setChecked(input_.Settings.General.UsePrintPreview);
  // The preview switch is written to the file at once and the preview redrawn, independently of
  // how the dialog is later closed.
  connect(showPreview_, &QAction::triggered, this, [this](bool on) {
    input_.Settings.General.UsePrintPreview = on;
    input_.File.WriteGroup(input_.Settings, SettingsGroup::UsePrintPreview);
    DrawPreview();
  });
  custom_ = bar->addAction(QStringLiteral("C&ustom"));
  custom_->setObjectName(QStringLiteral("Custom1"));
  connect(custom_, &QAction::triggered, this, &TPrtDisplayForm::CustomClick);
  layout()->setMenuBar(bar);
}

QWidget* TPrtDisplayForm::BuildScaleGroup() {
  auto* group = new QGroupBox(QStringLiteral(" Print Scale "), this);
  auto* grid = new QGridLayout(group);
  auto* buttons = new QButtonGroup(group);
  // Clicks are wired one by one, and Recompute sets every check state itself, including none
  // checked when the spin box holds a scale that matches no button.
  buttons->setExclusive(false);  // a manual scale may match none of them
  const DrawingMode mode = input_.Units.mode();
  for (int i = 0; i < kScaleButtons; ++i) {
    auto* button = new QRadioButton(QString::fromStdString(ScaleButtonCaption(mode, i)), group);
    button->setObjectName(QString::fromLatin1(kScaleNames[i]));
    buttons->addButton(button);
    grid->addWidget(button, i, 0);
    connect(button, &QRadioButton::clicked, this, [this, i] { ScaleButtonClick(i); });
    scaleButtons_[static_cast<size_t>(i)] = button;
  }
  fillPaper_ = new QRadioButton(QStringLiteral("Fill the Paper"), group);
  fillPaper_->setObjectName(QStringLiteral("rgFillPaper"));
  fillPaper_->setChecked(true);
  buttons->addButton(fillPaper_);
  grid->addWidget(fillPaper_, kScaleButtons, 0);
  connect(fillPaper_, &QRadioButton::clicked, this, &TPrtDisplayForm::FillPaperClick);

  auto* manual = new QGroupBox(QStringLiteral(" Manual Print Scale "), group);
  manual->setObjectName(QStringLiteral("grpManualScale"));
  auto* row = new QHBoxLayout(manual);
  spScale_ = new QSpinBox(manual);
  spScale_->setObjectName(QStringLiteral("spScale"));
  // The range and starting value are set before the valueChanged connection, so building the box
  // does not call ManualScaleChanged.
  spScale_->setRange(kMinManualScale, kMaxManualScale);
  spScale_->setValue(kDefaultManualScale);
  manualLabel_ = new QLabel(manual);
  manualLabel_->setObjectName(QStringLiteral("lblManualScale"));
  row->addWidget(spScale_);
  row->addWidget(manualLabel_);
  grid->addWidget(manual, 0, 1, kScaleButtons + 1, 1);
  connect(spScale_, &QSpinBox::valueChanged, this, &TPrtDisplayForm::ManualScaleChanged);
  return group;
}

QWidget* TPrtDisplayForm::BuildMarginGroup() {
  auto* group =
      new QGroupBox(metric_ ? QStringLiteral(" Margins (cm) ") : QStringLiteral(" Margins (inches) "), this);
  group->setObjectName(QStringLiteral("grpMargins"));
  auto* form = new QFormLayout(group);
  for (int i = 0; i < 4; ++i) {
    auto* box = new QDoubleSpinBox(group);
    box->setObjectName(QString::fromLatin1(kMarginNames[i]));
    box->setDecimals(2);
    box->setRange(0, 1000);
    box->setSingleStep(0.1);
    // Each box shows its margin converted by MarginToBox, in centimetres or inches. Connecting
    // after setValue keeps the starting values from calling MarginChanged.
    box->setValue(MarginToBox(MarginOf(margins_, i), metric_));
    form->addRow(QString::fromLatin1(kMarginCaptions[i]), box);
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, i] { MarginChanged(kSides[i]); });
    marginBoxes_[static_cast<size_t>(i)] = box;
  }
  auto* revert = new QPushButton(QStringLiteral(" Revert to Defaults"), group);
  revert->setObjectName(QStringLiteral("RevertCMD"));
  connect(revert, &QPushButton::clicked, this, &TPrtDisplayForm::RevertMarginsClick);
  form->addRow(revert);
  return group;
}

QWidget* TPrtDisplayForm::BuildPrinterPanel() {
  pnlPrtDef_ = new QGroupBox(this);
  pnlPrtDef_->setObjectName(QStringLiteral("pnlPrtDef"));
  auto* form = new QFormLayout(pnlPrtDef_);
  printers_ = new QComboBox(pnlPrtDef_);
  printers_->setObjectName(QStringLiteral("cmboPrinter"));
  // The printer and source lists are filled now. Paper sizes and qualities depend on the printer,
  // so PrinterChanged fills them.
  printers_->addItems(PrinterManager::Printers());
  sizes_ = new QComboBox(pnlPrtDef_);
  sizes_->setObjectName(QStringLiteral("cmboSize"));
  sources_ = new QComboBox(pnlPrtDef_);
  sources_->setObjectName(QStringLiteral("cmboSource"));
  sources_->addItems(PrinterManager::Sources());
  qualityBox_ = new QComboBox(pnlPrtDef_);
  qualityBox_->setObjectName(QStringLiteral("cmboQuality"));
  form->addRow(QStringLiteral("Printer"), printers_);
  form->addRow(QStringLiteral("Paper Size"), sizes_);
  form->addRow(QStringLiteral("Paper Source"), sources_);
  form->addRow(QStringLiteral("Print Quality"), qualityBox_);
  connect(printers_, &QComboBox::currentIndexChanged, this, &TPrtDisplayForm::PrinterChanged);
  connect(sizes_, &QComboBox::currentIndexChanged, this, &TPrtDisplayForm::PaperSizeChanged);
  // A source change goes to the printer only when the user made it. It does not call Recompute.
  connect(sources_, &QComboBox::currentIndexChanged, this, [this] {
    if (!updating_) {
      PrinterManager::SelectSource(printer_, sources_->currentText());
    }
  });
  connect(qualityBox_, &QComboBox::currentIndexChanged, this, [this] {
    if (!updating_) {
      ApplyQuality();
      Recompute();
    }
  });
  return pnlPrtDef_;
}

QWidget* TPrtDisplayForm::BuildOrientation() {
  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("rgOrientation"));
  auto* row = new QHBoxLayout(group);
  landscape_ = new QRadioButton(QStringLiteral("Landscape"), group);
  portrait_ = new QRadioButton(QStringLiteral("Portrait"), group);
  row->addWidget(landscape_);
  row->addWidget(portrait_);
  portrait_->setChecked(true);
  connect(landscape_, &QRadioButton::toggled, this, [this](bool on) {
    if (!updating_) {
      OrientationChanged(on);
    }
  });
  return group;
}

// The printer, paper, source, quality and orientation of the profile "Plandera"; a printer
// that is gone gives way to the system's default printer, or to "Print to PDF".
void TPrtDisplayForm::LoadProfile() {
  // A profile printer that is not in the list falls back to the second entry when there are two or
  // more, or else the first.
  const PrinterProfileSettings& profile = input_.Settings.PrinterProfile;
  int index = printers_->findText(QString::fromStdString(profile.Printer));
  if (index < 0) {
    index = printers_->count() > 1 ? 1 : 0;
  }
  // updating_ stops setCurrentIndex from calling PrinterChanged. PrinterChanged is then called
  // once with the flag down, so the sizes and qualities are filled for this printer before the
  // profile's entries are looked up in them.
  updating_ = true;
  printers_->setCurrentIndex(index);
  updating_ = false;
  PrinterChanged();
  updating_ = true;
  const int size = sizes_->findText(QString::fromStdString(profile.PaperSize));
  // A stored user-defined size is not selected here, so the printer keeps the paper PrinterChanged
  // found.
  if (size >= 0 && sizes_->itemText(size) != QLatin1String(kUserDefinedSize)) {
    sizes_->setCurrentIndex(size);
    printer_.setPageSize(papers_[static_cast<size_t>(size)].Size);
  }
  const int source = sources_->findText(QString::fromStdString(profile.PaperSource));
  if (source >= 0) {
    sources_->setCurrentIndex(source);
    PrinterManager::SelectSource(printer_, sources_->currentText());
  }
  const int quality = qualityBox_->findText(QString::fromStdString(profile.PrintQuality));
  if (quality >= 0) {
    qualityBox_->setCurrentIndex(quality);
    ApplyQuality();
  }
  // Both radio buttons are set while updating_ is up, so the toggled handler returns early. The
  // printer's orientation is therefore set explicitly on the next line.
  landscape_->setChecked(profile.Landscape);
  portrait_->setChecked(!profile.Landscape);
  printer_.setPageOrientation(profile.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  updating_ = false;
}

void TPrtDisplayForm::SelectPrinterName(const QString& name) {
  const int index = printers_->findText(name);
  if (index >= 0) {
    printers_->setCurrentIndex(index);
  }
}

void TPrtDisplayForm::PrinterChanged() {
  if (updating_) {
    return;
  }
  // The printer is selected before its papers and qualities are listed. The refill runs with
  // updating_ up, so clearing and adding items does not call PaperSizeChanged.
  const QString name = printers_->currentText();
  PrinterManager::SelectPrinter(printer_, name);
  updating_ = true;
  papers_ = PrinterManager::PaperSizes(name);
  sizes_->clear();
  for (const TPaperEntry& paper : papers_) {
    sizes_->addItem(paper.Caption);
  }
  // The paper the printer has now, when the list holds it.
  const QPageSize current = printer_.pageLayout().pageSize();
  // The first listed paper equivalent to the printer's current page is selected. The user-defined
  // entry is skipped, and if nothing matches, the combo stays on the first item added.
  for (size_t i = 0; i < papers_.size(); ++i) {
    if (papers_[i].Caption != QLatin1String(kUserDefinedSize) && papers_[i].Size.isEquivalentTo(current)) {
      sizes_->setCurrentIndex(static_cast<int>(i));
      break;
    }
  }
  qualities_ = PrinterManager::Qualities(name);
  qualityBox_->clear();
  for (const TQualityEntry& quality : qualities_) {
    qualityBox_->addItem(quality.Caption);
  }
  // The radio buttons follow the new printer's orientation while updating_ suppresses
  // OrientationChanged.
  landscape_->setChecked(printer_.pageLayout().orientation() == QPageLayout::Landscape);
  portrait_->setChecked(!landscape_->isChecked());
  updating_ = false;
  newMinimum_ = true;
  Recompute();
}

void TPrtDisplayForm::PaperSizeChanged() {
  if (updating_) {
    return;
  }
  const int index = sizes_->currentIndex();
  if (index < 0 || static_cast<size_t>(index) >= papers_.size()) {
    return;
  }
  // Choosing the user-defined entry opens the custom paper form instead of setting a size from the
  // list.
  if (papers_[static_cast<size_t>(index)].Caption == QLatin1String(kUserDefinedSize)) {
    CustomClick();
    return;
  }
  printer_.setPageSize(papers_[static_cast<size_t>(index)].Size);
  newMinimum_ = true;
  Recompute();
}

void TPrtDisplayForm::ApplyQuality() {
  const int index = qualityBox_->currentIndex();
  // A quality is applied only when it is in range and has a positive dpi, so an entry without a
  // resolution leaves the printer's resolution unchanged.
  if (index >= 0 && static_cast<size_t>(index) < qualities_.size() &&
      qualities_[static_cast<size_t>(index)].Dpi > 0) {
    printer_.setResolution(qualities_[static_cast<size_t>(index)].Dpi);
  }
}

void TPrtDisplayForm::OrientationChanged(bool landscape) {
  printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  newMinimum_ = true;
  Recompute();
}

void TPrtDisplayForm::CustomClick() {
  TUserPaperForm form(input_.Settings.UserPaper, metric_, input_.Prompt, this);
  // Nothing changes when the form is cancelled or gives no paper.
  if (form.exec() != QDialog::Accepted || !form.paper()) {
    return;
  }
  input_.File.WriteGroup(input_.Settings, SettingsGroup::UserPaper);
  const TUserPaper paper = *form.paper();
  // The page size is built in millimetres from the form and named with kUserDefinedSize, so the
  // combo entry and the printer name the same size.
  printer_.setPageSize(QPageSize(QSizeF(paper.WidthMm, paper.HeightMm), QPageSize::Millimeter,
                                 QString::fromLatin1(kUserDefinedSize)));
  // The combo is moved with updating_ up. Otherwise PaperSizeChanged would see the user-defined
  // entry and open this form again.
  updating_ = true;
  sizes_->setCurrentIndex(sizes_->findText(QString::fromLatin1(kUserDefinedSize)));
  updating_ = false;
  newMinimum_ = true;
  Recompute();
}

void TPrtDisplayForm::PrinterSetupClick() {
  QPageSetupDialog dialog(&printer_, this);
  if (dialog.exec() == QDialog::Accepted) {
    // Signals are blocked so that the toggled handler does not call OrientationChanged and a
    // second Recompute. Portrait has no handler, so it needs no blocking.
    landscape_->blockSignals(true);
    landscape_->setChecked(printer_.pageLayout().orientation() == QPageLayout::Landscape);
    portrait_->setChecked(!landscape_->isChecked());
    landscape_->blockSignals(false);
    // Full-page mode is set again after the page setup dialog, as the constructor set it, before
    // Recompute reads the printer's metrics.
    printer_.setFullPage(true);
    newMinimum_ = true;
    Recompute();
  }
}

void TPrtDisplayForm::Recompute() {
  // The metrics use the widget's logical dpi, or 96 when that is not positive.
  const TPrinterMetrics metrics = DeviceMetrics(printer_, logicalDpiX() > 0 ? logicalDpiX() : 96);
  if (newMinimum_) {
    // A scale of 0 gives the fill-paper scale, which becomes the spin box's minimum, clamped to
    // the manual range. For example, if filling gives 40 and 40 lies inside the range, the box
    // cannot go below 40.
    const TPrintState filled = ComputePrintState(metrics, margins_, input_.Subject.Extent, input_.Units, 0);
    updating_ = true;
    spScale_->setMinimum(std::clamp(filled.Scale, kMinManualScale, kMaxManualScale));
    updating_ = false;
    newMinimum_ = false;
  }
  state_ = ComputePrintState(metrics, margins_, input_.Subject.Extent, input_.Units, scale_);
  // When scale_ is already 0, state_ is the fill-paper state, so it is not computed twice.
  const TPrintState filled =
      scale_ == 0 ? state_ : ComputePrintState(metrics, margins_, input_.Subject.Extent, input_.Units, 0);
  updating_ = true;
  // The spin box is set with updating_ up, so ManualScaleChanged does not feed the value back into
  // scale_.
  spScale_->setValue(std::clamp(state_.Scale, spScale_->minimum(), kMaxManualScale));
  const auto& values = ScaleValues(input_.Units.mode());
  for (size_t i = 0; i < values.size(); ++i) {
    scaleButtons_[i]->setEnabled(state_.ScaleEnabled[i]);
    // A scale button is checked only when a fixed scale is chosen and its value equals scale_.
    // Each button is enabled as state_ allows.
    scaleButtons_[i]->setChecked(scale_ != 0 && values[i] == scale_);
  }
  // Fill the Paper stays checked when filling is chosen, or when the manual value happens to equal
  // the fill-paper scale.
  fillPaper_->setChecked(scale_ == 0 || spScale_->value() == filled.Scale);
  updating_ = false;
  manualLabel_->setText(QString::fromStdString(ManualScaleLabel(input_.Units.mode(), spScale_->value())));
  lblScale_->setText(QString::fromStdString(PrintScaleLabel(state_, input_.Units)));
  lblPaperSize_->setText(QString::fromStdString(PaperSizeText(state_, metric_)));
  DrawPreview();
}

void TPrtDisplayForm::ScaleButtonClick(int index) {
  // Each scale button stands for the value at its index in ScaleValues for the drawing mode.
  scale_ = ScaleValues(input_.Units.mode())[static_cast<size_t>(index)];
  Recompute();
}

void TPrtDisplayForm::FillPaperClick() {
  scale_ = 0;
  Recompute();
}

void TPrtDisplayForm::ManualScaleChanged(int value) {
  if (updating_) {
    return;
  }
  // A user's spin box value becomes the fixed scale. Values the code itself sets are ignored
  // through updating_.
  scale_ = value;
  Recompute();
}

void TPrtDisplayForm::MarginChanged(TMarginSide side) {
  if (updating_) {
    return;
  }
  // Only the margin of the changed side is read from its box, converted back from centimetres or
  // inches.
  for (int i = 0; i < 4; ++i) {
    if (kSides[i] == side) {
      MarginOf(margins_, i) = MarginFromBox(marginBoxes_[static_cast<size_t>(i)]->value(), metric_);
    }
  }
  // CheckMargin checks that side against the current paper size. When it changes the margins, only
  // that side's box is rewritten, under updating_, so the box shows the checked value without
  // calling this method again.
  TPrintMargins checked = CheckMargin(margins_, side, state_.PaperWidth, state_.PaperHeight);
  updating_ = true;
  for (int i = 0; i < 4; ++i) {
    if (kSides[i] == side && checked != margins_) {
      marginBoxes_[static_cast<size_t>(i)]->setValue(MarginToBox(MarginOf(checked, i), metric_));
    }
  }
  updating_ = false;
  margins_ = checked;
  // Margins change the printable area, so the fill-paper minimum is derived again.
  newMinimum_ = true;
  Recompute();
}

void TPrtDisplayForm::RevertMarginsClick() {
  margins_ = TPrintMargins{};
  // Every box is set under updating_, so the four setValue calls do not each run MarginChanged.
  // Recompute runs once at the end instead.
  updating_ = true;
  for (int i = 0; i < 4; ++i) {
    marginBoxes_[static_cast<size_t>(i)]->setValue(MarginToBox(0.5, metric_));
  }
  updating_ = false;
  newMinimum_ = true;
  Recompute();
}

void TPrtDisplayForm::DrawPreview() {
  const bool centre = input_.Settings.General.CenterPrintedPlan;
  const int screenDpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  // The preview shows the paper, the margin rectangle and the plan's place, laid out for the
  // screen's dpi and the centring setting.
  const TPreviewLayout layout = LayoutPreview(state_, margins_, screenDpi, centre);
  preview_ = QImage(kPreviewSize, kPreviewSize, QImage::Format_RGB32);
  preview_.fill(FromColorRef(kPreviewBackground));
  QPainter painter(&preview_);
  painter.fillRect(ToQRect(layout.Paper), Qt::white);
  painter.setPen(QPen(Qt::lightGray, 0));
  painter.drawRect(ToQRect(layout.Margins));
  if (input_.Settings.General.UsePrintPreview) {
    // The page drawn through the print loops at a low resolution, fitted to the paper.
    TPrinterMetrics page;
    // The page is drawn as a printer of 50 dpi. For example, 8.5 by 11 paper gives a 425 by 550
    // image, and std::max keeps each side at least 1 pixel.
    page.DpiX = page.DpiY = kPreviewDpi;
    page.PageWidth = page.PhysWidth = std::max(1, static_cast<int>(state_.PaperWidth * kPreviewDpi));
    page.PageHeight = page.PhysHeight = std::max(1, static_cast<int>(state_.PaperHeight * kPreviewDpi));
    TPrintJob job;
    job.State = ComputePrintState(page, margins_, input_.Subject.Extent, input_.Units, scale_);
    job.Margins = margins_;
    job.Centre = centre;
    QImage paper(page.PageWidth, page.PageHeight, QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
      QPainterSurface surface(paper);
      SilentPrompter quiet;
      PrintPage(input_.Plan, surface, input_.Subject, job, input_.Render, quiet);
    }
    // Averaged down, not sampled: sampling every third pixel or so dropped whole thin lines.
    const QRect target = ToQRect(layout.Paper);
    painter.drawImage(target.topLeft(),
                      paper.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  } else {
    // Without the full preview, only the plan's rectangle is outlined in dots.
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter.drawRect(ToQRect(layout.Plan));
  }
  painter.end();
  pb1_->setPixmap(QPixmap::fromImage(preview_));
}

bool TPrtDisplayForm::PrintClick() {
  // With the printer manager and "Print to PDF" selected, the print dialog is skipped and a file
  // is asked for instead.
  if (manager_ && printers_->currentText() == QLatin1String(kPrintToPdf)) {
    return PrintToPdf();
  }
  // A cancelled print dialog prints nothing and returns false.
  if (!printDialog(printer_)) {
    return false;
  }
  // The print dialog may have changed the printer or the paper.
  printer_.setFullPage(true);
  Recompute();
  PrintPageOnPrinter();
  return true;
}

// "Print to PDF": the file is chosen, the page printed to a temporary file beside it and that
// renamed over the chosen one, so a failed print leaves an older file as it was.
bool TPrtDisplayForm::PrintToPdf() {
  FileChoice choice;
  choice.title = "Save As PDF File";
  choice.filter = "PDF files (*.pdf *.PDF)";
  // The proposed name is the plan file's base name with .pdf; for example, house.pln proposes
  // house.pdf. A name chosen without a suffix gets .pdf added.
  choice.proposedName =
      QFileInfo(QString::fromStdString(input_.Plan.FileName)).completeBaseName().toStdString() + ".pdf";
  const std::optional<std::string> chosen = input_.Prompt.ChooseSaveFile(choice);
  if (!chosen) {
    return false;
  }
  QString path = QString::fromStdString(*chosen);
  if (QFileInfo(path).suffix().isEmpty()) {
    path += QStringLiteral(".pdf");
  }
  // The temporary file is the chosen path plus .part, for example house.pdf.part. The printer's
  // output file name is cleared after printing.
  const QString temporary = path + QStringLiteral(".part");
  PrinterManager::SelectPrinter(printer_, QString::fromLatin1(kPrintToPdf), temporary);
  PrintPageOnPrinter();
  printer_.setOutputFileName({});
  // The chain stops at the first failure: the temporary file must be non-empty, any existing file
  // must be removed, and the rename must succeed. On failure the temporary file is deleted and the
  // user is told.
  const bool written = QFileInfo(temporary).size() > 0 && (!QFile::exists(path) || QFile::remove(path)) &&
                       QFile::rename(temporary, path);
  if (!written) {
    QFile::remove(temporary);
    input_.Prompt.Tell("Print to PDF", "The PDF file could not be written: " + path.toStdString());
  }
  return written;
}

void TPrtDisplayForm::PrintPageOnPrinter() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Unlike the preview, the real job also carries the snap grid setting, and it reports messages
  // through the dialog's own prompter.
  TPrintJob job;
  job.State = state_;
  job.Margins = margins_;
  job.Centre = input_.Settings.General.CenterPrintedPlan;
  job.SnapGrid = input_.Settings.General.PrintSnapGrid;
  {
    QPainterSurface surface(printer_);
    PrintPage(input_.Plan, surface, input_.Subject, job, input_.Render, input_.Prompt);
  }
  QApplication::restoreOverrideCursor();
}

void TPrtDisplayForm::SaveOnClosing() {
  // The margins are always stored, while the printer, paper, source, quality and orientation are
  // stored only with the printer manager.
  StoreMargins(margins_, input_.Settings.PaperMargins);
  input_.File.WriteGroup(input_.Settings, SettingsGroup::PaperMargins);
  if (manager_) {
    PrinterProfileSettings& profile = input_.Settings.PrinterProfile;
    profile.Printer = printers_->currentText().toStdString();
    profile.PaperSize = sizes_->currentText().toStdString();
    profile.PaperSource = sources_->currentText().toStdString();
    profile.PrintQuality = qualityBox_->currentText().toStdString();
    profile.Landscape = landscape_->isChecked();
    input_.File.WriteGroup(input_.Settings, SettingsGroup::PrinterProfile);
  }
}

// QDialog's accept and reject both end in done, so every way of closing, including Exit and
// kRetry, stores the settings first.
void TPrtDisplayForm::done(int result) {
  SaveOnClosing();
  QDialog::done(result);
}

}  // namespace plandera
