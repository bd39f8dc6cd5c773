#pragma once

#include <QStringList>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace plandera {

// Prints lines of text as a plain text file prints: one line per string, top to bottom, in
// 10-point Courier (a monospace face), a new page when one is full. Lines too long for the
// page are cut at its edge. False when the device cannot be painted on.
bool PrintTextList(QPagedPaintDevice& device, const QStringList& lines);

// The print dialog, then PrintTextList on the chosen printer. True when printed or when the
// dialog was cancelled; false when printing failed (the caller says "Error Printing text.").
bool PrintTextListWithDialog(const QStringList& lines, QWidget* parent);

}  // namespace plandera
