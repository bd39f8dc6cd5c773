// The main menu tree of TMainForm: every item of the program, named as its control. Items whose
// commands are not built yet are present and disabled (AddPending).
#include <QMenuBar>

#include "app/MainForm.h"
#include "app/panels/Calculator.h"

namespace plandera {

// Every item is stored in actions_ under its object name, which action() and EnableItem later use.
// A second item with the same name replaces the first in the map. The handler is optional, and
// AddPending passes none.
QAction* TMainForm::AddItem(QMenu* menu, const QString& name, const QString& caption,
                            std::function<void()> handler) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  actions_[name] = item;
  if (handler) {
    // The handler is moved into the lambda, so it lives as long as the connection. The checked
    // argument of triggered is ignored.
    connect(item, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  }
  return item;
}

// Empties a menu whose item may be the one being triggered right now (a recent file, an open
// plan): the items leave the menu at once and are deleted when the event loop is back.
void TMainForm::ClearMenuLater(QMenu* menu) {
  // actions() returns a list by value, so removing items inside the loop does not disturb it.
  for (QAction* item : menu->actions()) {
    menu->removeAction(item);
    // deleteLater rather than delete: the triggered item's handler may still be running further up
    // the stack.
    item->deleteLater();
  }
}

// Pending items have no handler, start disabled, and have their names kept in pending_.
QAction* TMainForm::AddPending(QMenu* menu, const QString& name, const QString& caption) {
  QAction* item = AddItem(menu, name, caption);
  item->setEnabled(false);
  pending_.insert(name);
  return item;
}

// The menus appear on the bar in the order of these calls. After File, Edit, Options and View,
// BuildOtherMenus adds Preferences, Tools, Auto Draw, Layers, Pictures, Window, Tool Guide, Help
// and Updates.
void TMainForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  fileMenu_ = bar->addMenu(QStringLiteral("&File"));
  fileMenu_->setObjectName(QStringLiteral("File1"));
  BuildFileMenu(fileMenu_);
  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("Edit1"));
  BuildEditMenu(edit);
  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("Options1"));
  BuildOptionsMenu(options);
  QMenu* view = bar->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("View1"));
  BuildViewMenu(view);
  BuildOtherMenus();
}

