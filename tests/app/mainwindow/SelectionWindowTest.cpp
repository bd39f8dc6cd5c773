// The selection's commands in the window: the properties dialog on the one selected element,
// its refusals, and copying layers into a new plan.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "MainWindowFixture.h"
#include "app/dialogs/DrawingSizeForm.h"
#include "app/dialogs/PropertiesForm.h"
#include "app/dialogs/PropertyLengthBoxes.h"
#include "app/dialogs/SelElementTypeForm.h"
#include "app/panels/AlterationBar.h"
#include "app/view/PlanImageWidget.h"
#include "core/model/ElementTypes.h"

namespace plandera::test {
namespace {

// Fixture for the selection tests. The helpers draw elements through the tools and answer dialogs
// through WithDialogs.
class SelectionWindow : public ::testing::Test, public MainWindowFixture {
 protected:
  // Returns the plan that is current now. A new plan replaces it, which the layer-copy test
  // detects by comparing addresses.
  TRecs& Plan() { return form().state().plans.Current(); }
  // Each call adds one wall: it picks the tool, clicks the start, moves to the end and clicks
  // there.
  void Wall(QPoint from, QPoint to) {
    Trigger("WallCMD");
    Click(from);
    Move(to);
    Click(to);
  }
  void Line(QPoint from, QPoint to) {
    Trigger("LineCMD");
    Click(from);
    Move(to);
    Click(to);
  }
  // If the bar is missing, the ASSERT ends only this helper. The calling test goes on, with the
  // failure already recorded.
  void ClickBarButton(const char* name) {
    auto* bar = form().findChild<AlterationBar*>();
    ASSERT_NE(bar, nullptr);
    bar->button(QString::fromLatin1(name))->click();
  }
  // Runs `run`, answering the properties dialog with `answer`.
  void WithProperties(const std::function<void(TPropertiesForm&)>& answer, const std::function<void()>& run) {
    // Only a properties dialog is passed to answer. Any other dialog that shows is skipped by this
    // filter.
    WithDialogs(
        [&answer](QDialog& dialog) {
          if (auto* properties = qobject_cast<TPropertiesForm*>(&dialog)) {
            answer(*properties);
          }
        },
        run);
  }
};

TEST_F(SelectionWindow, PropertiesChangeAWallsLengthAndUndoRedoStillWork) {
  MakeForm();
  NewPlan();
  Wall({100, 100}, {244, 100});  // 144 pixels at 32 units each: 12 feet
  ASSERT_EQ(Plan().Count(), 1);
  ASSERT_EQ(Plan().At(0).Rec.Task, dtWall);
  Trigger("SelElementCMD");
  // Clicking midway along the wall selects it, as element 0.
  Click({170, 100});
  ASSERT_EQ(form().state().selection.items(), std::vector<int>{0});
  EXPECT_EQ(form().promptText(), "Choose an action to perform on the selection. Esc to quit.");
  // With a wall selected, the bar's Special button shows the wall glyph.
  EXPECT_EQ(form().findChild<AlterationBar*>()->glyphOf(QStringLiteral("SpecialCMD")), "WALLSPEC");
  QString caption;
  WithProperties(
      [&caption](TPropertiesForm& properties) {
        caption = properties.windowTitle();
        PropertyLengthBoxes* length = properties.lengthBoxes(QStringLiteral("Length"));
        ASSERT_NE(length, nullptr);
        // 144 pixels × 32 units = 4608 units, which is 12 ft at 384 units per foot.
        EXPECT_EQ(length->boxes()[0]->value(), 12);
        length->boxes()[0]->setValue(20);
        properties.button(QStringLiteral("AcceptCMD"))->click();
      },
      [this] { ClickBarButton("PropertiesCMD"); });
  EXPECT_EQ(caption, " Properties for Wall       element # 0");
  const TPlnRec wall = Plan().At(0).Rec;
  // 20 ft is 20·12·32 = 7680 units. The start stays fixed and the end moves.
  EXPECT_EQ(wall.EndPt.X - wall.BegPt.X, 20 * 12 * 32);
  // Pt(1).X holds the length itself (7680), not the coordinate of the end point.
  EXPECT_EQ(wall.Pt(1).X, 20 * 12 * 32);
  EXPECT_TRUE(Plan().Modified);
  EXPECT_TRUE(form().state().snapshot.AlteredSinceSnapshot);

  Trigger("Undo1");
  // One Undo leaves the plan empty. Redo must then bring back the edited wall byte for byte, not
  // the wall as first drawn.
  EXPECT_EQ(Plan().Count(), 0);
  Trigger("Redo1");
  ASSERT_EQ(Plan().Count(), 1);
  EXPECT_EQ(ToBytes(Plan().At(0).Rec), ToBytes(wall));
}

TEST_F(SelectionWindow, PropertiesCancelAndRefusals) {
  MakeForm();
  NewPlan();
  Line({100, 100}, {200, 100});
  Line({100, 150}, {200, 150});
  ASSERT_EQ(Plan().Count(), 2);
  const TPlnRec before = Plan().At(1).Rec;

  // Called directly rather than through the bar, so it runs even with nothing selected.
  form().PropertiesClick();
  EXPECT_EQ(prompter.last().heading, "None selected");
  EXPECT_EQ(prompter.last().text, "No elements selected!");

  form().state().selection.Add(0);
  form().state().selection.Add(1);
  form().PropertiesClick();
  EXPECT_EQ(prompter.last().heading, "To many elements selected");
  EXPECT_EQ(prompter.last().text,
            "Too many elements selected. Select a single element to view/adjust properties");

  form().state().selection.Clear();
  form().state().selection.Add(1);
  // Cleared so that the check below covers only what the cancelled dialog shows.
  prompter.Clear();
  WithProperties(
      [](TPropertiesForm& properties) {
        properties.lengthBoxes(QStringLiteral("Left"))->boxes()[0]->setValue(3);
        properties.button(QStringLiteral("PenThick"))->click();
        // The edits typed before Cancel must leave the record unchanged, byte for byte.
        properties.button(QStringLiteral("CancelCMD"))->click();
      },
      [this] { form().PropertiesClick(); });
  EXPECT_TRUE(prompter.shown().empty());
  EXPECT_EQ(ToBytes(Plan().At(1).Rec), ToBytes(before));

  // Sending the second line to the back reorders the plan and follows it with the selection.
  WithProperties(
      [](TPropertiesForm& properties) {
        properties.button(QStringLiteral("SendToBackCMD"))->click();
        properties.button(QStringLiteral("AcceptCMD"))->click();
      },
      [this] { form().PropertiesClick(); });
  // Element 1 moves to index 0, and the selection index follows it from 1 to 0.
  EXPECT_EQ(ToBytes(Plan().At(0).Rec), ToBytes(before));
  EXPECT_EQ(form().state().selection.items(), std::vector<int>{0});
}

TEST_F(SelectionWindow, CopyActiveLayerToNewPlanKeepsTheLayers) {
  MakeForm();
  NewPlan();
  Line({100, 100}, {200, 100});  // on "Base Layer"
  // Answers the layer-name prompt, and Yes to making the new layer active.
  prompter.QueueInput("Roof");
  prompter.QueueAnswer(Answer::Yes);  // make it active
  Trigger("AddaLayer1");
  ASSERT_EQ(Plan().Layers().ActiveName(), "Roof");
  Line({100, 150}, {200, 150});
  Line({100, 200}, {200, 200});
  // The address is kept to tell whether the command switched to a new plan.
  TRecs* original = &Plan();
  ASSERT_EQ(original->Count(), 3);
  // The command must put this setting back as it was, whichever way it ends.
  form().state().settings.Layers.KeepLayersOnPaste = false;

  // Cancelling the new plan leaves everything as it was.
  WithDialogs([](QDialog& dialog) { dialog.reject(); }, [this] { Trigger("CopyActiveLayertoNewPlan1"); });
  EXPECT_EQ(&Plan(), original);
  EXPECT_EQ(Plan().Count(), 3);
  EXPECT_FALSE(form().state().settings.Layers.KeepLayersOnPaste);

  WithDialogs(
      [](QDialog& dialog) {
        // Only the drawing-size dialog is confirmed.
        if (auto* size = qobject_cast<TDrawingSizeForm*>(&dialog)) {
          size->okCMD()->click();
        }
      },
      [this] { Trigger("CopyActiveLayertoNewPlan1"); });
  ASSERT_NE(&Plan(), original);
  // Only the two lines on the active layer ("Roof") are copied. The "Base Layer" line stays
  // behind.
  ASSERT_EQ(Plan().Count(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Plan().At(i).Rec.Layer.Lname.Bytes(), "Roof") << i;
  }
  EXPECT_GE(Plan().Layers().IndexOfName("Roof"), 0);
  EXPECT_FALSE(form().state().settings.Layers.KeepLayersOnPaste) << "the user's choice is back";
  // The source plan keeps all three elements.
  EXPECT_EQ(original->Count(), 3);
}

// popupSelected names the one selected element and shows what applies to its type; the
// alterations that come later show disabled, the built commands enabled.
TEST_F(SelectionWindow, SelectionMenuFollowsTheSelectedElements) {
  MakeForm();
  NewPlan();
  // The records are appended straight to the plan, so elements 0, 1 and 2 are an image, a text and
  // a wall.
  for (uint8_t task : {dtImage, dtText, dtWall}) {
    TPlnRec rec = BlankRecord();
    rec.Task = task;
    Plan().Append(std::make_unique<TRecObj>(rec));
  }
  struct Case {
    std::vector<int> selected;
    const char* deleteCaption;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
  };
  const Case cases[] = {
      {{0},
       "&Delete Image",
       {"ResizeImagebyDimension1", "FlipSelectionHorizontally2"},
       {"ChangeSelectionColor2", "ChangeSelectionLineStyle2", "EditTextandFont1", "ChangeWallSpecs1"}},
      {{1},
       "&Delete Text",
       {"EditTextandFont1", "ChangeSelectionColor2"},
       {"FlipSelectionHorizontally2", "FlipSelectionVertically2", "ChangeSelectionLineStyle2"}},
      {{2, 0},
       "&Delete",
       {"ChangeWallSpecs1", "ChangeSelectionColor2", "ChangeSelectionLineStyle2"},
       {"ResizeImagebyDimension1", "EditTextandFont1"}},
  };
  for (const Case& c : cases) {
    form().state().selection.Clear();
    for (int index : c.selected) {
      form().state().selection.Add(index);
    }
    // A fresh menu is filled for each case, so nothing carries over from the previous selection.
    QMenu menu;
    form().FillSelectionMenu(menu);
    EXPECT_EQ(menu.objectName(), "popupSelected");
    // Gives null for a name the menu lacks. Apart from the delete item, the names below are not
    // checked for null before use.
    auto item = [&menu](const char* name) { return menu.findChild<QAction*>(QString::fromLatin1(name)); };
    ASSERT_NE(item("DeleteSelection1"), nullptr);
    // With one element selected, the caption names its type. With more than one, it reads just
    // "&Delete".
    EXPECT_EQ(item("DeleteSelection1")->text(), c.deleteCaption);
    EXPECT_TRUE(item("DeleteSelection1")->isEnabled());
    EXPECT_TRUE(item("MoveSelection1")->isEnabled());
    EXPECT_TRUE(item("ResizeSelection1")->isEnabled());
    for (const char* name : c.shown) {
      EXPECT_TRUE(item(name)->isVisible()) << c.deleteCaption << " " << name;
    }
    for (const char* name : c.hidden) {
      EXPECT_FALSE(item(name)->isVisible()) << c.deleteCaption << " " << name;
    }
    for (const char* name :
         {"CopySelectiontoBuffer1", "MakeaCopyofSelection1", "PropertiesofSelectedElement1"}) {
      EXPECT_TRUE(item(name)->isEnabled()) << name;
    }
  }
}

// A right click on two overlapping lines selects the first and opens popupSelected 20 pixels
// further on; searching there finds the second, and a further search nothing.
TEST_F(SelectionWindow, RightButtonSelectionAndSearchForAnother) {
  MakeForm();
  NewPlan();
  Line({100, 100}, {300, 100});
  Line({150, 100}, {250, 100});
  Line({100, 300}, {300, 300});  // elsewhere: the search does not start over from the first element
  ASSERT_EQ(Plan().Count(), 3);
  // The default right-button setting is expected; the test relies on it.
  ASSERT_FALSE(form().state().settings.Drawing.RightMouseButtonUsage) << "conventional by default";
  std::vector<QString> menus;
  std::vector<QPoint> places;
  // Search twice, then close the third popup without choosing.
  std::vector<const char*> choices = {"SearchForAnotherElement1", "SearchForAnotherElement1", nullptr};
  // Each time a popup shows: note it, then choose the next item (or close it).
  QTimer timer;
  // Showing a popup blocks in its own loop, so a repeating timer is used to find and answer each
  // one.
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup == nullptr) {
      return;
    }
    menus.push_back(popup->objectName());
    places.push_back(form().planImage()->mapFromGlobal(popup->pos()));
    const char* choice = choices.empty() ? nullptr : choices.front();
    if (!choices.empty()) {
      choices.erase(choices.begin());
    }
    // The popup is closed before the action is triggered, so a triggered search can open the next
    // popup itself.
    popup->close();
    if (choice != nullptr) {
      popup->findChild<QAction*>(QString::fromLatin1(choice))->trigger();
    }
  });
  timer.start();
  Trigger("LineCMD");
  // (200, 100) lies on both overlapping lines.
  Click({200, 100}, Qt::RightButton);
  // Waits up to 50 × 20 ms, about one second, for all three popups.
  for (int i = 0; i < 50 && menus.size() < 3; ++i) {
    QTest::qWait(20);
  }
  timer.stop();
  ASSERT_EQ(menus.size(), 3U);
  EXPECT_EQ(menus[0], "popupSelected");
  // The menu opens at the click plus (20, 20) pixels.
  EXPECT_EQ(places[0], QPoint(220, 120));
  EXPECT_EQ(places[2], QPoint(220, 120)) << "the menu opens again where it was";
  EXPECT_EQ(form().state().selection.items(), std::vector<int>{1}) << "the second search found nothing";
  EXPECT_TRUE(form().findChild<AlterationBar*>()->hasSelection());
  // After the right click the select-element tool is checked, even though the line tool was
  // active.
  EXPECT_TRUE(form().action(QStringLiteral("SelElementCMD"))->isChecked());
}

