#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "core/units/DrawingUnits.h"

class QLabel;
class QLineEdit;

namespace plandera {

// The length entry of the dialogs: feet, inches and thirty-seconds ("/32", at most 32) in USA
// mode; in metric mode one wider box of millimetres labelled "mm". The first box also takes a
// whole length as typed (12'6-1/2", 150.5", 12.5'; 3.5m, 35cm) and splits it into the boxes
// on Enter or on leaving it. The length is always read from the boxes by the entry formula,
// so a value typed either way gives the same plan units.
class LengthEntryWidget : public QWidget {
  Q_OBJECT

 public:
  explicit LengthEntryWidget(const DrawingUnits& units, QWidget* parent = nullptr);

  // The drawing mode decides which boxes show.
  void SetUnits(const DrawingUnits& units);
  // The boxes show a length in plan units.
  void SetLength(std::int32_t planUnits);
  // The length of the boxes in plan units; nothing while a box holds no number, the
  // thirty-seconds exceed 32, or the length leaves the plan coordinates.
  std::optional<std::int32_t> Length() const;

  QLineEdit* feetBox() const { return feet_; }
  QLineEdit* inchesBox() const { return inches_; }
  QLineEdit* thirtySecondsBox() const { return thirtySeconds_; }
  QLabel* feetLabel() const { return feetLabel_; }

 signals:
  // A typed length was split into the boxes, or a box was edited.
  void lengthEdited();

 private:
  // The first box's text read as a whole length and split into the boxes; a plain number
  // or a text that is no length stays as typed.
  void SplitTypedLength();

  DrawingUnits units_;
  QLineEdit* feet_;
  QLineEdit* inches_;
  QLineEdit* thirtySeconds_;
  QLabel* feetLabel_;
  QLabel* inchesLabel_;
  QLabel* thirtySecondsLabel_;
};

}  // namespace plandera
