#pragma once

#include <QMainWindow>

namespace plandera {

// The program's main window.
class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
};

}  // namespace plandera
