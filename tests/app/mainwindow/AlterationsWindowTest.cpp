// The alterations of the selection through the window: the alteration bar, its dialogs (scripted
// as they show), the menus' rules, stacking, View / Alter and Undo all Alterations.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cstring>

#include "MainWindowFixture.h"
#include "app/dialogs/AlterStyleForm.h"
#include "app/dialogs/ColorForm.h"
#include "app/dialogs/DeleteOptionsForm.h"
#include "app/dialogs/ExpFigsDlgForm.h"
#include "app/dialogs/RotateForm.h"
#include "app/dialogs/ViewAlterForm.h"
#include "app/panels/AlterationBar.h"
#include "app/view/PlanImageWidget.h"
#include "core/model/ElementTypes.h"

namespace plandera::test {
namespace {

// Copies every record of the plan in order, so a later state can be compared with this one.
std::vector<TPlnRec> Records(const TRecs& plan) {
  std::vector<TPlnRec> out;
  for (int i = 0; i < plan.Count(); ++i) {
    out.push_back(plan.At(i).Rec);
  }
  return out;
}

// Compares the records byte for byte. The empty check keeps memcmp from being called on the data
// of empty vectors.
bool SameRecords(const std::vector<TPlnRec>& a, const std::vector<TPlnRec>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(TPlnRec)) == 0);
}

class AlterationsWindow : public ::testing::Test, public MainWindowFixture {
 protected:
  // Each test starts with a fresh window and a new empty plan.
  void SetUp() override {
    MakeForm();
    NewPlan();
  }
  TRecs& Plan() { return form().state().plans.Current(); }
  AppState& State() { return form().state(); }
  // Chooses the Line tool, clicks the start, moves the pointer to the end and clicks there.
  void Line(QPoint from, QPoint to) {
    Trigger("LineCMD");
    Click(from);
    Move(to);
    Click(to);
  }
  // Three lines, one above the other.
  void ThreeLines() {
    Line({100, 100}, {200, 100});
    Line({100, 150}, {200, 150});
    Line({100, 200}, {200, 200});
    ASSERT_EQ(Plan().Count(), 3);
  }
  void SelectAll() { Trigger("SelectAll1"); }
  // Selects one element with the element tool by clicking a point on it.
  void SelectOne(QPoint at) {
    Trigger("SelElementCMD");
    Click(at);
  }
  // Finds the alteration bar among the window's children.
  AlterationBar& Bar() { return *form().findChild<AlterationBar*>(); }
  // Bar buttons are looked up by object name.
  void ClickBar(const char* name) { Bar().button(QString::fromLatin1(name))->click(); }
  // Runs `run` and hands each dialog that shows during it to `answer`, but only when that dialog
  // is of type Dialog; any other dialog gets nothing from this helper.
  template <class Dialog>
  void With(const std::function<void(Dialog&)>& answer, const std::function<void()>& run) {
    WithDialogs(
        [&answer](QDialog& dialog) {
          if (auto* d = qobject_cast<Dialog*>(&dialog)) {
            answer(*d);
          }
        },
        run);
  }
};

// With nothing selected, each of these six bar buttons flashes the same text. Close and Undo
// changes show no such flash and leave the three lines in place.
TEST_F(AlterationsWindow, NothingSelectedFlashesUnderTheButtonExceptUndoAndRelease) {
  ThreeLines();
  prompter.Clear();
  for (const char* name : {"AlterDeleteCMD", "RotateCMD", "FlipHorizCMD", "ColorCMD", "LineStyleCMD", "PropertiesCMD"}) {
    ClickBar(name);
    ASSERT_FALSE(prompter.shown().empty()) << name;
    EXPECT_EQ(prompter.last().kind, "flash") << name;
    EXPECT_EQ(prompter.last().text, "no drawing elements are selected") << name;
    prompter.Clear();
  }
  ClickBar("AlterCloseCMD");
  ClickBar("UndoChanges");
  for (const auto& shown : prompter.shown()) {
    EXPECT_NE(shown.text, "no drawing elements are selected");
  }
  EXPECT_EQ(Plan().Count(), 3);
}

// With three elements selected, Properties puts up exactly one question, answered by the queued
// OK.
TEST_F(AlterationsWindow, PropertiesOfSeveralShowTheRefusal) {
  ThreeLines();
  SelectAll();
  prompter.Clear();
  prompter.QueueAnswer(Answer::Ok);
  ClickBar("PropertiesCMD");
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().kind, "ask");
}

