#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "app/mainwindow/AppState.h"
#include "core/figures/ExpandFigures.h"
#include "core/plans/OpenPlanCommands.h"
#include "core/plans/PlanWindow.h"
#include "core/tools/ToolSeams.h"
#include "core/view/DrawingArea.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QToolBar;

namespace plandera {

class AlterationBar;
class DesktopIntegration;
class DrawingAreaPanel;
class LineSamplePanel;
class LineStyleBar;
class ModePanel;
class SnapPanel;
class SpeedPanel;
class WarningPanel;
class ImageScrollBox;
class LayerMenuHost;
class PosixCommandRunner;
class TLayerForm;
class TMsgForm;
class TPlotMetesBoundsForm;
class TViewAlterForm;
struct TFillDisplaySetup;
struct TScalablePatternsSetup;
enum class AlterResult;
class PlanImageWidget;
class RulerWidget;
class ScrollNavPanel;
class ViewNavigation;
class ZoomBoxPanel;
enum class AlterResult;

// The program's main window: the menus, tool bars, status bar, rulers and the plan image around
// the program's state (AppState). It is the window the plan commands and the tool engine talk to
// (PlanWindow, TToolHost); the menu handlers live in separate files by menu.
class TMainForm : public QMainWindow, public PlanWindow, public TToolHost {
  Q_OBJECT

 public:
  // The prompter shows every message; the folders are worked out before the window exists.
  TMainForm(Prompter& prompter, AppFolders folders, QWidget* parent = nullptr);
  ~TMainForm() override;

  AppState& state() { return *state_; }
  OpenPlanCommands& planCommands() { return commands_; }
  PlanImageWidget* planImage() const { return image_; }
  TLayerForm* layerForm() const { return layerForm_; }
  // A menu item by its control name ("NewCMD", "Hist0", "PrintRecInfo1"…), or nullptr.
  QAction* action(const QString& name) const;
  // The names of the items whose commands are not built yet (always disabled).
  QStringList pendingItems() const;
  QString promptText() const;
  QString countText() const;
  // Opens a written document (the record dump) in the desktop's viewer; replaceable by tests.
  std::function<bool(const QString& path)> openDocument;
  // The colour selection of the drawing-colour button (-1: nothing chosen); replaceable by tests.
  std::function<int()> chooseColour;
  // Pre-drawn figures: the libraries loaded once ("Loading Figures..."; false when none could be
  // loaded), and what expanding figures works on (the selection released through the window).
  // The figure dialog of the figure tool is replaceable by tests (true: a figure was picked).
  bool LoadFiguresIfNeeded();
  TFigureExpansion FigureExpansion();
  std::function<bool(TFigMenuForm& form)> runFigureDialog;

  // Start-up loading: the plan named on the command line (the file arguments joined, when
  // they contain ".PLN"), else the "Load on Startup" choice (the start-up dialog when 3).
  // Answers false when the start-up dialog was closed without a choice (the program ends).
  bool RunStartupLoading(const QString& planArgument);

  // The commands of the menus and buttons.
  void NewClick();
  void OpenClick();
  void OpenPath(const std::string& path);
  void SaveClick();
  void SaveAsClick();
  void CloseClick();
  void DeleteClick();
  void HistClick(int index);
  void PrintRecInfoClick();
  // File → Export: the plan as a DXF drawing, an EMF metafile or an SVG picture.
  void SavetoDXFFile1Click();
  void SavetoEMFFile1Click();
  void SavetoSVGFile1Click();
  // Printing: "&Print Current Plan" (PrintCMD), "Print Current Selection", "Printer Set&up",
  // "Print Snapshot".
  void PrintCMDClick();
  void PrintSelection1Click();
  void PrinterSetup1Click();
  void PrintSnapshotofThisScreen1Click();
  // The print dialog for the whole plan (no selection) or the selection, opened again each time
  // it asks to switch the printer manager.
  void RunPrintDialog(const TSelectedNumList* selection);
  void UndoClick();
  void RedoClick();
  // The copy buffer and clip files.
  void CutCMDClick();
  void CopyToBufferCMDClick();
  void MakeaCopyofSelectedElements1Click();
  void PasteFromBuffer1Click();
  void SaveSelectedtoClipFile1Click();
  void LoadClipFile1Click();
  void DeleteClipFile1Click();
  // A button of the alteration bar by its name: AlterTagClick with the button's tag.
  void AlterButtonsClick(const QString& name);
  // The alterations of the selection by the alteration bar's tags (menus pass fromMenu: rotate,
  // colour and line style then let go of the selection), stacking, "Set Drawing Color to the
  // Line Color of This Element" and "&View / Alter" (AlterCommands.cpp, ViewAlterCommands.cpp).
  static constexpr int kTagDelete = 200;
  static constexpr int kTagUndoAlterations = 201;
  static constexpr int kTagRelease = 202;
  static constexpr int kTagRotate = 203;
  static constexpr int kTagMove = 204;
  static constexpr int kTagFlipHorizontally = 205;
  static constexpr int kTagFlipVertically = 206;
  static constexpr int kTagResize = 207;
  static constexpr int kTagColour = 208;
  static constexpr int kTagLineStyle = 209;
  static constexpr int kTagSpecial = 210;
  static constexpr int kTagProperties = 211;
  static constexpr int kTagMakeCopy = 1000;
  enum class TStackOrder { ToFront, ToBack, Forward, Backward };
  void AlterTagClick(int tag, bool fromMenu);
  void StackClick(TStackOrder order);
  void SetDrawingColorToElementClick();
  void ViewPurge1Click();
  bool viewAlterShown() const;
  TViewAlterForm* viewAlterForm() const { return viewAlter_; }
  // Move and Resize of the selection (tools 18 or 37, and 19); a move after a paste releases the
  // selection when it ends.
  void MoveSelectionClick();
  void MovePlanClick();
  void ResizeSelectionClick();
  void StartMoveOfSelection(bool releaseAfterMove);
  void RedrawClick();
  void ShowHiddenFileItems();
  void ToggleBlackAndWhite(bool fullColorItem);
  void AdvanceLineStyle();
  void SetLineStyle(int style);
  void ChooseDrawingColor();
  void SwitchModeClick(bool metric);

