#pragma once

#include <QWidget>

class QToolButton;

namespace plandera {

class ImageScrollBox;
class ScrollNavigator;

// The navigation panel shown instead of the zoom box while the user navigates by dragging the
// viewport (pnlScrNav): the navigator at (2, 2) and the two zoom buttons. ScaleInCMD is enabled
// while the zoom differs from the drawing-area value, ScaleOutCMD exactly when ScaleInCMD is
// not.
class ScrollNavPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ScrollNavPanel(QWidget* parent = nullptr);

  ScrollNavigator* navigator() const { return navigator_; }
  QToolButton* scaleInCMD() const { return scaleIn_; }
  QToolButton* scaleOutCMD() const { return scaleOut_; }

  // Binds the navigator to the scroll box (nullptr frees it).
  void Bind(ImageScrollBox* box);
  // Enables the buttons for the zoom shown.
  void SetAtDrawingArea(bool atDrawingArea);

 signals:
  void scaleInClicked();   // ScaleInCMDClick
  void scaleOutClicked();  // ScaleOutCMDClick

 private:
  ScrollNavigator* navigator_ = nullptr;
  QToolButton* scaleIn_ = nullptr;
  QToolButton* scaleOut_ = nullptr;
};

}  // namespace plandera
