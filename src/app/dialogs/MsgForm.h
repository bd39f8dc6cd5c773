#pragma once

#include <QWidget>

class QLabel;

namespace plandera {

// The floating instruction window of the from-point tools and the dimension between
// two walls: a caption and one label, always on top, placed at the top-right corner
// of the main window. CancelTool closes it.
class TMsgForm : public QWidget {
  Q_OBJECT

 public:
  TMsgForm(const QString& caption, const QString& text, QWidget* mainWindow);

  QLabel* label() const { return label_; }
  // Moves the window to the top-right corner of the main window.
  void PlaceAtTopRight();

 private:
  QWidget* mainWindow_;
  QLabel* label_;
};

}  // namespace plandera
