/*
 * Exercises the element properties dialog on its own, without a main window. Each form is built
 * from a record and a TPropertiesSetup. Edits made through its length boxes, pen buttons, layer
 * box and stack box are checked on the record that edited() returns after Accept. The last test
 * goes through EditElementProperties instead, which runs the dialog modally. A zero-delay timer
 * answers that dialog from inside its event loop, and the test checks what is written back to the
 * caller's record and stack position.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/dialogs/PropertiesForm.h"
#include "app/dialogs/PropertyLengthBoxes.h"
#include "core/model/ElementTypes.h"
#include "core/render/SurfacePen.h"

namespace plandera {
namespace {

// Builds a line record on the "Walls" layer. That is the second name in SetupFor's layer list, so
// the layer box starts on it.
TPlnRec Line(TPoint32 beg, TPoint32 end) {
  TPlnRec rec = BlankRecord();
  rec.Task = dtLine;
  rec.BegPt = beg;
  rec.EndPt = end;
  rec.Layer.Lname.SetText("Walls");
  return rec;
}

// The index 2 shows as "element # 2" in the title and is where the stack box starts. With 5
// elements, Send to Front gives 4 and Send to Back gives 0. unitsPerInch is 32 in USA mode, and
// the boxes split lengths by it.
TPropertiesSetup SetupFor(bool metric) {
  TPropertiesSetup setup;
  setup.index = 2;
  setup.elementCount = 5;
  setup.metric = metric;
  setup.unitsPerInch = metric ? 25 : 32;
  setup.layers = {"Base Layer", "Walls"};
  return setup;
}

// Reads the boxes in display order. In USA mode that is feet, inches and 32nds.
std::vector<int> BoxValues(const PropertyLengthBoxes* boxes) {
  std::vector<int> values;
  for (const QSpinBox* box : boxes->boxes()) {
    values.push_back(box->value());
  }
  return values;
}

// setValue emits valueChanged just as typing does. The form needs that signal to count a length as
// edited, since only edited lengths are applied.
void Type(QSpinBox* box, int value) {
  box->setValue(value);  // what the user's typing leaves in the box
}

// USA mode: three boxes per length, each carrying the sign; a negative position that is left
// alone stays exactly where it was while a typed length moves the end.
TEST(PropertiesForm, UsaBoxesSplitLengthsAndOnlyChangedBoxesApply) {
  // The line is 3·384 + 5·32 + 7 = 1319 units long: 3 ft 5 in 7/32. Its left end at −40 is −1 in
  // −8/32, so every box holds the sign. Top is 100 = 3 in 4/32.
  const TPlnRec line = Line({-40, 100}, {-40 + 3 * 384 + 5 * 32 + 7, 100});
  TPropertiesForm form(line, SetupFor(false));
  form.show();
  EXPECT_EQ(form.windowTitle(), " Properties for Line       element # 2");
  EXPECT_EQ(BoxValues(form.lengthBoxes("Left")), (std::vector<int>{0, -1, -8}));
  EXPECT_EQ(BoxValues(form.lengthBoxes("Top")), (std::vector<int>{0, 3, 4}));
  EXPECT_EQ(BoxValues(form.lengthBoxes("Length")), (std::vector<int>{3, 5, 7}));
  // Lengths cannot be negative, so the feet box bottoms out at 0. A position's 32nds box goes down
  // to −32 so that negative positions fit.
  EXPECT_EQ(form.lengthBoxes("Length")->boxes()[0]->minimum(), 0);
  EXPECT_EQ(form.lengthBoxes("Left")->boxes()[2]->minimum(), -32);
  // Lines have a Length but no Width, so the form has no Width boxes for them.
  EXPECT_EQ(form.lengthBoxes("Width"), nullptr);

  // Typing 10 ft 0 in 0/32 gives a length of 10·384 = 3840 units. Left was not touched, so the
  // start stays at −40 and only the end moves.
  Type(form.lengthBoxes("Length")->boxes()[0], 10);
  Type(form.lengthBoxes("Length")->boxes()[1], 0);
  Type(form.lengthBoxes("Length")->boxes()[2], 0);
  EXPECT_EQ(form.button("AcceptCMD")->text(), " &Accept ");
  EXPECT_EQ(form.button("CancelCMD")->text(), "&Cancel");
  QTest::mouseClick(form.button("AcceptCMD"), Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.edited().BegPt, (TPoint32{-40, 100}));
  EXPECT_EQ(form.edited().EndPt, (TPoint32{-40 + 3840, 100}));
}

TEST(PropertiesForm, MetricShowsOnlyMillimetreBoxes) {
  // With dtImage, the width is EndPt.X − BegPt.X = 2000 mm. Left is −500.
  TPlnRec picture = Line({-500, 20}, {1500, 1020});
  picture.Task = dtImage;
  TPropertiesForm form(picture, SetupFor(true));
  form.show();
  EXPECT_EQ(form.windowTitle(), " Properties for Bitmaps       element # 2");
  for (const char* name : {"Left", "Top", "Width", "Height"}) {
    const PropertyLengthBoxes* boxes = form.lengthBoxes(name);
    ASSERT_NE(boxes, nullptr) << name;
    ASSERT_EQ(boxes->boxes().size(), 1U) << name;
    // Every metric box ranges over ±10,000,000.
    EXPECT_EQ(boxes->boxes()[0]->maximum(), 10'000'000) << name;
  }
  const auto units = form.findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(units.begin(), units.end(), [](QLabel* l) { return l->text() == "mm"; }));
  EXPECT_FALSE(std::any_of(units.begin(), units.end(), [](QLabel* l) { return l->text() == "/32"; }));
  EXPECT_EQ(form.lengthBoxes("Left")->boxes()[0]->value(), -500);
  EXPECT_EQ(form.lengthBoxes("Left")->boxes()[0]->minimum(), -10'000'000);
  EXPECT_EQ(form.lengthBoxes("Width")->boxes()[0]->value(), 2000);
  EXPECT_EQ(form.button("ColorCMD"), nullptr);  // pictures have no line colour
  EXPECT_EQ(form.button("PenSolid"), nullptr);

  // Position first, then the width moves the right-hand point.
  Type(form.lengthBoxes("Left")->boxes()[0], 0);
  Type(form.lengthBoxes("Width")->boxes()[0], 300);
  QTest::mouseClick(form.button("AcceptCMD"), Qt::LeftButton);
  EXPECT_EQ(form.edited().BegPt, (TPoint32{0, 20}));
  EXPECT_EQ(form.edited().EndPt, (TPoint32{300, 1020}));
}

TEST(PropertiesForm, PenLayerStackAndDimensionEndsEditTheCopy) {
  TPlnRec dimension = Line({0, 0}, {100, 0});
  dimension.Task = dtDimension;
  TPropertiesForm form(dimension, SetupFor(false));
  // The hook returns a fixed value, so no colour dialog opens. The same value is expected on the
  // edited record.
  form.chooseColour = [] { return 0x0000FF; };
  form.show();
  EXPECT_EQ(form.lengthBoxes("Length")->parentWidget(), &form);
  // The first dimension-end button starts checked. Clicking the second one sets Pt(16).X to 1 on
  // the edited copy.
  EXPECT_TRUE(form.dimEndButton(0)->isChecked());
  EXPECT_EQ(form.dimEndButton(1)->text(), "Use Abscissa ends    /---/");
  form.dimEndButton(1)->click();
  QTest::mouseClick(form.button("PenDashDot"), Qt::LeftButton);
  QTest::mouseClick(form.button("ColorCMD"), Qt::LeftButton);
  EXPECT_EQ(form.layerBox()->currentText(), "Walls");
  form.layerBox()->setCurrentIndex(0);
  // Qt emits activated only on user interaction, not on setCurrentIndex. The signal is raised by
  // hand so that the form's layer handler runs.
  emit form.layerBox()->activated(0);
  EXPECT_EQ(form.stackBox()->value(), 2);
  QTest::mouseClick(form.button("SendToFrontCMD"), Qt::LeftButton);
  // Front is elementCount − 1 = 4, and back is 0.
  EXPECT_EQ(form.stackBox()->value(), 4);
  QTest::mouseClick(form.button("SendToBackCMD"), Qt::LeftButton);
  EXPECT_EQ(form.stackBox()->value(), 0);
  // Nothing reaches the caller's record before Accept.
  EXPECT_EQ(dimension.Pt(16).X, 0);
  QTest::mouseClick(form.button("AcceptCMD"), Qt::LeftButton);
  EXPECT_EQ(form.edited().Pt(16).X, 1);
  EXPECT_EQ(form.edited().ln.Style, psDashDot);
  EXPECT_EQ(form.edited().ln.color, 0x0000FF);
  EXPECT_EQ(form.edited().Layer.Lname.Text(), "Base Layer");
  EXPECT_EQ(form.stackPosition(), 0);
  // No length was typed, so the end point is unchanged.
  EXPECT_EQ(form.edited().EndPt, dimension.EndPt);
}

TEST(PropertiesForm, CancelLeavesTheRecordAndLayersCanBeOff) {
  TPlnRec wall = Line({0, 0}, {100, 0});
  wall.Task = dtWall;
  TPropertiesSetup setup = SetupFor(false);
  setup.layersInUse = false;
  int stack = 2;
  // The zero-delay timer fires once EditElementProperties has entered the modal loop, and the
  // dialog is then the active modal widget. An ASSERT here only returns from the lambda.
  QTimer::singleShot(0, [] {
    auto* form = qobject_cast<TPropertiesForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    // layersInUse is false, so the form builds no layer box.
    EXPECT_EQ(form->layerBox(), nullptr);
    ASSERT_NE(form->button("SpecialCMD"), nullptr);
    EXPECT_EQ(form->button("SpecialCMD")->text(), " Wall Attributes ");
    EXPECT_FALSE(form->button("SpecialCMD")->isEnabled());
    form->lengthBoxes("Length")->boxes()[0]->setValue(9);
    // Escape rejects the dialog. The length typed just before it must therefore not reach the
    // wall.
    QTest::keyClick(form, Qt::Key_Escape);
  });
  const TPlnRec before = wall;
  // A rejected dialog returns false and leaves both the record (compared byte for byte) and the
  // stack position untouched.
  EXPECT_FALSE(EditElementProperties(wall, stack, setup, {}, nullptr));
  EXPECT_EQ(ToBytes(wall), ToBytes(before));
  EXPECT_EQ(stack, 2);

  QTimer::singleShot(0, [] {
    auto* form = qobject_cast<TPropertiesForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    const std::vector<QSpinBox*>& length = form->lengthBoxes("Length")->boxes();
    length[0]->setValue(1);
    length[1]->setValue(0);
    length[2]->setValue(0);
    form->stackBox()->setValue(4);
    QTest::mouseClick(form->button("AcceptCMD"), Qt::LeftButton);
  });
  EXPECT_TRUE(EditElementProperties(wall, stack, setup, {}, nullptr));
  // A length of 1 ft is 384 units, measured from the unchanged start at 0.
  EXPECT_EQ(wall.EndPt, (TPoint32{384, 0}));
  // The stack box value is written back through the reference argument.
  EXPECT_EQ(stack, 4);
}

}  // namespace
}  // namespace plandera
