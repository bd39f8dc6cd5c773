#pragma once

#include <QWidget>
#include <string>

class QLabel;

namespace plandera {

// The floating message window of the tools (instructions of the from-point tools, the
// dimension between two walls and the metes-and-bounds start, the result of an area
// calculation): a caption and one label, always on top. Esc closes it; it is placed where
// it was last closed (the main window keeps the place in the settings file), else at the
// top-right corner of the main window. CancelTool closes it.
class TMsgForm : public QWidget {
  Q_OBJECT

 public:
  // Line ends in the text may be CR LF.
  TMsgForm(const QString& caption, const QString& text, QWidget* mainWindow);

  QLabel* label() const { return label_; }
  // Moves the window to the top-right corner of the main window.
  void PlaceAtTopRight();
  // The window's place as kept in the settings file, and putting it back there (false when
  // the kept text is not a place).
  std::string Placement() const;
  bool RestorePlacement(const std::string& placement);

 signals:
  // The window is closing at its place.
  void closing(const QString& placement);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* mainWindow_;
  QLabel* label_;
};

}  // namespace plandera