// "Delete Options": 0 deletes, 1 cuts to the buffer, 2 asks (OK deletes, the cut item cuts, and
// clearing "Always Show This Dialog" answered "cut always" cuts and keeps 1 from then on).
TEST_F(AlterationsWindow, DeleteOptionsDecideBetweenDeletingAndCutting) {
  struct Case {
    int setting;
    const char* dialog;  // nullptr: no dialog; "ok", "cut", "stop"
    bool cut;
    int settingAfter;
  };
  // Setting 0 deletes without a dialog, 1 cuts without one, and 2 asks. Only the "stop" answer
  // changes the setting afterwards, to 1.
  const Case cases[] = {{0, nullptr, false, 0}, {1, nullptr, true, 1}, {2, "ok", false, 2},
                        {2, "cut", true, 2},    {2, "stop", true, 1}};
  ThreeLines();
  const std::vector<TPlnRec> before = Records(Plan());
  for (const Case& c : cases) {
    State().settings.General.DeleteOptions = c.setting;
    // The buffer is emptied so its count shows whether this case cut.
    State().copyBuffer.FreeAll();
    SelectOne({150, 150});
    ASSERT_EQ(State().selection.Count(), 1);
    // Modified is cleared so the check below sees only this case's change.
    Plan().Modified = false;
    bool dialogShown = false;
    std::string label;
    // The answer for the task dialog opened by clearing the box is queued before the delete button
    // is clicked.
    if (c.dialog != nullptr && std::string(c.dialog) == "stop") {
      prompter.QueueChoice(0);
    }
    With<TDeleteOptionsForm>(
        [&](TDeleteOptionsForm& d) {
          dialogShown = true;
          label = d.label()->text().toStdString();
          const std::string how = c.dialog;
          if (how == "cut") {
            d.cutItem()->click();
          }
          if (how == "stop") {
            d.alwaysShow()->click();  // the task dialog answers "cut always" and closes this one
          } else {
            d.okButton()->click();
          }
        },
        [&] { ClickBar("AlterDeleteCMD"); });
    EXPECT_EQ(dialogShown, c.dialog != nullptr) << c.setting;
    if (dialogShown) {
      EXPECT_EQ(label, " Delete  Line?");
    }
    // Whether it deletes or cuts, the middle line is removed, leaving 2.
    EXPECT_EQ(Plan().Count(), 2) << c.setting << " " << (c.dialog ? c.dialog : "");
    EXPECT_EQ(State().copyBuffer.Count(), c.cut ? 1 : 0) << c.setting << " " << (c.dialog ? c.dialog : "");
    EXPECT_EQ(State().settings.General.DeleteOptions, c.settingAfter);
    EXPECT_TRUE(Plan().Modified);
    EXPECT_TRUE(State().snapshot.AlteredSinceSnapshot);
    EXPECT_EQ(State().selection.Count(), 0);
    EXPECT_EQ(form().countText(), "2 elements");
    EXPECT_TRUE(prompter.AllAnswersUsed());
    // Back to three lines for the next case.
    ClickBar("UndoChanges");
    // The undo must give back the three records byte for byte before the next case runs.
    ASSERT_TRUE(SameRecords(Records(Plan()), before));
  }
}

// A cancelled dialog changes nothing: the plan, its modified flag and AlteredSinceSnapshot.
TEST_F(AlterationsWindow, CancelledDialogsChangeNothing) {
  ThreeLines();
  State().settings.General.DeleteOptions = 2;
  // The colour chooser is replaced so the colour dialog's button returns a fixed colour without
  // asking.
  form().chooseColour = [] { return 0x00FF00; };
  struct Case {
    const char* button;
    std::function<void(QDialog&)> cancel;
  };
  // Each case makes a choice where its dialog offers one, then cancels.
  const Case cases[] = {
      {"AlterDeleteCMD", [](QDialog& d) { static_cast<TDeleteOptionsForm&>(d).cancelButton()->click(); }},
      {"RotateCMD",
       [](QDialog& d) {
         auto& rotate = static_cast<TRotateForm&>(d);
         rotate.angleItem(90)->click();
         rotate.cancelButton()->click();
       }},
      {"ColorCMD",
       [](QDialog& d) {
         auto& colour = static_cast<TColorForm&>(d);
         colour.colourButton()->click();
         colour.cancelButton()->click();
       }},
      {"LineStyleCMD", [](QDialog& d) { static_cast<TAlterStyleForm&>(d).cancelButton()->click(); }},
  };
  // The selection is made once. Each case must leave the plan and selection as they were, so every
  // later case starts from the same state.
  SelectAll();
  Plan().Modified = false;
  const std::vector<TPlnRec> before = Records(Plan());
  for (const Case& c : cases) {
    bool shown = false;
    WithDialogs(
        [&](QDialog& d) {
          shown = true;
          c.cancel(d);
        },
        [&] { ClickBar(c.button); });
    EXPECT_TRUE(shown) << c.button;
    EXPECT_TRUE(SameRecords(Records(Plan()), before)) << c.button;
    EXPECT_FALSE(Plan().Modified) << c.button;
    EXPECT_FALSE(State().snapshot.AlteredSinceSnapshot) << c.button;
    EXPECT_EQ(State().selection.Count(), 3) << c.button;
  }
}