  // The view commands.
  void StepDrawingAreaClick(int step);  // IncPlnSizeCMDClick (+1) / DecPlnSizeCMDClick (-1)
  void PlanSizeClick();                 // the drawing-area dialog
  void FitPlanClick(bool entirePlan);   // fit to the viewing area / the entire drawing area
  void MoveToUpperLeftClick();
  void AdjustRulersClick();
  void MagnifyAreaClick();
  void NormalViewClick();
  void ConvertDimensionsClick();  // F9
  void CycleDimensionStylesClick();  // F7
  void NavigateClick(bool viewport);
  void CrossHairsClick();  // F5
  void RulerHairsClick();
  void PreferencesClick();
  // The snap grid: "Snap &On" (F8, and a click on lblSnapOn), "Grid &Visible" (Ctrl+F8), the
  // settings dialog (its result: accepted or not; the dialog is replaceable by tests) and
  // "Mark Element Points".
  void SnapOn1Click();
  void GridVisibleIndependentofSnapOnOff1Click();
  void SnapSettingsAdjustment1Click();
  std::function<bool(SnapGridSettings& grid)> runSnapSettings;
  void MarkElementPoints1Click();
  // "." with the pointer at a bitmap pixel: the pointer goes onto the element point chosen for it.
  std::optional<PixelPoint> SnapToElementPointClick(PixelPoint pointer);
  QString snapText() const;
  QString snapDistanceText() const;
  // The selection's commands: the properties dialog of the one selected element; Copy Active
  // Layer (true) or All Visible Layers (false) to New Plan.
  void PropertiesClick();
  void CopyLayersToNewPlanClick(bool activeLayerOnly);
  // popupSelected at a bitmap pixel of the plan image (remembered), and its items.
  void ShowSelectionMenu(QPoint at);
  void FillSelectionMenu(QMenu& menu);
  // "Select &All Visible Elements", "Select by Element &Type", "Select All Elements in Active
  // Layer"; "Unselect A&ll Elements" and "&Unselect" (hideBar) or the image menu's un-select;
  // "Search For Another Element at This Location"; the alteration bar's un-select (EndSelection).
  void SelectAllVisibleClick();
  void SelectByElementTypeClick();
  void SelectAllInActiveLayerClick();
  void UnselectAllClick(bool hideBar);
  void SearchForAnotherClick();
  void EndSelectionClick();
  // "Change Wall Settings": the global wall settings dialog.
  void WallAlterClick();
  // Commands on the selection, for the selection menu: Change Wall Specs, and Convert This
  // Line to a Wall (rectangle false) or This Rectangle to a Rectangle of Walls (true).
  bool ChangeWallSpecsClick();  // whether the walls changed
  void ConvertToWallsClick(bool rectangle);
  // "&Draw a Dimension between two parallel Walls": the checks, the floating window, tool 38.
  void DimBetweenWallsClick();
  // CancelTool closes the floating instruction window.
  void CloseMessageWindow();
  // The measuring commands: "Calculate &Area", "Calculate &Linear Distances" and
  // "&Plot by Metes && Bounds From Cursor Position".
  void CalculateArea1Click();
  void CalculateLinearDistances1Click();
  void PlotbyMetesBounds1Click();
  // The metes-and-bounds dialog, opened by the click of tool 39 at a bitmap pixel; replaceable
  // by tests (the dialog is modal).
  std::function<void(TPlotMetesBoundsForm&)> runMetesDialog;
  // "Contiguous &Bezier Curves": the Bezier tool that offers to go on from each curve's end.
  void ContiguousBeziersClick();
  void StepCursorSpeed(int step);  // IncSpeedCMDClick (+1) / DecSpeedCMDClick (-1)
  // The first run associates plan files with the program, unless the program's installation gave
  // the desktop its entry and the plan-file type already; a failure is ignored.
  void AssociatePlanFilesQuietly();
  // Opens the help page of a topic ("Htmlpgs/<topic>.html", the user's or the shipped one) when it exists.
  void ShowHelp(const QString& topic);
  // Delete Hidden Drawing Elements (false) / Delete Empty Hide Elements (true).
  void PurgeClick(bool emptyHideElements);
  void AboutClick();
  void CalendarClick();
  void CalculatorClick();
  void PlanFileLocationClick();
  void ConfigFileLocationsClick();