void TMainForm::BuildFileMenu(QMenu* menu) {
  AddItem(menu, QStringLiteral("New1"), QStringLiteral("&New"), [this] {
    NewClick();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
  AddItem(menu, QStringLiteral("Open1"), QStringLiteral("&Open"), [this] {
    OpenClick();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  AddItem(menu, QStringLiteral("Close1"), QStringLiteral("&Close"), [this] { CloseClick(); });
  AddItem(menu, QStringLiteral("Delete1"), QStringLiteral("&Delete"), [this] { DeleteClick(); });
  menu->addSeparator();
  // Recent Files is kept as recentMenu_ for refilling. Its menu action is also stored under
  // RecentFiles1, so it can be enabled by name like an item.
  recentMenu_ = menu->addMenu(QStringLiteral("Recent &Files..."));
  recentMenu_->setObjectName(QStringLiteral("RecentFiles1"));
  actions_[QStringLiteral("RecentFiles1")] = recentMenu_->menuAction();
  AddPending(menu, QStringLiteral("SearchforPlanFiles1"), QStringLiteral("Search for Plan Files"));
  menu->addSeparator();
  AddItem(menu, QStringLiteral("Save1"), QStringLiteral("&Save"), [this] {
    SaveClick();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  AddItem(menu, QStringLiteral("SaveAs1"), QStringLiteral("Save &As"), [this] { SaveAsClick(); });
  AddPending(menu, QStringLiteral("MakeBackup1"), QStringLiteral("Make a &Backup of Current Plan"));
  menu->addSeparator();
  QMenu* exportMenu = menu->addMenu(QStringLiteral("&Export"));
  exportMenu->setObjectName(QStringLiteral("Export1"));
  // Submenus store their menu action in actions_, so enabling by name reaches the whole submenu.
  actions_[QStringLiteral("Export1")] = exportMenu->menuAction();
  AddItem(exportMenu, QStringLiteral("SavetoDXFFile1"), QStringLiteral("Export to D&XF File"),
          [this] { SavetoDXFFile1Click(); });
  AddItem(exportMenu, QStringLiteral("SavetoEMFFile1"), QStringLiteral("Export to &EMF File"),
          [this] { SavetoEMFFile1Click(); });
  AddItem(exportMenu, QStringLiteral("SavetoSVGFile1"), QStringLiteral("Export to &SVG File"),
          [this] { SavetoSVGFile1Click(); });
  AddPending(exportMenu, QStringLiteral("ExportBMP1"), QStringLiteral("BMP Bitmap"));
  AddPending(exportMenu, QStringLiteral("ExportGIF1"), QStringLiteral("GIF Image"));
  AddPending(exportMenu, QStringLiteral("ExportJPG1"), QStringLiteral("JPG Image"));
  // Import is pending and also hidden, so it takes no space in the menu.
  QAction* import = AddPending(menu, QStringLiteral("Import1"), QStringLiteral("&Import"));
  import->setVisible(false);
  menu->addSeparator();
  AddItem(menu, QStringLiteral("PrintCurrentPlan1"), QStringLiteral("&Print Current Plan"),
          [this] { PrintCMDClick(); });
  AddItem(menu, QStringLiteral("PrintSelection1"), QStringLiteral("Print Current Se&lection"),
          [this] { PrintSelection1Click(); });
  AddItem(menu, QStringLiteral("PrintSnapshotofThisScreen1"), QStringLiteral("Print Snapshot"),
          [this] { PrintSnapshotofThisScreen1Click(); });
  AddItem(menu, QStringLiteral("PrinterSetup1"), QStringLiteral("P&rinter Setup"),
          [this] { PrinterSetup1Click(); });
  // Print Plan Record Info has a handler but is hidden from the menu.
  AddItem(menu, QStringLiteral("PrintRecInfo1"), QStringLiteral("Print Plan Record Info"), [this] {
    PrintRecInfoClick();
  })->setVisible(false);
  menu->addSeparator();
  AddItem(menu, QStringLiteral("SaveSelectedtoClipFile1"), QStringLiteral("Save Selected to &Clip File"),
          [this] { SaveSelectedtoClipFile1Click(); });
  AddItem(menu, QStringLiteral("LoadClipFile1"), QStringLiteral("&Load Clip File"),
          [this] { LoadClipFile1Click(); });
  AddItem(menu, QStringLiteral("DeleteClipFile1"), QStringLiteral("Delete Clip File"),
          [this] { DeleteClipFile1Click(); });
  menu->addSeparator();
  // close() sends the window's close event, the same path as closing the window directly.
  AddItem(menu, QStringLiteral("Exit1"), QStringLiteral("E&xit"), [this] { close(); });
  connect(menu, &QMenu::aboutToShow, this, &TMainForm::EnableFileMenu);
  // This fills recentMenu_, which was created above, so it must come after that line.
  RebuildRecentMenu();
}

void TMainForm::BuildEditMenu(QMenu* menu) {
  AddItem(menu, QStringLiteral("Undo1"), QStringLiteral("&Undo"), [this] {
    UndoClick();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
  AddItem(menu, QStringLiteral("Redo1"), QStringLiteral("&Redo"), [this] {
    RedoClick();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+Y")));
  menu->addSeparator();
  AddItem(menu, QStringLiteral("SelectAll1"), QStringLiteral("Select &All Visible Elements"),
          [this] { SelectAllVisibleClick(); });
  AddItem(menu, QStringLiteral("SelectbyElementType1"), QStringLiteral("Select by Element &Type"),
          [this] { SelectByElementTypeClick(); });
  AddItem(menu, QStringLiteral("UnselectAll1"), QStringLiteral("Unselect A&ll Elements"),
          [this] { UnselectAllClick(true); });
  menu->addSeparator();
  // Not Ctrl+C and Ctrl+V: the plan image gives them to Colour and Flip vertically.
  QAction* cut = AddItem(menu, QStringLiteral("CuttoBuffer1"),
                         QStringLiteral("Cu&t   selected group  to Buffer"), [this] { CutCMDClick(); });
  // Two shortcuts lead to Cut: Ctrl+X and Shift+Del.
  cut->setShortcuts({QKeySequence(QStringLiteral("Ctrl+X")), QKeySequence(QStringLiteral("Shift+Del"))});
  // Copy and Paste use the Ctrl+Ins and Shift+Ins keys instead of Ctrl+C and Ctrl+V.
  AddItem(menu, QStringLiteral("CopytoBuffer1"), QStringLiteral("&Copy   selected group  to Buffer"), [this] {
    CopyToBufferCMDClick();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+Ins")));
  AddItem(menu, QStringLiteral("PasteFromBuffer1"), QStringLiteral("&Paste From Buffer"), [this] {
    PasteFromBuffer1Click();
  })->setShortcut(QKeySequence(QStringLiteral("Shift+Ins")));
  AddItem(menu, QStringLiteral("MakeaCopyoftheSelection1"),
          QStringLiteral("&Make a Copy of the  selected group"),
          [this] { MakeaCopyofSelectedElements1Click(); });
  menu->addSeparator();
  AddPending(menu, QStringLiteral("CopyPlantoClipboard1"),
             QStringLiteral("Copy Plan to Clipboard as Bitmap"));
  // PurgeClick(false) deletes hidden drawing elements, and the next item's PurgeClick(true)
  // deletes empty hide elements.
  AddItem(menu, QStringLiteral("DeleteHiddenElements1"), QStringLiteral("Delete &Hidden Drawing Elements"),
          [this] { PurgeClick(false); });
  AddItem(menu, QStringLiteral("DeleteEmptyHideElements1"), QStringLiteral("Delete &Empty Hide Elements"),
          [this] { PurgeClick(true); });
  AddPending(menu, QStringLiteral("EditPlanColors1"), QStringLiteral("Edit Plan Colors"));
  connect(menu, &QMenu::aboutToShow, this, &TMainForm::EnableEditMenu);
}

void TMainForm::BuildOptionsMenu(QMenu* menu) {
  // Black and White and Full Color are two checkable items over one choice. Both call
  // ToggleBlackAndWhite: false for black and white, true for full color.
  QAction* bw = AddItem(menu, QStringLiteral("BlackandWhite1"), QStringLiteral("&Black and White"),
                        [this] { ToggleBlackAndWhite(false); });
  bw->setCheckable(true);
  QAction* full = AddItem(menu, QStringLiteral("FullColor1"), QStringLiteral("&Full Color"),
                          [this] { ToggleBlackAndWhite(true); });
  full->setCheckable(true);
  menu->addSeparator();
  AddItem(menu, QStringLiteral("AdjustRulers1"), QStringLiteral("Adjust Rulers' Zero Position"),
          [this] { AdjustRulersClick(); });
  menu->addSeparator();
  // USA and Metric are paired the same way: SwitchModeClick(false) for USA and true for metric.
  QAction* usa = AddItem(menu, QStringLiteral("USADrawingMode1"), QStringLiteral("&USA Drawing Mode"),
                         [this] { SwitchModeClick(false); });
  usa->setCheckable(true);
  QAction* metric = AddItem(menu, QStringLiteral("MetricDrawingMode1"),
                            QStringLiteral("&Metric Drawing Mode"), [this] { SwitchModeClick(true); });
  metric->setCheckable(true);
  QAction* convert = AddItem(menu, QStringLiteral("ConvertDims1"),
                             QStringLiteral("&Convert Dimensions between Metric and USA"),
                             [this] { ConvertDimensionsClick(); });
  convert->setCheckable(true);
  convert->setShortcut(QKeySequence(Qt::Key_F9));
  // F7 cycles the dimension styles; it has a key but no menu item.
  auto* dimensionStyles = new QAction(this);
  dimensionStyles->setObjectName(QStringLiteral("CycleDimensionStyles"));
  dimensionStyles->setShortcut(QKeySequence(Qt::Key_F7));
  addAction(dimensionStyles);
  actions_[dimensionStyles->objectName()] = dimensionStyles;
  connect(dimensionStyles, &QAction::triggered, this, [this] { CycleDimensionStylesClick(); });
  menu->addSeparator();
  // Both navigation items call NavigateClick: false for the zoom box, true for dragging the
  // viewport.
  AddItem(menu, QStringLiteral("NavigatewithZoombox1"), QStringLiteral("Navigate with Zoombox"), [this] {
    NavigateClick(false);
  })->setCheckable(true);
  AddItem(menu, QStringLiteral("NavigatebyDragging1"), QStringLiteral("Navigate by Dragging Viewport"),
          [this] { NavigateClick(true); })
      ->setCheckable(true);
  menu->addSeparator();
  AddPending(menu, QStringLiteral("ShowTipsonStartup1"), QStringLiteral("Show Tips on Startup"));
  AddPending(menu, QStringLiteral("ShowTipsNow1"), QStringLiteral("Show Tips Now"));
  connect(menu, &QMenu::aboutToShow, this, &TMainForm::EnableOptionsMenu);
}

void TMainForm::BuildViewMenu(QMenu* menu) {
  // Each bar toggle shares one handler, ToggleView, which is told by the item's name which bar to
  // switch.
  for (const auto& [name, caption] : std::initializer_list<std::pair<QString, QString>>{
           {QStringLiteral("TopToolBar1"), QStringLiteral("&Top Tool Bar")},
           {QStringLiteral("PromptBar1"), QStringLiteral("&Prompt Bar")},
           {QStringLiteral("Rulers1"), QStringLiteral("&Rulers")},
           {QStringLiteral("StatusBar1"), QStringLiteral("&Status Bar")},
           {QStringLiteral("LineStyleBar1"), QStringLiteral("&Line Style Bar")}}) {
    // name refers to an element of a temporary list that ends with the loop, so n = name copies it
    // into the lambda.
    AddItem(menu, name, caption, [this, n = name] { ToggleView(n); })->setCheckable(true);
  }
  menu->addSeparator();
  QAction* cross = AddItem(menu, QStringLiteral("CrossHairs1"), QStringLiteral("CrossHairs"),
                           [this] { CrossHairsClick(); });
  cross->setCheckable(true);
  cross->setShortcut(QKeySequence(Qt::Key_F5));
  AddItem(menu, QStringLiteral("RulerHairs1"), QStringLiteral("Ruler Hairs"), [this] {
    RulerHairsClick();
  })->setCheckable(true);
  menu->addSeparator();
  // FitPlanClick(false) fits the plan to the viewing area, and Tools' Make Drawing Fit Screen
  // calls it the same way. FitPlanClick(true) fits the entire drawing area.
  AddItem(menu, QStringLiteral("AdjustDrawingSizetoViewingArea1"),
          QStringLiteral("&Fit PLan to Viewing Area"), [this] { FitPlanClick(false); });
  AddItem(menu, QStringLiteral("AdjustDrawingAreatoEntirePlan1"),
          QStringLiteral("Fit Plan to &Entire Drawing Area"), [this] { FitPlanClick(true); });
  // The increase and decrease items share StepDrawingAreaClick, with a step of +1 or -1.
  AddItem(menu, QStringLiteral("IncreaseDrawingArea1"), QStringLiteral("Increase Drawing Area"),
          [this] { StepDrawingAreaClick(+1); });
  AddItem(menu, QStringLiteral("DecreaseDrawingArea1"), QStringLiteral("Decrease Drawing Area"),
          [this] { StepDrawingAreaClick(-1); });
  AddItem(menu, QStringLiteral("DrawingAreaSelection1"), QStringLiteral("Drawing Area Selection Screen"),
          [this] { PlanSizeClick(); });
  AddItem(menu, QStringLiteral("MovePlan1"), QStringLiteral("&Move Plan"), [this] { MovePlanClick(); });
  AddItem(menu, QStringLiteral("MovetoUpperLeft1"), QStringLiteral("Mo&ve Plan to upper left"),
          [this] { MoveToUpperLeftClick(); });
  // The Snap Grid submenu is filled by BuildSnapMenu and stored under SnapGrid1, like the other
  // submenus.
  QMenu* snap = menu->addMenu(QStringLiteral("Snap &Grid"));
  snap->setObjectName(QStringLiteral("SnapGrid1"));
  actions_[QStringLiteral("SnapGrid1")] = snap->menuAction();
  BuildSnapMenu(snap);
  menu->addSeparator();
  for (const auto& [name, caption] : std::initializer_list<std::pair<QString, QString>>{
           {QStringLiteral("HideText1"), QStringLiteral("Hide &Text")},
           {QStringLiteral("HideDimensions1"), QStringLiteral("Hide &Dimensions")},
           {QStringLiteral("HidePictures1"), QStringLiteral("&Hide Pictures")}}) {
    // Hide Text, Hide Dimensions and Hide Pictures also go through ToggleView by name, as the bar
    // items do.
    AddItem(menu, name, caption, [this, n = name] { ToggleView(n); })->setCheckable(true);
  }
  menu->addSeparator();
  AddItem(menu, QStringLiteral("Redraw1"), QStringLiteral("Re&draw"), [this] { RedrawClick(); });
  connect(menu, &QMenu::aboutToShow, this, &TMainForm::EnableViewMenu);
}

void TMainForm::BuildToolsMenu(QMenu* menu) {
  AddItem(menu, QStringLiteral("MagnifyArea1"), QStringLiteral("&Magnify Area"),
          [this] { MagnifyAreaClick(); });
  AddItem(menu, QStringLiteral("MakeDrawingFit1"), QStringLiteral("Make Drawing &Fit Screen"),
          [this] { FitPlanClick(false); });
  menu->addSeparator();
  AddItem(menu, QStringLiteral("CalculateArea1"), QStringLiteral("Calculate &Area"),
          [this] { CalculateArea1Click(); });
  AddItem(menu, QStringLiteral("CalculateLinearDistances1"), QStringLiteral("Calculate &Linear Distances"),
          [this] { CalculateLinearDistances1Click(); });
  AddItem(menu, QStringLiteral("ViewAlter1"), QStringLiteral("&View / Alter"), [this] { ViewPurge1Click(); });
  AddPending(menu, QStringLiteral("ViewUsageLog1"), QStringLiteral("View Usage Log"));
  QMenu* stack = menu->addMenu(QStringLiteral("&Stack"));
  stack->setObjectName(QStringLiteral("Stack1"));
  // Each row holds an object name, a caption, a shortcut and a stack order, and one loop makes the
  // four Stack items from them.
  const std::tuple<const char*, const char*, const char*, TMainForm::TStackOrder> stackItems[] = {
      {"BringtoFront1", "Bring Selected to &Front", "Ctrl+F", TMainForm::TStackOrder::ToFront},
      {"SendtoBack1", "Send Selected to &Back", "Ctrl+B", TMainForm::TStackOrder::ToBack},
      {"BringForward1", "Bring  Selected Forward", "Ctrl+Shift+F", TMainForm::TStackOrder::Forward},
      {"SendSelectedBack1", "Send Selected Backward", "Ctrl+Shift+B", TMainForm::TStackOrder::Backward}};
  for (const auto& [name, caption, keys, order] : stackItems) {
    // order is copied into o, so each item's lambda keeps its own stack order.
    AddItem(stack, QString::fromLatin1(name), QString::fromLatin1(caption), [this, o = order] {
      StackClick(o);
    })->setShortcut(QKeySequence(QString::fromLatin1(keys)));
  }
  AddPending(menu, QStringLiteral("ManageBackups1"), QStringLiteral("Manage Backed Up Plans"));
  menu->addSeparator();
  AddItem(menu, QStringLiteral("Calendar1"), QStringLiteral("Calendar"), [this] { CalendarClick(); });
  AddItem(menu, QStringLiteral("Calculator1"), QStringLiteral("Calculator"), [this] {
    // The calculator check runs once, when the menu is built. If no desktop calculator is found
    // then, the item stays hidden.
    CalculatorClick();
  })->setVisible(!FindDesktopCalculator().isEmpty());
  connect(menu, &QMenu::aboutToShow, this, &TMainForm::EnableToolsMenu);
}

void TMainForm::BuildOtherMenus() {
  QMenuBar* bar = menuBar();
  // Preferences is an item of the menu bar itself: a click (or Alt+P) opens the dialog at once.
  QAction* prefs = bar->addAction(QStringLiteral("&Preferences"));
  prefs->setObjectName(QStringLiteral("Preferences1"));
  actions_[QStringLiteral("Preferences1")] = prefs;
  connect(prefs, &QAction::triggered, this, [this] { PreferencesClick(); });
  QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
  tools->setObjectName(QStringLiteral("Tools1"));
  BuildToolsMenu(tools);
  QMenu* autoDraw = bar->addMenu(QStringLiteral("&Auto Draw"));
  autoDraw->setObjectName(QStringLiteral("AutoDraw1"));
  AddPending(autoDraw, QStringLiteral("DrawFromCursor1"), QStringLiteral("Draw from Cursor"));
  AddItem(autoDraw, QStringLiteral("PlotbyMetesBounds1"),
          QStringLiteral("&Plot by Metes && Bounds From Cursor Position"),
          [this] { PlotbyMetesBounds1Click(); });
  AddPending(autoDraw, QStringLiteral("ContiguousLines1"), QStringLiteral("Contiguous Lines"));
  AddPending(autoDraw, QStringLiteral("AutoDimensions1"), QStringLiteral("Dimensions"));
  AddItem(autoDraw, QStringLiteral("AutoBezier1"), QStringLiteral("Contiguous &Bezier Curves"),
          [this] { ContiguousBeziersClick(); });
  AddPending(autoDraw, QStringLiteral("RectangularWalledArea1"), QStringLiteral("Rectangular Walled Area"));
  AddItem(autoDraw, QStringLiteral("DimBetweenWalls1"),
          QStringLiteral("&Draw a Dimension between two parallel Walls"), [this] { DimBetweenWallsClick(); });
  AddPending(autoDraw, QStringLiteral("Stairs1"), QStringLiteral("Stairs"));
  QMenu* layers = bar->addMenu(QStringLiteral("&Layers"));
  layers->setObjectName(QStringLiteral("ShowLayerMenu1"));
  // BuildLayersMenu also hides this menu from the bar when layers are not in use.
  BuildLayersMenu(layers);
  QMenu* pictures = bar->addMenu(QStringLiteral("P&ictures"));
  pictures->setObjectName(QStringLiteral("Pictures1"));
  AddPending(pictures, QStringLiteral("InsertPicture1"), QStringLiteral("Insert a Picture"));
  // windowMenu_ is set here, before RebuildWindowMenu fills it at the end of this method.
  windowMenu_ = bar->addMenu(QStringLiteral("&Window"));
  windowMenu_->setObjectName(QStringLiteral("Window1"));
  QMenu* guide = bar->addMenu(QStringLiteral("Tool &Guide"));
  guide->setObjectName(QStringLiteral("ToolGuide1"));
  actions_[QStringLiteral("ToolGuide1")] = guide->menuAction();
  // Tool Guide is shown only if html.gde exists in the data root when the menus are built. No
  // items are added to it here.
  guide->menuAction()->setVisible(std::filesystem::exists(state_->folders.dataRoot / "html.gde"));
  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  QAction* contents = AddItem(help, QStringLiteral("Contents1"), QStringLiteral("&Contents"),
                              [this] { ShowHelp(QStringLiteral("index")); });
  contents->setShortcut(QKeySequence(Qt::Key_F1));
  // The Where Are my Files? submenu itself is not stored in actions_; only its two items are.
  QMenu* where = help->addMenu(QStringLiteral("Where Are my Files?"));
  AddItem(where, QStringLiteral("PlanFileLocation1"), QStringLiteral("Plan File Location"),
          [this] { PlanFileLocationClick(); });
  AddItem(where, QStringLiteral("ConfigFileLocations1"), QStringLiteral("Configuration File Locations"),
          [this] { ConfigFileLocationsClick(); });
  AddItem(help, QStringLiteral("About1"), QStringLiteral("&About Plandera"), [this] { AboutClick(); });
  QMenu* updates = bar->addMenu(QStringLiteral("&Updates"));
  updates->setObjectName(QStringLiteral("Updates1"));
  AddPending(updates, QStringLiteral("CheckforUpdates1"), QStringLiteral("Check for Updates"));
  // The Window menu is filled last, once windowMenu_ exists.
  RebuildWindowMenu();
}

void TMainForm::RebuildWindowMenu() {
  // The method returns early while windowMenu_ is null, that is, until BuildOtherMenus has made
  // the Window menu.
  if (windowMenu_ == nullptr) {
    return;
  }
  // Old entries leave the menu at once but are deleted later. New entries are then appended in the
  // order commands_.WindowMenu() gives.
  ClearMenuLater(windowMenu_);
  for (const WindowMenuItem& item : commands_.WindowMenu()) {
    QAction* entry = windowMenu_->addAction(QString::fromStdString(item.caption));
    entry->setCheckable(true);
    entry->setChecked(item.checked);
    // Each entry captures its command index by value and calls commands_.SwitchTo with it. Its
    // check state comes from item.checked when the menu is rebuilt.
    connect(entry, &QAction::triggered, this, [this, index = item.index] { commands_.SwitchTo(index); });
  }
}

}  // namespace plandera
