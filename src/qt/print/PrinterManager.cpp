/*
 * Supplies the print dialog's lists and applies its choices to a QPrinter. The printer, paper and
 * quality lists come from QPrinterInfo when the system knows the printer, and fall back to the
 * fixed tables here otherwise. SelectPrinter and SelectSource then set up a QPrinter from names
 * shown in those lists. Every list call builds a new list, and no state is kept between calls.
 */
#include "qt/print/PrinterManager.h"

#include <QPrinterInfo>
#include <algorithm>

namespace plandera {
namespace {

// One row of the fallback paper list. Width and height are in unit, so a transverse row is simply
// the size with width greater than height.
struct PaperRow {
  const char* caption;
  double width;
  double height;
  QPageSize::Unit unit;
};

// The paper list of the print dialog before a printer names its own.
constexpr PaperRow kPapers[] = {
    {"Letter 8 1/2 x 11 in", 8.5, 11, QPageSize::Inch},
    {"Letter Transverse 11 x 8.5 in", 11, 8.5, QPageSize::Inch},
    {"Legal 8 1/2 x 14 in", 8.5, 14, QPageSize::Inch},
    {"Executive 7 1/4 x 10 1/2 in", 7.25, 10.5, QPageSize::Inch},
    {"Fanfold 8 1/2 x 12 in", 8.5, 12, QPageSize::Inch},
    {"Fanfold 8 1/2 x 13 in", 8.5, 13, QPageSize::Inch},
    {"Fanfold 14 7/8 x 11in", 14.875, 11, QPageSize::Inch},
    {"A2 420 x 594 mm", 420, 594, QPageSize::Millimeter},
    {"A3 297 x 420 mm", 297, 420, QPageSize::Millimeter},
    {"A3 Transverse 420 x 297 mm", 420, 297, QPageSize::Millimeter},
    {"A4 210 x 297 mm", 210, 297, QPageSize::Millimeter},
    {"A4 Transverse 297 x 210mm", 297, 210, QPageSize::Millimeter},
    {"A5 148 x 210 mm", 148, 210, QPageSize::Millimeter},
    {"B4 (JIS) 257 x 364 mm", 257, 364, QPageSize::Millimeter},
    {"Folio 8 1/2 x 13 in", 8.5, 13, QPageSize::Inch},
    {"8 x 6 in", 8, 6, QPageSize::Inch},
    {"10 x 14 in", 10, 14, QPageSize::Inch},
    {"11 x 17 in", 11, 17, QPageSize::Inch},
    {"B5 (JIS) 182 x 257 mm", 182, 257, QPageSize::Millimeter},
    {"Fanfold 210mm x 12 in", 210, 304.8, QPageSize::Millimeter},
    {"Fanfold 358mm x 12 in", 358, 304.8, QPageSize::Millimeter},
    {"Fanfold 14 7/8 x 11.69 in", 14.875, 11.69, QPageSize::Inch},
    {"Fanfold 15 x 12 in", 15, 12, QPageSize::Inch},
    {"Envelope Monarch 3 7/8 x 7 1/2 in", 3.875, 7.5, QPageSize::Inch},
    {"Envelope #9 3 7/8 x 8 7/8 in", 3.875, 8.875, QPageSize::Inch},
    {"Envelope #10 4 1/8 x 9 1/2 in", 4.125, 9.5, QPageSize::Inch},
    {"Envelope #11 4 1/2 x 10 3/8 in", 4.5, 10.375, QPageSize::Inch},
    {"Envelope DL 110 x 220 mm", 110, 220, QPageSize::Millimeter},
    {"Envelope C6  114 x 162 mm", 114, 162, QPageSize::Millimeter},
    {"Envelope 110 x 230 mm", 110, 230, QPageSize::Millimeter},
    {"Envelope B5  176 x 250 mm", 176, 250, QPageSize::Millimeter},
};

// Kept in the same order as the QPrinter sources in SelectSource, which matches a caption to its
// source by position.
constexpr const char* kSources[] = {"Auto sheet feeder", "Tractor", "Manual feed"};

const TQualityEntry kQualities[] = {
    {QStringLiteral("Draft"), 150},         {QStringLiteral("Low"), 300},
    {QStringLiteral("Medium"), 600},        {QStringLiteral("High"), 1200},
    {QStringLiteral("360 x 180 dpi"), 360}, {QStringLiteral("360 x 180 dpi"), 360},
    {QStringLiteral("180 x 180 dpi"), 180}, {QStringLiteral("120 x 180 dpi"), 180},
};

// The last entry of each paper list; it carries Letter's size.
TPaperEntry UserDefined() {
  return {QString::fromLatin1(kUserDefinedSize), QPageSize(QPageSize::Letter)};
}

}  // namespace

QStringList PrinterManager::Printers() {
  // The PDF entry comes first, the default printer second, and every other printer after. Skipping
  // the default in the loop keeps it from appearing twice, and an empty default name adds nothing.
  QStringList names{QString::fromLatin1(kPrintToPdf)};
  const QString preferred = QPrinterInfo::defaultPrinterName();
  if (!preferred.isEmpty()) {
    names.append(preferred);
  }
  for (const QString& name : QPrinterInfo::availablePrinterNames()) {
    if (name != preferred) {
      names.append(name);
    }
  }
  return names;
}

std::vector<TPaperEntry> PrinterManager::StandardPaperSizes() {
  std::vector<TPaperEntry> sizes;
  for (const PaperRow& row : kPapers) {
    const QString caption = QString::fromLatin1(row.caption);
    // Each row becomes a custom page size in its own unit, named by its caption.
    sizes.push_back({caption, QPageSize(QSizeF(row.width, row.height), row.unit, caption)});
  }
  sizes.push_back(UserDefined());
  return sizes;
}

std::vector<TPaperEntry> PrinterManager::PaperSizes(const QString& printer) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
  // An unknown printer and a printer that names no sizes both get the standard list.
  const QList<QPageSize> own = info.isNull() ? QList<QPageSize>{} : info.supportedPageSizes();
  if (own.isEmpty()) {
    return StandardPaperSizes();
  }
  std::vector<TPaperEntry> sizes;
  for (const QPageSize& size : own) {
    sizes.push_back({size.name(), size});
  }
  sizes.push_back(UserDefined());
  return sizes;
}

