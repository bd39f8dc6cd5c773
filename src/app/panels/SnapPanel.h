#pragma once

#include "app/panels/ClickablePanel.h"

class QColor;
class QLabel;

namespace plandera {

class ClickableLabel;

// The status bar's snap panel `pnlSnap`: `lblSnapOn` ("Snap On" / "Snap Off")
// over the snap distance `lblSnapDist`. A click on `lblSnapOn` toggles
// snapping; a click on the distance or the panel opens the snap settings.
class SnapPanel : public ClickablePanel {
  Q_OBJECT

 public:
  explicit SnapPanel(QWidget* parent = nullptr);

  void SetSnap(bool on, const QString& distance);
  QString snapText() const;
  QString distanceText() const;
  // The colour of the switch's text: red while snap is on, else black.
  QColor snapColour() const;

 signals:
  void toggleRequested();
  void settingsRequested();

 private:
  ClickableLabel* onOff_;
  QLabel* distance_;
};

}  // namespace plandera
