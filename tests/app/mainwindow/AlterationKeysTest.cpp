// The keys of the alterations and of the selection tools, pressed on the plan image as a user
// types them (menu shortcuts get their chance first, as in the running program).
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "MainWindowFixture.h"
#include "app/dialogs/ViewAlterForm.h"
#include "app/view/PlanImageWidget.h"
#include "core/model/ElementTypes.h"
#include "core/tools/ToolCodes.h"
#include "core/tools/ToolEngine.h"

namespace plandera::test {
namespace {

constexpr const char* kNothingSelected = "no drawing elements are selected";
constexpr int kAnyTool = -1;

enum class Picked { None, All, First };

// A key, the selection it finds, and what the window shows afterwards.
struct KeyCase {
  const char* name;
  Qt::Key key;  // Qt::Key_unknown: `character` is typed instead
  Qt::KeyboardModifiers mods;
  char character;
  Picked picked;
  int tool;           // the engine's tool afterwards, or kAnyTool
  int selected;       // elements selected afterwards
  int count;          // elements in the plan afterwards
  const char* flash;  // the last message shown, or nullptr for none
  bool saves;         // the plan was saved (asked for a file name)
  bool viewAlter;     // View / Alter shows
  bool firstToFront;  // the first element is now drawn last
};

class AlterationKeys : public ::testing::Test, public MainWindowFixture {
 protected:
  TRecs& Plan() { return form().state().plans.Current(); }
  void Line(QPoint from, QPoint to) {
    Trigger("LineCMD");
    Click(from);
    Move(to);
    Click(to);
  }
  // Three level lines one above the other, with the Line tool still on.
  void ThreeLines() {
    Line({100, 100}, {200, 100});
    Line({100, 150}, {200, 150});
    Line({100, 200}, {200, 200});
    ASSERT_EQ(Plan().Count(), 3);
  }
  void Pick(Picked picked) {
    if (picked == Picked::All) {
      Trigger("SelectAll1");
    } else if (picked == Picked::First) {
      Trigger("SelElementCMD");
      Click({150, 100});
    }
  }
  void Press(const KeyCase& c) {
    if (c.key == Qt::Key_unknown) {
      QTest::keyClick(form().planImage(), c.character, c.mods);
    } else {
      QTest::keyClick(form().planImage(), c.key, c.mods);
    }
  }
};

bool SameRecord(const TPlnRec& a, const TPlnRec& b) {
  return std::memcmp(&a, &b, sizeof(TPlnRec)) == 0;
}

TEST_F(AlterationKeys, EachKeyActsOnTheSelectionOrChoosesItsTool) {
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::Key typed = Qt::Key_unknown;
  const KeyCase cases[] = {
      // name, key, mods, character, picked, tool, selected, count, flash, saves, viewAlter, firstToFront
      {"Ctrl+M moves", Qt::Key_M, ctrl, 0, Picked::All, kToolMove, 3, 3, nullptr, false, false, false},
      {"Ctrl+M alone", Qt::Key_M, ctrl, 0, Picked::None, kLineTool, 0, 3, kNothingSelected, false, false,
       false},
      {"Ctrl+S lets go", Qt::Key_S, ctrl, 0, Picked::All, kAnyTool, 0, 3, nullptr, false, false, false},
      {"Ctrl+S saves", Qt::Key_S, ctrl, 0, Picked::None, kLineTool, 0, 3, nullptr, true, false, false},
      {"Ctrl+G lets go", Qt::Key_G, ctrl, 0, Picked::All, kAnyTool, 0, 3, nullptr, false, false, false},
      {"Ctrl+G group tool", Qt::Key_G, ctrl, 0, Picked::None, kToolSelGroup, 0, 3, nullptr, false, false,
       false},
      {"Ctrl+Z resizes", Qt::Key_Z, ctrl, 0, Picked::All, kToolResize, 3, 3, nullptr, false, false, false},
      {"Ctrl+Z undoes", Qt::Key_Z, ctrl, 0, Picked::None, kAnyTool, 0, 2, nullptr, false, false, false},
      {"Ctrl+F to front", Qt::Key_F, ctrl, 0, Picked::First, kAnyTool, 1, 3, nullptr, false, false, true},
      {"Ctrl+F alone", Qt::Key_F, ctrl, 0, Picked::None, kLineTool, 0, 3, kNothingSelected, false, false,
       false},
      {"e element tool", typed, none, 'e', Picked::None, kToolSelElement, 0, 3, nullptr, false, false, false},
      {"M group tool", typed, Qt::ShiftModifier, 'M', Picked::None, kToolSelGroup, 0, 3, nullptr, false,
       false, false},
      {"v View / Alter", typed, none, 'v', Picked::None, kAnyTool, 1, 3, nullptr, false, true, false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeForm();
    form().state().settings.General.UseNewMovingRoutine = false;
    NewPlan();
    ThreeLines();
    Pick(c.picked);
    const TPlnRec first = Plan().At(0).Rec;
    const std::filesystem::path file = dir / (std::string("keys") + std::to_string(&c - cases) + ".pln");
    if (c.saves) {
      prompter.QueueFile(file.string());
    }
    prompter.Clear();
    // Menu shortcuts act in the active window only, where the keys a user types go.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    Press(c);

    if (c.tool != kAnyTool) {
      EXPECT_EQ(form().state().engine->tool(), c.tool);
    }
    EXPECT_EQ(form().state().selection.Count(), c.selected);
    EXPECT_EQ(Plan().Count(), c.count);
    const auto asked = std::count_if(prompter.shown().begin(), prompter.shown().end(),
                                     [](const auto& shown) { return shown.kind == "save"; });
    EXPECT_EQ(asked, c.saves ? 1 : 0);
    EXPECT_EQ(std::filesystem::exists(file), c.saves);
    if (c.flash != nullptr) {
      ASSERT_FALSE(prompter.shown().empty());
      EXPECT_EQ(prompter.last().kind, "flash");
      EXPECT_EQ(prompter.last().text, c.flash);
    } else {
      EXPECT_TRUE(std::none_of(prompter.shown().begin(), prompter.shown().end(),
                               [](const auto& shown) { return shown.kind == "flash"; }));
    }
    EXPECT_EQ(form().viewAlterShown(), c.viewAlter);
    if (c.firstToFront) {
      EXPECT_TRUE(SameRecord(Plan().At(Plan().Count() - 1).Rec, first));
      EXPECT_FALSE(SameRecord(Plan().At(0).Rec, first));
    }
    ASSERT_TRUE(prompter.AllAnswersUsed());
  }
}

}  // namespace
}  // namespace plandera::test