  // PlanWindow.
  std::optional<int> ChooseDrawingArea(bool onlyPlanIsEmpty) override;
  SwitchPlnChoice AskAlreadyLoaded(const std::string& path) override;
  bool SaveAs(TRecs& plan) override;
  std::optional<uint8_t> LoadPlanFile(TRecs& plan, const std::string& path) override;
  void EndToolInProgress() override;
  void ShowCurrentPlan() override;
  void ShowEmptyState() override;
  void RebuildWindowMenu() override;
  void ShowPrompt(const std::string& text) override;
  void ElementUndone() override;
  void ElementRedone() override;

  // TToolHost.
  void ElementAdded() override;
  void PlanRedrawn() override;
  void MagnifyAreaChosen(PixelPoint first, PixelPoint second) override;
  void EraseCrossHairs(PixelPoint p) override;
  void DrawCrossHairs(PixelPoint p) override;
  void PointerMoved(PixelPoint p) override;
  void ToolCancelled() override;
  void ShowInstructions(const std::string& caption, const std::string& text) override;
  int HitTest(PixelPoint p) override;
  void SelectOnly(int index) override;
  bool HasSelection() override;
  void UnselectAll() override;
  std::optional<int> RunToolDialog(TToolButton button) override;
  void SelectAndStartMoving(int index) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildLayout();
  void BuildMenus();
  void BuildFileMenu(QMenu* menu);
  void BuildEditMenu(QMenu* menu);
  void BuildOptionsMenu(QMenu* menu);
  void BuildViewMenu(QMenu* menu);
  void BuildToolsMenu(QMenu* menu);
  void BuildSnapMenu(QMenu* menu);
  // The grid behind the renderer's hook, the engine's snap hook, the status-bar clicks.
  void InstallSnapGrid();
  // Labels and menu checks after any change of the snap settings, the mode or the zoom.
  void RefreshSnap();
  // The square on the element point "." would choose, when marking is on.
  void FollowElementPoint();
  void BuildOtherMenus();
  void BuildToolBars();
  void BuildStatusBar();
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> handler = {});
  QAction* AddPending(QMenu* menu, const QString& name, const QString& caption);
  void EnableFileMenu();
  void EnableEditMenu();
  void EnableViewMenu();
  void EnableOptionsMenu();
  void EnableToolsMenu();
  void EnableCommands();
  void EnableItem(const QString& name, bool enabled);
  void SetUpCopyBuffer();
  void EnableBufferItems();
  // After the selection changed: the alteration bar, the highlight, the counts and captions.
  void ShowSelection();
  // The selector's seams into the window: the hourglass and the alteration bar.
  void ConnectSelector();
  void ShowAlterationBar(const TAlterationBarSetup& setup);
  // The move and resize tools with the window's seams; the flash of a refused alteration.
  void ConnectAlterTools();
  bool AlterationDone(AlterResult result);
  void AfterAlterToolChange();
  void BuildLayersMenu(QMenu* menu);
  void EnableLayersMenu();
  void ShowLayerDialog(bool shown);
  void RefreshLayerDialog();
  void PlaceLayerDialogFirstTime();
  // Whether a path is the data folder's sample plan "Startup.Pln".
  bool IsSamplePlan(const std::string& path) const;
  DesktopIntegration& Desktop();
  void RebuildRecentMenu();
  static void ClearMenuLater(QMenu* menu);
  void AddRecent(const std::string& path);
  void ToggleView(const QString& name);
  void ApplyViewSettings();
  void SaveSettingsGroup(SettingsGroup group);

