/*
 * Tests the layer form against a small plan built in the fixture: three layers, one of them
 * hidden, and one line element on the Doors layer. The fixture gives the form its plan and
 * selection only after the table is filled, so the form's first rows already show that state.
 * Tests drive the form with clicks, with a scripted prompter answering the rename and add prompts,
 * and with the Tasks menu's actions. They then check both the form's widgets and the plan's layer
 * table, and a signal spy counts the redraw requests the form emits.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "app/dialogs/LayerForm.h"
#include "core/model/ElementTypes.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

class LayerFormTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so prompter_ exists before form_ takes it. The plan is
  // filled before SetPlan so the form builds its rows from the finished table.
  LayerFormTest() : form_(prompter_) {
    plan_.FileName = "/home/ann/plans/House.pln";
    plan_.ClearPlan();  // "Base Layer", active
    plan_.Layers().RegisterName("Walls");
    plan_.Layers().RegisterName("Doors");
    // Walls starts hidden, which its row shows as grey with an unchecked box.
    plan_.Layers().SetVisible("Walls", false);
    // A line on Doors becomes element 0, the element whose layer name the rename test reads back.
    auto obj = std::make_unique<TRecObj>();
    obj->Rec.Task = dtLine;
    obj->Rec.EndPt = {10, 10};
    obj->Rec.Layer.Lname.SetText("Doors");
    plan_.Append(std::move(obj));
    form_.SetPlan(&plan_, &selection_);
  }

  // The state colour is read from the name label's style sheet and checked only for containing a
  // colour word.
  QString Colour(int row) const { return form_.nameLabel(row)->styleSheet(); }

  test::ScriptedPrompter prompter_;
  TRecs plan_;
  TSelectedNumList selection_;
  TLayerForm form_;
};

// Rows come out as Base Layer, Doors, Walls even though Walls was registered first. The active
// layer is red, a visible layer black and a hidden layer grey.
TEST_F(LayerFormTest, RowsFollowTheTableWithStateColours) {
  EXPECT_EQ(form_.windowTitle(), QStringLiteral("Layers for: House.pln"));
  EXPECT_TRUE(form_.windowFlags() & Qt::WindowStaysOnTopHint);
  ASSERT_EQ(form_.rowCount(), 3);
  EXPECT_EQ(form_.nameLabel(0)->text(), QStringLiteral("Base Layer"));
  EXPECT_EQ(form_.nameLabel(1)->text(), QStringLiteral("Doors"));
  EXPECT_EQ(form_.nameLabel(2)->text(), QStringLiteral("Walls"));
  EXPECT_TRUE(form_.radio(0)->isChecked());
  EXPECT_FALSE(form_.check(2)->isChecked());
  EXPECT_TRUE(Colour(0).contains(QStringLiteral("red")));
  EXPECT_TRUE(Colour(1).contains(QStringLiteral("black")));
  EXPECT_TRUE(Colour(2).contains(QStringLiteral("grey")));
}

TEST_F(LayerFormTest, ClicksActivateToggleAndSolo) {
  form_.show();
  QSignalSpy redraws(&form_, &TLayerForm::RedrawRequested);
  // Clicking Walls' radio makes it active and also visible, although it was hidden.
  form_.radio(2)->click();
  EXPECT_EQ(plan_.Layers().ActiveName(), "Walls");
  EXPECT_TRUE(plan_.Layers().IsVisible("Walls"));
  EXPECT_TRUE(form_.radio(2)->isChecked());
  EXPECT_FALSE(form_.radio(0)->isChecked());

  form_.check(1)->click();
  EXPECT_FALSE(plan_.Layers().IsVisible("Doors"));

  // A Ctrl-click on a name solos that layer: Base Layer becomes active and the other two are
  // hidden, so CountInvisible is 2.
  QTest::mouseClick(form_.nameLabel(0), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(plan_.Layers().ActiveName(), "Base Layer");
  EXPECT_EQ(plan_.Layers().CountInvisible(), 2);
  // One redraw request for each of the three clicks: radio, check box and solo.
  EXPECT_EQ(redraws.count(), 3);
  // Runs any events the clicks left queued before the fixture is destroyed.
  QCoreApplication::processEvents();
}

TEST_F(LayerFormTest, RightClickRenamesThatLayer) {
  form_.show();
  // The queued text is what the rename prompt returns.
  prompter_.QueueInput("Entry");
  // Right-clicking row 1 renames Doors, so element 0, which sits on Doors, takes the new name and
  // the plan is marked modified.
  QTest::mouseClick(form_.nameLabel(1), Qt::RightButton);
  EXPECT_EQ(prompter_.last().heading, "Enter New Layer Name  (10 characters max)");
  EXPECT_EQ(plan_.ElementLayerName(0), "Entry");
  EXPECT_TRUE(plan_.Modified);
  EXPECT_EQ(form_.nameLabel(1)->text(), QStringLiteral("Entry"));
  QCoreApplication::processEvents();
}

TEST_F(LayerFormTest, PlacementRoundTrip) {
  form_.setGeometry(120, 140, 260, 300);
  const std::string placement = form_.Placement();
  TLayerForm other(prompter_);
  // A second form takes the first form's size from the placement string.
  other.RestorePlacement(placement);
  EXPECT_EQ(other.size(), form_.size());
  other.RestorePlacement("not a placement");  // ignored
  EXPECT_EQ(other.size(), form_.size());
}

TEST_F(LayerFormTest, TasksMenuCarriesTheActiveNameAndRunsCommands) {
  form_.tasksMenu()->popup(QPoint(0, 0));  // opening the menu refreshes the captions
  // Menu actions are found by object name, not by caption.
  auto* rename = form_.tasksMenu()->findChild<QAction*>(QStringLiteral("RenameActiveLayer1"));
  ASSERT_NE(rename, nullptr);
  // The caption carries the active layer's name in parentheses, spaced off from the command text.
  EXPECT_EQ(rename->text(), QStringLiteral("&Rename Active Layer    (Base Layer)"));
  form_.tasksMenu()->hide();

  auto* invisible =
      form_.tasksMenu()->findChild<QAction*>(QStringLiteral("MakeAllNonActiveLayersInvisible1"));
  ASSERT_NE(invisible, nullptr);
  invisible->trigger();
  EXPECT_EQ(plan_.Layers().CountInvisible(), 3);
  EXPECT_FALSE(form_.check(0)->isChecked());
  // The form stays open after a command run from its own menu.
  EXPECT_TRUE(form_.isVisible());

  auto* add = form_.tasksMenu()->findChild<QAction*>(QStringLiteral("AddaLayer1"));
  ASSERT_NE(add, nullptr);
  prompter_.QueueInput("Roof");
  // The make-active setting is given before the trigger, so the added Roof layer becomes active.
  form_.SetMakeNewLayersActive(2);
  add->trigger();
  EXPECT_EQ(form_.rowCount(), 4);
  EXPECT_EQ(plan_.Layers().ActiveName(), "Roof");
  // The queued name was taken by the add prompt.
  EXPECT_TRUE(prompter_.AllAnswersUsed());
  QCoreApplication::processEvents();
}

}  // namespace
}  // namespace plandera