// The bar's rotate keeps the selection; the menu's lets go of it. A line turned by 90° swaps its
// extents; counter-clockwise 90 is the same as clockwise 270.
TEST_F(AlterationsWindow, RotateThroughTheDialog) {
  Line({100, 100}, {200, 100});
  struct Case {
    int degrees;
    bool counter;
    bool fromMenu;
  };
  // The second case runs from the menu rather than the bar.
  const Case cases[] = {{90, false, false}, {270, true, true}};
  for (const Case& c : cases) {
    SelectOne({150, 100});
    ASSERT_EQ(State().selection.Count(), 1);
    Plan().Modified = false;
    const TPlnRec before = Plan().At(0).Rec;
    With<TRotateForm>(
        [&](TRotateForm& d) {
          // Rotate starts disabled, before any angle is entered.
          EXPECT_FALSE(d.rotateButton()->isEnabled());
          // For the 270 case the box gets 90, and the counter-clockwise item supplies the
          // direction.
          d.degreesBox()->setText(QString::number(c.degrees == 270 ? 90 : c.degrees));
          d.upButton()->click();
          d.downButton()->click();
          if (c.counter) {
            d.counterClockwiseItem()->click();
          }
          d.rotateButton()->click();
        },
        [&] {
          if (c.fromMenu) {
            // AlterTagClick with true takes the menu's path, which lets go of the selection.
            form().AlterTagClick(TMainForm::kTagRotate, true);
          } else {
            ClickBar("RotateCMD");
          }
        });
    const TPlnRec& after = Plan().At(0).Rec;
    // A level line has zero height, so after the turn its width must be zero and its height must
    // equal the old width.
    const int wideBefore = std::abs(before.EndPt.X - before.BegPt.X);
    const int highBefore = std::abs(before.EndPt.Y - before.BegPt.Y);
    EXPECT_EQ(std::abs(after.EndPt.X - after.BegPt.X), highBefore) << c.degrees;
    EXPECT_EQ(std::abs(after.EndPt.Y - after.BegPt.Y), wideBefore) << c.degrees;
    EXPECT_TRUE(Plan().Modified);
    EXPECT_TRUE(State().snapshot.AlteredSinceSnapshot);
    EXPECT_EQ(State().selection.Count(), c.fromMenu ? 0 : 1);
    // Turned back for the next case: rotate leaves the line at the same centre.
    Plan().At(0).Rec = before;
  }
}

// At zoom 256 or more the patterns dialog stays shut for a pattern element's special change, as
// it does for the patterns tool.
TEST_F(AlterationsWindow, ScaledPatternChangeIsRefusedWhenTheScaleIsTooGreat) {
  // A framing record built field by field from a blank record: four points around a square, on the
  // base layer.
  TPlnRec rec = BlankRecord();
  rec.Task = dtFraming;
  rec.Kind = 1;
  rec.BegPt = {3200, 3200};
  rec.EndPt = {6400, 6400};
  rec.Points.numpts = 4;
  rec.Points.pts[1] = {3200, 0};
  rec.Points.pts[2] = {3200, 3200};
  rec.Points.pts[3] = {0, 3200};
  rec.ln.Mode = 4;
  rec.ln.width = 1;
  rec.Layer.id = 1;
  rec.Layer.Lname.SetBytes("Base Layer");
  Plan().Append(std::make_unique<TRecObj>(rec));
  SelectAll();
  ASSERT_EQ(State().selection.Count(), 1);
  // Zoom is set to exactly 256, the lowest scale at which the refusal applies.
  State().view.Zoom = 256;
  const std::vector<TPlnRec> before = Records(Plan());
  prompter.Clear();
  // The refusal box is answered with OK.
  prompter.QueueAnswer(Answer::Ok);
  bool opened = false;
  WithDialogs(
      [&opened](QDialog& dialog) {
        opened = true;
        dialog.reject();
      },
      [&] { ClickBar("SpecialCMD"); });
  EXPECT_FALSE(opened);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Scale too great");
  EXPECT_EQ(prompter.last().text, "Plan scale is too great to display Scalable Patterns");
  EXPECT_TRUE(SameRecords(Records(Plan()), before));
}

