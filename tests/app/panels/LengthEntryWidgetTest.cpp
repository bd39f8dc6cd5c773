/*
 * Tests the length entry widget, which reads feet, inches and thirty-seconds boxes, or a single
 * millimetre box in metric mode, into plan units. A whole length typed into the first box is split
 * across the boxes. TypeIntoFeet sets the feet text and emits editingFinished by hand, which
 * triggers the split, then reads back the boxes and Length(). In USA mode a foot is 384 units and
 * an inch is 32.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include "app/widgets/LengthEntryWidget.h"
#include "core/units/FormatLength.h"

namespace plandera {
namespace {

// Builds drawing units by applying the mode to a default DrawingUnits.
DrawingUnits Units(DrawingMode mode) {
  DrawingUnits units;
  ApplyDrawingMode(units, mode);
  return units;
}

// What typing into the first box and leaving it gives: the three boxes and the plan units.
struct Typed {
  QString feet, inches, thirtySeconds;
  std::optional<std::int32_t> units;
};

Typed TypeIntoFeet(LengthEntryWidget& entry, const QString& text) {
  entry.feetBox()->setText(text);
  emit entry.feetBox()->editingFinished();
  return {entry.feetBox()->text(), entry.inchesBox()->text(), entry.thirtySecondsBox()->text(),
          entry.Length()};
}

TEST(LengthEntryWidget, AWholeUsaLengthIsSplitIntoTheBoxes) {
  LengthEntryWidget entry(Units(DrawingMode::Usa));
  struct Case {
    const char* text;
    const char* feet;
    const char* inches;
    const char* thirtySeconds;
    std::optional<std::int32_t> units;
  };
  // The cases share one widget, so boxes that are not rewritten keep the previous case's text:
  // after 12.5' the inches box holds 6, which the plain 2.5 then adds, giving 2 × 384 + 192 + 6 ×
  // 32 = 1152.
  const Case cases[] = {
      {"12'6-1/2\"", "12", "6", "16", 12 * 384 + 6 * 32 + 16},
      {"12' 6 1/2\"", "12", "6", "16", 12 * 384 + 6 * 32 + 16},
      {"12'-6\"", "12", "6", "0", 12 * 384 + 6 * 32},
      {"150.5\"", "12", "6", "16", 12 * 384 + 6 * 32 + 16},
      {"12.5'", "12", "6", "0", 12 * 384 + 6 * 32},
      // A plain number stays: the entry formula reads it as feet.
      {"2.5", "2.5", "6", "0", 2 * 384 + 192 + 6 * 32},
      // No length: kept as typed, and no value until it is mended.
      {"12 ft", "12 ft", "6", "0", std::nullopt},
  };
  for (const Case& c : cases) {
    const Typed typed = TypeIntoFeet(entry, QString::fromUtf8(c.text));
    EXPECT_EQ(typed.feet, QString::fromUtf8(c.feet)) << c.text;
    EXPECT_EQ(typed.inches, QString::fromUtf8(c.inches)) << c.text;
    EXPECT_EQ(typed.thirtySeconds, QString::fromUtf8(c.thirtySeconds)) << c.text;
    EXPECT_EQ(typed.units, c.units) << c.text;
  }
}

TEST(LengthEntryWidget, BoxesFollowTheEntryFormulaAndItsLimits) {
  LengthEntryWidget entry(Units(DrawingMode::Usa));
  // -1 foot and -16 thirty-seconds give -384 - 16 = -400, so the sign appears in each nonzero box.
  entry.SetLength(-400);  // -1' 0 1/2"
  EXPECT_EQ(entry.feetBox()->text(), QStringLiteral("-1"));
  EXPECT_EQ(entry.thirtySecondsBox()->text(), QStringLiteral("-16"));
  EXPECT_EQ(entry.Length(), -400);
  // 33 thirty-seconds is out of range and a non-number fails too; both leave Length() empty rather
  // than clamping.
  entry.thirtySecondsBox()->setText(QStringLiteral("33"));
  EXPECT_EQ(entry.Length(), std::nullopt);
  entry.thirtySecondsBox()->setText(QStringLiteral("x"));
  EXPECT_EQ(entry.Length(), std::nullopt);
  entry.thirtySecondsBox()->setText(QString());
  entry.feetBox()->setText(QStringLiteral("99999999"));
  EXPECT_EQ(entry.Length(), std::nullopt);  // beyond the plan coordinates
}

TEST(LengthEntryWidget, MetricShowsOneMillimetreBox) {
  LengthEntryWidget entry(Units(DrawingMode::Metric));
  entry.show();
  EXPECT_EQ(entry.feetLabel()->text(), QStringLiteral("mm"));
  EXPECT_FALSE(entry.inchesBox()->isVisible());
  EXPECT_FALSE(entry.thirtySecondsBox()->isVisible());
  QSignalSpy edited(&entry, &LengthEntryWidget::lengthEdited);
  // In metric mode a length in metres or centimetres is rewritten as millimetres in the box; for
  // example, 3.5m becomes 3500.
  for (const auto& [text, mm] : {std::pair{"3.5m", 3500}, {"35cm", 350}, {"3500", 3500}}) {
    const Typed typed = TypeIntoFeet(entry, QString::fromUtf8(text));
    EXPECT_EQ(typed.feet, QString::number(mm)) << text;
    EXPECT_EQ(typed.units, mm) << text;
  }
  EXPECT_EQ(edited.count(), 2);  // the plain number needed no splitting
  entry.SetUnits(Units(DrawingMode::Usa));
  EXPECT_TRUE(entry.inchesBox()->isVisible());
  EXPECT_EQ(entry.feetLabel()->text(), QStringLiteral("ft"));
}

TEST(LengthEntryWidget, EveryFormattedUsaLengthTypedBackGivesItsUnits) {
  LengthEntryWidget entry(Units(DrawingMode::Usa));
  const DrawingUnits units = Units(DrawingMode::Usa);
  // Steps of 7 from -1000 give 858 values up to 4999, each formatted in styles 0 and 1 and typed
  // back; a mismatch reports the formatted text.
  for (std::int32_t value = -1000; value <= 5000; value += 7) {
    for (const int style : {0, 1}) {
      const QString text = QString::fromStdString(FormatLength(units, value, style, 0));
      EXPECT_EQ(TypeIntoFeet(entry, text).units, value) << text.toStdString();
    }
  }
}

}  // namespace
}  // namespace plandera