QStringList PrinterManager::Sources() {
  QStringList sources;
  for (const char* source : kSources) {
    sources.append(QString::fromLatin1(source));
  }
  return sources;
}

std::vector<TQualityEntry> PrinterManager::Qualities(const QString& printer) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
  QList<int> resolutions = info.isNull() ? QList<int>{} : info.supportedResolutions();
  // Example: reported resolutions 600, 0 and 300 become 300 and 600, listed as "300 x 300 dpi" and
  // "600 x 600 dpi". With none left, the fixed table is used instead.
  resolutions.removeIf([](int dpi) { return dpi <= 0; });
  if (resolutions.isEmpty()) {
    return {std::begin(kQualities), std::end(kQualities)};
  }
  std::sort(resolutions.begin(), resolutions.end());
  std::vector<TQualityEntry> qualities;
  for (const int dpi : resolutions) {
    qualities.push_back({QStringLiteral("%1 x %1 dpi").arg(dpi), dpi});
  }
  return qualities;
}

void PrinterManager::SelectPrinter(QPrinter& printer, const QString& name, const QString& pdfFile) {
  if (name == QLatin1String(kPrintToPdf)) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The PDF path takes the given file name; the printer name is set only for a native printer.
    printer.setOutputFileName(pdfFile);
  } else {
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
  }
  // Full-page mode on either path makes device pixels count from the paper's edge, which
  // DeviceMetrics assumes.
  printer.setFullPage(true);
}

void PrinterManager::SelectSource(QPrinter& printer, const QString& caption) {
  const QPrinter::PaperSource sources[] = {QPrinter::Auto, QPrinter::Tractor, QPrinter::Manual};
  // A caption that matches no source leaves the printer's source as it was.
  for (size_t i = 0; i < std::size(kSources); ++i) {
    if (caption == QLatin1String(kSources[i])) {
      printer.setPaperSource(sources[i]);
    }
  }
}

}  // namespace plandera
