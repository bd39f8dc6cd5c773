/*
 * Fills a list dialog with a printer's device details. DetailLines reads the name, size,
 * resolution, depth and the paper and page rectangles from the QPrinter, writes "n/a" for each row
 * it cannot measure, and then appends the flag groups with one indented "n/a" row per flag. The
 * constructor builds the File menu and the list, then calls Rebuild, which clears the list and
 * refills it from DetailLines. printer_ is a reference, so the printer must outlive the dialog,
 * and "Printer Setup..." edits that same printer.
 */
#include "app/dialogs/PrtInfoForm.h"

#include <QListWidget>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace plandera {
namespace {

// The value shown for every row the printer does not report, including each flag of FlagGroups.
const QString kNa = QStringLiteral("n/a");

// The flag groups of the listing, each flag on its own line; Qt does not report them.
struct FlagGroup {
  const char* label;
  std::vector<const char*> flags;
};

// Built once on the first call as a function-local static and returned by reference; the order of
// groups and flags is the order of the listing.
const std::vector<FlagGroup>& FlagGroups() {
  static const std::vector<FlagGroup> groups = {
      {"Raster capabilities:",
       {"RC_BANDING", "RC_BITBLT", "RC_BITMAP64", "RC_DI_BITMAP", "RC_DIBTODEV", "RC_FLOODFILL",
        "RC_GDI20_OUTPUT", "RC_PALETTE", "RC_SCALING", "RC_STRETCHBLT", "RC_STRETCHDIB"}},
      {"Curve capabilities:",
       {"CC_NONE", "CC_CIRCLES", "CC_PIE", "CC_CHORD", "CC_ELLIPSES", "CC_WIDE", "CC_STYLED", "CC_WIDESTYLED",
        "CC_INTERIORS", "CC_ROUNDRECT"}},
      {"LINECAPS:",
       {"LC_NONE", "LC_POLYLINE", "LC_MARKER", "LC_POLYMARKER", "LC_WIDE", "LC_STYLED", "LC_WIDESTYLED",
        "LC_INTERIORS"}},
      {"POLYGONALCAPS:",
       {"PC_NONE", "PC_POLYGON", "PC_RECTANGLE", "PC_WINDPOLYGON", "PC_SCANLINE", "PC_WIDE", "PC_STYLED",
        "PC_WIDESTYLED", "PC_INTERIORS"}},
      {"TEXTCAPS:",
       {"TC_OP_CHARACTER", "TC_OP_STROKE", "TC_CP_STROKE", "TC_CR_90", "TC_CR_ANY", "TC_SF_X_YINDEP",
        "TC_SA_DOUBLE", "TC_SA_INTEGER", "TC_SA_CONTIN", "TC_EA_DOUBLE", "TC_IA_ABLE", "TC_UA_ABLE",
        "TC_SO_ABLE", "TC_RA_ABLE", "TC_VA_ABLE", "TC_RESERVED", "TC_SCROLLBLT"}},
  };
  return groups;
}

// Joins the label and value with a single space, e.g. Line("Color planes:", "1") gives "Color
// planes: 1".
QString Line(const char* label, const QString& value) {
  return QString::fromLatin1(label) + QLatin1Char(' ') + value;
}

// Rounds to the nearest whole number before formatting, e.g. 12.6 gives "13".
QString Number(qreal value) {
  return QString::number(qRound(value));
}

}  // namespace

TPrtInfoForm::TPrtInfoForm(QPrinter& printer, QWidget* parent) : QDialog(parent), printer_(printer) {
  setObjectName(QStringLiteral("PrtInfoForm"));
  setWindowTitle(QStringLiteral(" Printer Information in Detail"));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  QAction* setup = file->addAction(QStringLiteral("Printer Setup..."));
  setup->setObjectName(QStringLiteral("PrinterSetup1"));
  // Rebuild runs after the setup dialog closes whether it was accepted or cancelled, so the list
  // always matches printer_'s current settings.
  connect(setup, &QAction::triggered, this, [this] {
    QPageSetupDialog dialog(&printer_, this);
    dialog.exec();
    Rebuild();
  });
  QAction* exitItem = file->addAction(QStringLiteral("E&xit"));
  exitItem->setObjectName(QStringLiteral("Exit1"));
  connect(exitItem, &QAction::triggered, this, &QDialog::accept);
  layout->setMenuBar(bar);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListBox1"));
  list_->setMinimumSize(420, 480);
  layout->addWidget(list_);
  Rebuild();
}

void TPrtInfoForm::Rebuild() {
  list_->clear();
  list_->addItems(DetailLines(printer_));
}

// Static and reads only the printer it is given, so it can be called without a dialog.
QStringList TPrtInfoForm::DetailLines(QPrinter& printer) {
  // For PDF output the name row reads "Print to PDF" and the technology row DT_METAFILE; otherwise
  // they show printerName() and DT_RASPRINTER.
  const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
  // Both rectangles are taken in device pixels so that their offsets give the unprintable margins
  // in pixels.
  const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  QStringList lines;
  lines << Line("Printer:", pdf ? QStringLiteral("Print to PDF") : printer.printerName());
  lines << Line("TECHNOLOGY:", pdf ? QStringLiteral("DT_METAFILE") : QStringLiteral("DT_RASPRINTER"));
  lines << Line("Width in mm:", QString::number(printer.widthMM()));
  lines << Line("Height in mm:", QString::number(printer.heightMM()));
  lines << Line("Width in pixels:", QString::number(printer.width()));
  lines << Line("Height in pixels:", QString::number(printer.height()));
  lines << Line("Horizontal pixels per inch:", QString::number(printer.logicalDpiX()));
  lines << Line("Vertical pixels per inch:", QString::number(printer.logicalDpiY()));
  lines << Line("Color bits per pixel:", QString::number(printer.depth()));
  lines << Line("Color planes:", QStringLiteral("1"));
  for (const char* label :
       {"Nimber of brushes:", "Number of pens:", "Number of fonts:", "Entries in color table:",
        "Pixel width:", "Pixel height:", "Pixel diagonal width:", "Clipping capability:",
        "System palette entries:", "Reserved palette entries:"}) {
    lines << Line(label, kNa);
  }
  lines << Line("Physical page width:", Number(paper.width()));
  lines << Line("Physical page height:", Number(paper.height()));
  // The margin is the page rectangle's offset from the paper's edge, e.g. paper left 0 and page
  // left 72.4 print "72".
  lines << Line("Horizontal unprintable margin:", Number(page.left() - paper.left()));
  lines << Line("Vertical unprintable margin:", Number(page.top() - paper.top()));
  lines << Line("Horizontal scaling Factor:", kNa);
  lines << Line("Vertical scaling factor:", kNa);
  lines << Line("Refresh rate (NT):", kNa + QStringLiteral(" (Windows NT only)"));
  lines << Line("Horizontal drawing alignment:", kNa);
  // Each group's label gets a row of its own, followed by one row per flag, indented by four
  // spaces.
  for (const FlagGroup& group : FlagGroups()) {
    lines << QString::fromLatin1(group.label);
    for (const char* flag : group.flags) {
      lines << QStringLiteral("    ") + QString::fromLatin1(flag) + QStringLiteral(": ") + kNa;
    }
  }
  return lines;
}

}  // namespace plandera