TEST_F(AlterationsWindow, RecolourTakesTheChosenColour) {
  ThreeLines();
  form().chooseColour = [] { return 0x00FF00; };
  SelectAll();
  std::string label;
  With<TColorForm>(
      [&](TColorForm& d) {
        label = d.label()->text().toStdString();
        d.colourButton()->click();
        d.okButton()->click();
      },
      [&] { ClickBar("ColorCMD"); });
  // With more than one element selected, the label speaks of the selected group.
  EXPECT_EQ(label, " Change drawing color for selected group?");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Plan().At(i).Rec.ln.color.value(), 0x00FF00) << i;
  }
  EXPECT_TRUE(Plan().Modified);
  EXPECT_EQ(State().selection.Count(), 3);  // the bar keeps the selection
}

// A figure in the selection and "Automatic Figure Expansion" 3: the question comes first;
// "Do Not Expand Figs" flips the figure as a figure (45° becomes 315°), "Cancel" flips nothing.
TEST_F(AlterationsWindow, FlipWithAFigureAsksFirst) {
  Line({100, 100}, {200, 140});
  TPlnRec figure = BlankRecord();
  figure.Task = dtUndefined;
  // The figure's corners lie inside the line's span, written as multiples of 32.
  figure.BegPt = {150 * 32, 110 * 32};
  figure.EndPt = {170 * 32, 130 * 32};
  figure.Points.pts[1] = {100, 100};
  // pts[2].X holds the figure's angle, the value the test reads back after the flip.
  figure.Points.pts[2].X = 45;
  figure.Layer.Lname.SetText("Base Layer");
  Plan().Append(std::make_unique<TRecObj>(figure));
  State().settings.General.AutomaticFigureExpansion = 3;
  SelectAll();
  ASSERT_EQ(State().selection.Count(), 2);
  const std::vector<TPlnRec> before = Records(Plan());
  std::string count;
  With<TExpFigsDlgForm>(
      [&](TExpFigsDlgForm& d) {
        count = d.countLabel()->text().toStdString();
        // Cancel is tried first, and it must leave both the plan and the snapshot flag untouched.
        d.button(QStringLiteral("CancelCMD"))->click();
      },
      [&] { ClickBar("FlipHorizCMD"); });
  EXPECT_EQ(count, " There is a predrawn figure in the selection.\n To best \"flip\" figures properly, we can expand "
                   "the figure into it's individual elements.");
  EXPECT_TRUE(SameRecords(Records(Plan()), before));
  EXPECT_FALSE(State().snapshot.AlteredSinceSnapshot);

  // On the second try the figure keeps its type, and only its angle changes.
  With<TExpFigsDlgForm>([](TExpFigsDlgForm& d) { d.button(QStringLiteral("DontExpandCMD"))->click(); },
                        [&] { ClickBar("FlipHorizCMD"); });
  ASSERT_EQ(Plan().Count(), 2);
  EXPECT_EQ(Plan().At(1).Rec.Task, dtUndefined);
  EXPECT_EQ(Plan().At(1).Rec.Points.pts[2].X.value(), 315);
  // A horizontal flip swaps the line's ends from side to side, so the new start X equals the old
  // end X.
  EXPECT_EQ(Plan().At(0).Rec.BegPt.X.value(), before[0].EndPt.X.value());  // the line's ends change sides
  EXPECT_TRUE(State().snapshot.AlteredSinceSnapshot);
  EXPECT_TRUE(Plan().Modified);
}

