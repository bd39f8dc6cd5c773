#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPrinter;

namespace plandera {

// " Printer Information in Detail": the printer's name and its device capabilities, one line of
// label and value each, in the order the program always listed them. Values Qt and CUPS know
// are given; the rows only Windows printer drivers answer read "n/a". Its File menu offers
// "Printer Setup..." (the list is rebuilt afterwards) and "E&xit".
class TPrtInfoForm : public QDialog {
  Q_OBJECT

 public:
  TPrtInfoForm(QPrinter& printer, QWidget* parent = nullptr);

  // The lines of the list for a printer.
  static QStringList DetailLines(QPrinter& printer);

 private:
  void Rebuild();

  QPrinter& printer_;
  QListWidget* list_ = nullptr;
};

}  // namespace plandera
