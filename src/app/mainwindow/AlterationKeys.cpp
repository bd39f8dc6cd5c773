// The keys of the alterations and of the selection tools in TMainForm: Delete, the Ctrl letters
// of the alteration bar, and the characters E, M and V.
//
// Two Ctrl letters are also menu shortcuts: Ctrl+S (Save) and Ctrl+Z (Undo). While something is
// selected they act on the selection (Ctrl+S lets go of it, Ctrl+Z resizes it), since that is
// what the alteration keys are for; with nothing selected they save and undo as the menus say.
// Ctrl+F stays "Bring Selected to Front" as its menu item shows; the special change keeps
// Ctrl+I and Ctrl+T.
#include <QAction>
#include <QKeyEvent>

#include "app/MainForm.h"
#include "app/panels/AlterationBar.h"
#include "core/model/ElementTypes.h"
#include "core/tools/ToolCodes.h"
#include "core/tools/ToolEngine.h"

namespace plandera {
namespace {

Qt::KeyboardModifiers ModifiersOf(const QKeyEvent& event) {
  return event.modifiers() & ~Qt::KeypadModifier;
}

bool IsCtrlKey(const QKeyEvent& event, int key) {
  return ModifiersOf(event) == Qt::ControlModifier && event.key() == key;
}

}  // namespace

bool TMainForm::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && AlterationKeyBeatsMenu(*static_cast<QKeyEvent*>(event))) {
    event->accept();  // the key comes as a key press instead of triggering the menu item
    return true;
  }
  return QMainWindow::event(event);
}

bool TMainForm::AlterationKeyBeatsMenu(const QKeyEvent& event) const {
  const AppState& s = *state_;
  return (IsCtrlKey(event, Qt::Key_S) || IsCtrlKey(event, Qt::Key_Z)) && s.planLoaded() &&
         s.selection.Count() > 0;
}

void TMainForm::TriggerIfEnabled(const char* actionName) {
  if (QAction* item = action(QString::fromLatin1(actionName)); item != nullptr && item->isEnabled()) {
    item->trigger();
  }
}

// With a selection Ctrl+S and Ctrl+G let go of it; without one they choose their selection tool.
void TMainForm::UnselectOrSelectTool(const char* toolAction) {
  const AppState& s = *state_;
  if (s.planLoaded() && s.selection.Count() > 0) {
    AlterTagClick(kTagRelease, false);
  } else {
    TriggerIfEnabled(toolAction);
  }
}

bool TMainForm::AlterationKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = ModifiersOf(event);
  if (event.key() == Qt::Key_Delete && !(event.modifiers() & Qt::KeypadModifier) &&
      (mods == Qt::NoModifier || mods == Qt::ControlModifier)) {
    AlterTagClick(kTagDelete, false);
    return true;
  }
  if (mods != Qt::ControlModifier) {
    return false;
  }
  const AppState& s = *state_;
  switch (event.key()) {
    case Qt::Key_P:
      AlterTagClick(kTagProperties, false);
      return true;
    case Qt::Key_M:
      AlterTagClick(kTagMove, false);
      return true;
    case Qt::Key_S:
      UnselectOrSelectTool("SelElementCMD");
      return true;
    case Qt::Key_G:
      UnselectOrSelectTool("SelGroupCMD");
      return true;
    case Qt::Key_R:
      AlterTagClick(kTagRotate, false);
      return true;
    case Qt::Key_Z:
      AlterTagClick(kTagResize, false);
      return true;
    case Qt::Key_H:
      AlterTagClick(kTagFlipHorizontally, false);
      return true;
    case Qt::Key_V:
      AlterTagClick(kTagFlipVertically, false);
      return true;
    case Qt::Key_C:
      AlterTagClick(kTagColour, false);
      return true;
    // Ctrl+F is the menu's "Bring Selected to Front"; with nothing selected the special change
    // says so.
    case Qt::Key_F:
      if (s.planLoaded() && s.selection.Count() > 0) {
        StackClick(TStackOrder::ToFront);
      } else {
        AlterTagClick(kTagSpecial, false);
      }
      return true;
    case Qt::Key_I:
    case Qt::Key_T:
      AlterTagClick(kTagSpecial, false);
      return true;
    case Qt::Key_W: {
      if (s.planLoaded() && s.selection.Count() == 1 &&
          s.plans.Current().ElementType(s.selection.At(0)) == dtWall) {
        AlterTagClick(kTagSpecial, false);
      } else {
        WallAlterClick();
      }
      return true;
    }
    default:
      return false;
  }
}

// The characters of the selection: E the Select Element tool, M the Select Group tool, V View /
// Alter. The quick text takes every character while its tool is on.
bool TMainForm::SelectionCharacterKey(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ||
      event.text().size() != 1 || state_->engine->tool() == kToolFastText) {
    return false;
  }
  switch (event.text().at(0).toLower().unicode()) {
    case u'e':
      TriggerIfEnabled("SelElementCMD");
      return true;
    case u'm':
      TriggerIfEnabled("SelGroupCMD");
      return true;
    case u'v':
      ViewPurge1Click();
      return true;
    default:
      return false;
  }
}

}  // namespace plandera