TEST_F(AlterationsWindow, StackingNeedsASelectionAndKeepsItsElements) {
  ThreeLines();
  const std::vector<TPlnRec> before = Records(Plan());
  prompter.Clear();
  prompter.QueueAnswer(Answer::Ok);
  // Called directly with nothing selected, this shows a refusal, while the menu item is disabled
  // in that state.
  form().StackClick(TMainForm::TStackOrder::ToFront);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "No elements selected");
  EXPECT_EQ(prompter.last().text, "no drawing elements selected");
  EXPECT_FALSE(form().action(QStringLiteral("BringtoFront1"))->isEnabled());

  SelectOne({150, 100});  // the first line
  ASSERT_EQ(State().selection.items(), std::vector<int>{0});
  Trigger("BringtoFront1");
  // Bring to front moves element 0 to the end. The other two shift down by one, and the selection
  // follows the moved element to index 2.
  EXPECT_EQ(State().selection.items(), std::vector<int>{2});
  EXPECT_EQ(std::memcmp(&Plan().At(2).Rec, &before[0], sizeof(TPlnRec)), 0);
  EXPECT_EQ(std::memcmp(&Plan().At(0).Rec, &before[1], sizeof(TPlnRec)), 0);
  EXPECT_TRUE(Plan().Modified);
  EXPECT_TRUE(State().snapshot.AlteredSinceSnapshot);
  // Undo puts the original order back.
  ClickBar("UndoChanges");
  EXPECT_TRUE(SameRecords(Records(Plan()), before));
}

// View / Alter steps through the plan; Delete removes the shown element and the view steps back.
TEST_F(AlterationsWindow, ViewAlterStepsAndDeletes) {
  ThreeLines();
  State().settings.General.DeleteOptions = 0;
  // The view opens on the last element, index 2, and selects it.
  Trigger("ViewAlter1");
  TViewAlterForm* view = form().viewAlterForm();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->elementLabel()->text(), " 2:  Line");
  EXPECT_EQ(State().selection.items(), std::vector<int>{2});
  EXPECT_EQ(form().promptText(), "View Purge Mode. Double click to close the dialog.");
  // VUMinus steps back one element.
  view->button(QStringLiteral("VUMinusCMD"))->click();
  EXPECT_EQ(view->elementLabel()->text(), " 1:  Line");
  // The main window hands the view its keys.
  QTest::keyClick(form().planImage(), Qt::Key_Home);
  // Home goes to the first element; Plus steps forward one.
  EXPECT_EQ(State().selection.items(), std::vector<int>{0});
  QTest::keyClick(form().planImage(), Qt::Key_Plus);
  EXPECT_EQ(State().selection.items(), std::vector<int>{1});
  const TPlnRec last = Plan().At(2).Rec;
  // Delete removes the shown element 1. The old last element moves to index 1, and the view steps
  // back to 0.
  QTest::keyClick(form().planImage(), Qt::Key_Delete);
  ASSERT_EQ(Plan().Count(), 2);
  EXPECT_EQ(std::memcmp(&Plan().At(1).Rec, &last, sizeof(TPlnRec)), 0);
  EXPECT_EQ(view->elementLabel()->text(), " 0:  Line");
  EXPECT_EQ(State().selection.items(), std::vector<int>{0});
  EXPECT_TRUE(view->isVisible());
  // Escape closes the view and clears the selection.
  QTest::keyClick(form().planImage(), Qt::Key_Escape);
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(State().selection.Count(), 0);

  // With no elements the view does not open.
  prompter.Clear();
  prompter.QueueAnswer(Answer::Ok);
  // With the plan emptied, the view refuses to open and shows a message.
  Plan().ClearPlan();
  Trigger("ViewAlter1");
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "No elements");
  EXPECT_EQ(prompter.last().text, "no drawing elements to view or purge.");
}

// Undo all Alterations after a rotate and a delete gives the plan back byte for byte.
TEST_F(AlterationsWindow, UndoAllAlterationsAfterRotateAndDelete) {
  ThreeLines();
  State().settings.General.DeleteOptions = 0;
  SelectAll();
  const std::vector<TPlnRec> before = Records(Plan());
  With<TRotateForm>(
      [](TRotateForm& d) {
        // A 45-degree turn is enough to change every record.
        d.angleItem(45)->click();
        d.rotateButton()->click();
      },
      [&] { ClickBar("RotateCMD"); });
  ASSERT_FALSE(SameRecords(Records(Plan()), before));
  // With DeleteOptions 0 the delete needs no dialog and removes all three lines.
  ClickBar("AlterDeleteCMD");
  ASSERT_EQ(Plan().Count(), 0);
  // One undo takes back both the rotate and the delete, and leaves nothing selected.
  ClickBar("UndoChanges");
  EXPECT_TRUE(SameRecords(Records(Plan()), before));
  EXPECT_EQ(State().selection.Count(), 0);
}

}  // namespace
}  // namespace plandera::test