  // The text dialog of the Text tool: the tool to select, or nothing when it was cancelled.
  std::optional<int> RunTextDialog();
  // The fill-pattern dialog of the filled-polygon tool: the tool, or nothing when closed without a choice.
  std::optional<int> RunFillDialog();
  // The patterns dialog of the pattern tools: the tool (rectangle or polygon), or nothing when cancelled.
  std::optional<int> RunPatternsDialog();
  // What the fill and patterns dialogs share wherever they open (tool or special change): the
  // drawing colour, the outline tick, the colour chooser and the framing settings.
  TFillDisplaySetup FillDialogSetup();
  TScalablePatternsSetup PatternsDialogSetup();
  // The figure dialog of the figure tool: tool 14, or nothing when it was closed.
  std::optional<int> RunFiguresDialog();
  void InstallFigureTool();
  // The global wall settings dialog, on its framing page when asked.
  void RunGlobalWallSettings(bool framingPage, QWidget* parent);

  // The steps of the alterations (AlterCommands.cpp, ViewAlterCommands.cpp).
  void FlashNothingSelected(int tag);
  // The keys of the alterations (Delete; with Ctrl: Delete, P, M, S, G, R, Z, H, V, C, F, I, T, W)
  // and the characters E, M and V (AlterationKeys.cpp).
  bool AlterationKey(const QKeyEvent& event);
  bool SelectionCharacterKey(const QKeyEvent& event);
  // Whether a key that is also a menu shortcut goes to the alteration keys instead.
  bool AlterationKeyBeatsMenu(const QKeyEvent& event) const;
  void UnselectOrSelectTool(const char* toolAction);
  void TriggerIfEnabled(const char* actionName);
  void UndoAlterationsClick();
  AlterResult DeleteSelectionCMD();
  AlterResult RotateSelectionCMD();
  AlterResult RotatePictureCMD(int index);
  AlterResult FlipSelectionCMD(bool vertical);
  AlterResult ColourSelectionCMD();
  AlterResult LineStyleSelectionCMD();
  AlterResult SpecialSelectionCMD();
  AlterResult ChangeFillCMD();
  AlterResult ChangeScaledPatternCMD();
  AlterResult AlterTextCMD();
  bool ExpandFiguresCMD(bool confirm, bool selectNew);
  void ShowViewAlterElement(int index);
  void CloseViewAlter();
  class ViewAlterKeys;
  TViewAlterForm* viewAlter_ = nullptr;
  int viewAlterCurrent_ = 0;
  bool viewAlterMode_ = false;

  void ShowImageMenu(QPoint at);
  void OpenMetesBoundsDialog(int x, int y);
  void RedrawPlan();
  void RefreshCaption();
  void RefreshCount();
  void RefreshReadouts();
  void RefreshStatus();
  void RefreshLineSample();
  void RefreshAfterZoom();
  void FinishClosing();
  void AfterAreaChange(AreaChange change);
  void ModeSwitched();
  void RefreshMagnifyCaptions();
  void PointerLeftImage();
  QSize ScrollClientSize() const;

  std::unique_ptr<AppState> state_;
  OpenPlanCommands commands_;
  std::map<QString, QAction*> actions_;
  std::set<QString> pending_;
  QPoint selectionMenuAt_;      // where popupSelected last opened
  QPointer<TMsgForm> msgForm_;  // the floating instruction window, while a tool shows it
  QMenu* fileMenu_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  QToolBar* topBar_ = nullptr;
  QWidget* toolBar_ = nullptr;
  QWidget* rulerRow_ = nullptr;
  RulerWidget* topRuler_ = nullptr;
  RulerWidget* leftRuler_ = nullptr;
  ZoomBoxPanel* zoomBox_ = nullptr;
  ScrollNavPanel* scrNav_ = nullptr;
  QWidget* matrix_ = nullptr;  // pnlMatrix with XMatrix and Ymatrix
  ImageScrollBox* scrollBox_ = nullptr;
  PlanImageWidget* image_ = nullptr;
  ViewNavigation* navigation_ = nullptr;
  QLabel* prompt_ = nullptr;
  QWidget* status_ = nullptr;
  std::map<QString, QLabel*> labels_;
  ModePanel* modePanel_ = nullptr;
  DrawingAreaPanel* areaPanel_ = nullptr;
  SnapPanel* snapPanel_ = nullptr;
  LineSamplePanel* linePanel_ = nullptr;
  SpeedPanel* speedPanel_ = nullptr;
  LineStyleBar* lineStyleBar_ = nullptr;
  AlterationBar* alterBar_ = nullptr;
  WarningPanel* warning_ = nullptr;
  bool closingChecked_ = false;
  std::unique_ptr<LayerMenuHost> layerHost_;
  class PurgeWindow;
  TLayerForm* layerForm_ = nullptr;
  bool layerFormPlaced_ = false;  // false until a kept placement was restored or a first place given
  QMenu* menuLayers_ = nullptr;
  std::unique_ptr<PosixCommandRunner> runner_;
  std::unique_ptr<DesktopIntegration> desktop_;
};

}  // namespace plandera
