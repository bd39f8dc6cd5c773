#include "app/MainForm.h"

namespace plandera {

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Plandera"));
  resize(1024, 768);
}

}  // namespace plandera
