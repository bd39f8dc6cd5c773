// popupSelected: the menu a right-button selection opens on the selected element.
#include <QMenu>
#include <map>

#include "app/MainForm.h"
#include "app/view/PlanImageWidget.h"
#include "core/editing/SelectionMenus.h"

namespace plandera {

// Items come from SelectionMenuItems for the current plan and selection, and each is matched by
// name against this handler table. A name missing from the table gets a disabled item, so adding
// an entry here is what enables that item. Every alteration entry passes true to AlterTagClick,
// and four different items share kTagSpecial.
void TMainForm::FillSelectionMenu(QMenu& menu) {
  const AppState& s = *state_;
  menu.setObjectName(QStringLiteral("popupSelected"));
  // Moving and resizing are tools of their own: their items show, disabled, until they are wired.
  const std::map<std::string, std::function<void()>> handlers = {
      {"DeleteSelection1", [this] { AlterTagClick(kTagDelete, true); }},
      {"RotateSelection1", [this] { AlterTagClick(kTagRotate, true); }},
      {"FlipSelectionHorizontally2", [this] { AlterTagClick(kTagFlipHorizontally, true); }},
      {"FlipSelectionVertically2", [this] { AlterTagClick(kTagFlipVertically, true); }},
      {"ChangeSelectionColor2", [this] { AlterTagClick(kTagColour, true); }},
      {"ChangeSelectionLineStyle2", [this] { AlterTagClick(kTagLineStyle, true); }},
      {"EditTextandFont1", [this] { AlterTagClick(kTagSpecial, true); }},
      {"ChangeFillPattern1", [this] { AlterTagClick(kTagSpecial, true); }},
      {"ChangeScaledPattern1", [this] { AlterTagClick(kTagSpecial, true); }},
      {"ExpandPredrawnFigure1", [this] { AlterTagClick(kTagSpecial, true); }},
      {"SetDrawingColortoSelectedElementLineColor1", [this] { SetDrawingColorToElementClick(); }},
      {"CopySelectiontoBuffer1", [this] { CopyToBufferCMDClick(); }},
      {"MakeaCopyofSelection1", [this] { MakeaCopyofSelectedElements1Click(); }},
      {"MoveSelection1", [this] { MoveSelectionClick(); }},
      {"ResizeSelection1", [this] { ResizeSelectionClick(); }},
      {"ChangeWallSpecs1", [this] { ChangeWallSpecsClick(); }},
      {"ConvertLinetoaWall1", [this] { ConvertToWallsClick(false); }},
      {"ConvertThisRectangletoWalledRectangle1", [this] { ConvertToWallsClick(true); }},
      {"PropertiesofSelectedElement1", [this] { PropertiesClick(); }},
      {"UnselectSelection1", [this] { UnselectAllClick(true); }},
      {"SearchForAnotherElement1", [this] { SearchForAnotherClick(); }},
      {"CloseThisMenu1", [] {}},
  };
  for (const TSelectionMenuItem& entry : SelectionMenuItems(s.plans.Current(), s.selection)) {
    // The separator goes above these two names, setting the unselect and close items apart from
    // the rest.
    if (entry.Name == "UnselectSelection1" || entry.Name == "CloseThisMenu1") {
      menu.addSeparator();
    }
    QAction* item = menu.addAction(QString::fromStdString(entry.Caption));
    item->setObjectName(QString::fromStdString(entry.Name));
    // Visibility follows the entry alone; a hidden item still gets its handler connected.
    item->setVisible(entry.Visible);
    const auto handler = handlers.find(entry.Name);
    item->setEnabled(handler != handlers.end());
    if (handler != handlers.end()) {
      // With this as the context object, the connection ends when the form is destroyed.
      connect(item, &QAction::triggered, this, handler->second);
    }
  }
}

void TMainForm::ShowSelectionMenu(QPoint at) {
  // The point is kept so SearchForAnotherClick can reopen the menu at the same place.
  selectionMenuAt_ = at;
  QMenu menu(this);
  FillSelectionMenu(menu);
  menu.setAttribute(Qt::WA_NoMouseReplay);  // the click that closes the menu is not passed on
  // exec blocks until the menu closes, and a chosen item's handler runs inside it, before the
  // engine hears the menu has closed. The point is in image coordinates, hence the mapping to
  // global ones.
  menu.exec(image_->mapToGlobal(at));
  EngineImageMenuClosed(*state_->engine);
}

}  // namespace plandera
