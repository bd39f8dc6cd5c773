#pragma once

#include <QDialog>

#include "core/settings/Settings.h"
#include "core/units/DrawingUnits.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace plandera {

// The "Snap Grid Settings" dialog. It edits the process-wide snap settings record directly,
// as the user works: rgDist chooses automatic or manual spacing, the round lamp GridToggle
// (lime on, grey off) switches snapping, and GridSlider ("Set Grid Spacing", steps of 2,
// 0..36 in USA mode and 0..100 in metric mode) sets both manual spacings and switches snapping
// on for any value above 0 (off at 0). GridCaption names the spacing or "Snap Grid OFF".
// It keeps a copy of the whole record when it opens: " &Cancel " (and Esc, and closing the
// window) puts the copy back; " &Accept " keeps the changes.
class TSnapSettingsForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kUsaSliderMax = 36;
  static constexpr int kMetricSliderMax = 100;
  static constexpr int kSliderStep = 2;

  // The record, units and zoom must outlive the dialog.
  TSnapSettingsForm(SnapGridSettings& grid, const DrawingUnits& units, int zoom, QWidget* parent = nullptr);

  QRadioButton* automaticSpacing() const { return automatic_; }
  QRadioButton* manualSpacing() const { return manual_; }
  QPushButton* gridToggle() const { return toggle_; }
  QLabel* gridCaption() const { return caption_; }
  QSlider* gridSlider() const { return slider_; }
  QPushButton* acceptCMD() const { return accept_; }
  QPushButton* cancelCMD() const { return cancel_; }

 public slots:
  void reject() override;

 private:
  void SpacingChosen(bool automatic);
  void ToggleClicked();
  void SliderMoved(int value);
  // The lamp, the slider's enabling and the caption, from the record.
  void Refresh();

  SnapGridSettings& grid_;
  const SnapGridSettings saved_;
  const DrawingUnits& units_;
  const int zoom_;
  QRadioButton* automatic_ = nullptr;
  QRadioButton* manual_ = nullptr;
  QPushButton* toggle_ = nullptr;
  QLabel* caption_ = nullptr;
  QSlider* slider_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace plandera
