#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

class QSpinBox;

namespace plandera {

// One length of the properties dialog under its caption: in USA mode three
// spin boxes, feet, inches and 32nds ("/32"), in metric mode one box in
// millimetres ("mm"). Positions may be negative (each box carries the sign, as
// the length splits), sizes may not. The box remembers what it showed when it
// was set, so that only a box the user changed counts.
class PropertyLengthBoxes : public QWidget {
  Q_OBJECT

 public:
  PropertyLengthBoxes(const QString& caption, const QString& name, bool metric, int unitsPerInch, bool signedValue,
                      QWidget* parent = nullptr);

  // Shows a length in plan units, each box held inside its range, and remembers it.
  void SetLength(int64_t planUnits);
  // The length the boxes show now, in plan units.
  int64_t Length() const;
  // Whether any box differs from what it showed when the length was set.
  bool Changed() const;

  const std::vector<QSpinBox*>& boxes() const { return boxes_; }

 private:
  std::vector<int> Values() const;

  bool metric_;
  int unitsPerInch_;
  std::vector<QSpinBox*> boxes_;
  std::vector<int> opened_;
};

}  // namespace plandera