TEST_F(SelectionWindow, SelectAllByTypeUnselectAndEndSelection) {
  MakeForm();
  NewPlan();
  Wall({100, 100}, {244, 100});
  Line({100, 200}, {200, 200});
  Wall({100, 300}, {244, 300});
  ASSERT_EQ(Plan().Count(), 3);
  // Answers the element-type chooser with a row number, not an element code.
  auto chooseRow = [this](int row) {
    WithDialogs(
        [row](QDialog& dialog) {
          if (auto* types = qobject_cast<TSelElementTypeForm*>(&dialog)) {
            types->list()->setCurrentRow(row);
            types->selectButton()->click();
          }
        },
        [this] { Trigger("SelectbyElementType1"); });
  };
  // Row 8 is Walls. Both walls, elements 0 and 2, are selected, and the group tool becomes
  // current.
  chooseRow(8);  // Walls
  EXPECT_EQ(form().state().selection.items(), (std::vector<int>{0, 2}));
  EXPECT_EQ(prompter.last().heading, "Selection made");
  EXPECT_EQ(prompter.last().text, "2 Walls selected");
  EXPECT_TRUE(form().action(QStringLiteral("SelGroupCMD"))->isChecked());
  EXPECT_EQ(form().findChild<AlterationBar*>()->glyphOf(QStringLiteral("SpecialCMD")), "WALLSPEC");
  chooseRow(2);  // Ellipses
  // This message has an empty heading.
  EXPECT_EQ(prompter.last().heading, "");
  EXPECT_EQ(prompter.last().text, "No Ellipses to select");
  EXPECT_EQ(form().state().selection.Count(), 0);

  Trigger("SelectAll1");
  EXPECT_EQ(form().state().selection.items(), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(form().findChild<AlterationBar*>()->hasSelection());
  Trigger("UnselectAll1");
  EXPECT_EQ(form().state().selection.Count(), 0);
  EXPECT_FALSE(form().findChild<AlterationBar*>()->hasSelection());

  // The bar's un-select button leaves the selecting tools for the tool from before.
  Trigger("LineCMD");
  Trigger("SelElementCMD");
  // The click is on the middle of the line, element 1.
  Click({150, 200});
  ASSERT_EQ(form().state().selection.items(), std::vector<int>{1});
  ClickBarButton("AlterCloseCMD");
  EXPECT_EQ(form().state().selection.Count(), 0);
  EXPECT_FALSE(form().findChild<AlterationBar*>()->hasSelection());
  // Closing the selection leaves the select tool and checks the line tool again.
  EXPECT_TRUE(form().action(QStringLiteral("LineCMD"))->isChecked());
}

// A picture selected: the bar offers no colour or line style.
TEST_F(SelectionWindow, PicturesHaveNoColourOrLineStyleOnTheBar) {
  MakeForm();
  NewPlan();
  TPlnRec picture = BlankRecord();
  picture.Task = dtImage;
  // The picture spans 100 × 100 pixels on the bitmap, in plan units of 32 per pixel.
  picture.BegPt = {100 * 32, 100 * 32};
  picture.EndPt = {200 * 32, 200 * 32};
  picture.Points.pts[1] = {100, 100};
  Plan().Append(std::make_unique<TRecObj>(picture));
  Trigger("SelectAll1");
  auto* bar = form().findChild<AlterationBar*>();
  // With only a picture selected, the colour and line-style buttons show grey glyphs, while Move
  // keeps its usual glyph.
  EXPECT_EQ(bar->glyphOf(QStringLiteral("ColorCMD")), "GRAYCOLOR");
  EXPECT_EQ(bar->glyphOf(QStringLiteral("LineStyleCMD")), "GRAYSTYLES");
  EXPECT_EQ(bar->glyphOf(QStringLiteral("MoveCMD")), "ALTERMOVE");
}

}  // namespace
}  // namespace plandera::test
