#pragma once

#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <vector>

namespace plandera {

// The first entry of the printer list, there with or without printers installed: printing
// then writes a PDF file.
inline constexpr const char* kPrintToPdf = "Print to PDF";
inline constexpr const char* kUserDefinedSize = "User-defined size";

// A paper of the printer manager's size list: its caption and its size.
struct TPaperEntry {
  QString Caption;
  QPageSize Size;
};

// A print quality: its caption and the resolution it asks for (0: the printer's own).
struct TQualityEntry {
  QString Caption;
  int Dpi = 0;
};

// The printer manager over Qt's printer information: the printers, and for one printer the
// paper sizes, sources and qualities to offer. CUPS printers answer their own sizes and
// resolutions; "Print to PDF" and printers that answer nothing get the program's lists.
class PrinterManager {
 public:
  // "Print to PDF" followed by the installed printers, the default one first among them.
  static QStringList Printers();

  // The paper sizes for a printer, "User-defined size" last.
  static std::vector<TPaperEntry> PaperSizes(const QString& printer);
  // The program's own list, for printers that name none.
  static std::vector<TPaperEntry> StandardPaperSizes();

  static QStringList Sources();
  static std::vector<TQualityEntry> Qualities(const QString& printer);

  // Points a printer at the chosen printer (or PDF output to `pdfFile`), full-page, so that
  // device pixels count from the paper's edge.
  static void SelectPrinter(QPrinter& printer, const QString& name, const QString& pdfFile = {});
  // A source caption ("Auto sheet feeder", "Tractor", "Manual feed") as the printer's source.
  static void SelectSource(QPrinter& printer, const QString& caption);
};

}  // namespace plandera
