/*
 * Paints a list of strings onto a paged device, one string per row, in a monospace font sized from
 * the device's vertical resolution. A new page starts once a page's rows are used up. The dialog
 * variant lets the user pick a printer first and treats a cancelled dialog as success.
 */
#include "qt/print/TextListPrinting.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace plandera {
namespace {

constexpr int kTextPoints = 10;

QFont ListFont(const QPaintDevice& device) {
  QFont font(QStringLiteral("Courier"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  // The size follows the device's own vertical resolution, so a printer that reports a low
  // resolution still gets 10-point text.
  font.setPixelSize(std::max(1, kTextPoints * device.logicalDpiY() / 72));
  return font;
}

}  // namespace

bool PrintTextList(QPagedPaintDevice& device, const QStringList& lines) {
  QPainter painter;
  if (!painter.begin(&device)) {
    return false;
  }
  painter.setFont(ListFont(device));
  const QFontMetrics metrics = painter.fontMetrics();
  const QRect page = painter.viewport();
  const int lineHeight = std::max(1, metrics.lineSpacing());
  // A 1000-pixel viewport with 14-pixel line spacing holds 71 rows. The floor of one row makes a
  // line taller than the page still move on to the next page.
  const int linesPerPage = std::max(1, page.height() / lineHeight);
  int onPage = 0;
  for (const QString& line : lines) {
    if (onPage == linesPerPage) {
      if (!device.newPage()) {
        painter.end();
        return false;
      }
      onPage = 0;
    }
    const QRect box(0, onPage * lineHeight, page.width(), lineHeight);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
    ++onPage;
  }
  return painter.end();
}

bool PrintTextListWithDialog(const QStringList& lines, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return true;
  }
  return PrintTextList(printer, lines);
}

}  // namespace plandera
