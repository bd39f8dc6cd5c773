/*
 * Builds and runs the program's main window. The constructor reads the settings and the
 * recent-file list into the shared AppState, lays out the rulers, scroll box, plan image, side
 * panel and status bar, wires their signals and restores the saved placement. The plans, view,
 * units, engine and bitmap all live in AppState; the widgets show that state, and the Refresh
 * methods copy it into labels and panels after each change. RedrawPlan repaints the bitmap through
 * the engine, while RefreshStatus brings the read-outs, caption and command states up to date. The
 * PlanWindow and TToolHost methods are callbacks through which commands and tools report changes,
 * and closeEvent asks about unsaved plans before FinishClosing writes the recent list, settings
 * and placements.
 */
#include "app/MainForm.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QToolBar>
#include <algorithm>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/dialogs/LayerForm.h"
#include "app/mainwindow/LayerMenuHost.h"
#include "app/mainwindow/LeavingQuestions.h"
#include "app/view/PlanImageWidget.h"
#include "app/panels/DrawingAreaPanel.h"
#include "app/panels/LineSamplePanel.h"
#include "app/panels/LineStyleBar.h"
#include "app/panels/ModePanel.h"
#include "app/panels/NamedCursors.h"
#include "app/panels/SnapPanel.h"
#include "app/panels/SpeedPanel.h"
#include "app/panels/WarningPanel.h"
#include "app/view/ImageScrollBox.h"
#include "app/widgets/ColorButton.h"
#include "app/view/RulerWidget.h"
#include "app/view/ScrollNavPanel.h"
#include "app/view/ViewNavigation.h"
#include "app/view/ZoomBoxPanel.h"
#include "core/editing/SelectionMenus.h"
#include "core/figures/LoadFigures.h"
#include "core/model/Windows1252.h"
#include "core/render/DrawPlan.h"
#include "core/view/CursorStep.h"
#include "core/settings/CommandRunner.h"
#include "core/settings/DesktopIntegration.h"

namespace plandera {

namespace {

constexpr const char* kNoPlanPrompt = "No plan loaded.   Start a new plan or load an existing plan";

// Converts with an explicit length, so a string holding NUL bytes is kept whole rather than cut
// short.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// commands_ takes state_->plans, so state_ has to be declared before commands_ in the class for
// this list to hand over a built object.
TMainForm::TMainForm(Prompter& prompter, AppFolders folders, QWidget* parent)
    : QMainWindow(parent),
      state_(std::make_unique<AppState>(prompter, std::move(folders))),
      commands_(state_->plans, *this, prompter) {
  setObjectName(QStringLiteral("MainForm"));
  AppState& s = *state_;
  // A missing recent-files file counts as a first run; it is tested before Load and before any
  // Save could create the file.
  s.firstRun = !std::filesystem::exists(s.RecentFilesPath());
  s.settingsFile.ClearReadOnly();
  s.settingsFile.ReadAll(s.settings);
  s.ApplySettings();
  // NewViewState runs after ApplySettings, so it sees the units as the settings left them.
  s.view = NewViewState(s.units);
  s.files.SetLastPlanFolder(s.settings.Directories.OpenFile);
  s.files.SetLastSaveFolder(s.settings.Directories.SaveFile);
  SetUpCopyBuffer();
  s.recent.Load(s.RecentFilesPath());
  s.view.Rulers.BaseTop = s.settings.Rulers.TopRuler;
  s.view.Rulers.BaseLeft = s.settings.Rulers.LeftRuler;
  // The ruler zero depends on the base offsets just set and on the units, so it is computed after
  // both.
  RecomputeRulerZero(s.view, s.units);
  s.hairs.SetCrossHairs(s.settings.General.UseCrossHairs);
  s.hairs.UseRulerHairs = s.settings.General.UseRulerHairs;
  if (s.firstRun) {
    // On a first run LastPlanName points at Startup.Pln in the data folder instead of whatever
    // name was saved.
    s.settings.General.LastPlanName = (s.folders.DataFolder() / "Startup.Pln").string();
  }
  // BuildLayout comes first because the later steps act on the widgets it creates, and
  // SetEngineHost below takes image_.
  BuildLayout();
  InstallFigureTool();  // before the tool bar, whose figure button needs the tool
  BuildMenus();
  BuildToolBars();
  BuildStatusBar();
  SetEngineHost(*s.engine, this, image_);
  InstallSnapGrid();
  ConnectSelector();
  ConnectAlterTools();
  image_->SetDrawingCursor(DrawingCursorFor(s.settings.DrawingCursor));
  SelectDefaultTool(*s.engine);
  s.ApplyDrawingPen();
  // Without a primary screen a 1024 x 768 screen is assumed, so the first size is at most 780 x
  // 560; a saved placement, when there is one, replaces that size.
  const QSize screen = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->size()
                                                                   : QSize(1024, 768);
  resize(std::min(screen.width(), 780), std::min(screen.height(), 560));
  // The placement is the base64 text of saveGeometry's bytes, as FinishClosing writes it.
  if (const std::optional<std::string> placement = s.settingsFile.ReadPlacement("MainForm")) {
    restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(*placement)));
  }
  ApplyViewSettings();
  navigation_->SetNavigateWithViewport(s.settings.General.NavigateWithViewport);
  RefreshLineSample();
  // The constructor always ends in the no-plan state.
  ShowEmptyState();
}

TMainForm::~TMainForm() = default;

// Returns nullptr for a name that was never registered, so callers check the result, as
// keyPressEvent does.
QAction* TMainForm::action(const QString& name) const {
  auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

QStringList TMainForm::pendingItems() const { return QStringList(pending_.begin(), pending_.end()); }

QString TMainForm::promptText() const { return prompt_->text(); }

QString TMainForm::countText() const { return modePanel_->countText(); }

// Builds the widget tree once, with every widget parented so Qt deletes it with the window. Labels
// made here and in BuildStatusBar are stored in labels_ by object name, which is how
// RefreshReadouts finds them.
void TMainForm::BuildLayout() {
  AppState& s = *state_;
  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  prompt_ = new QLabel(central);
  prompt_->setObjectName(QStringLiteral("pnlPrompt"));
  prompt_->setStyleSheet(QStringLiteral("QLabel { background: #f0fbff; color: navy; padding: 2px 6px; }"));
  outer->addWidget(prompt_);

  auto* grid = new QWidget(central);
  auto* gridLayout = new QVBoxLayout(grid);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->setSpacing(0);
  rulerRow_ = new QWidget(grid);
  auto* topRow = new QHBoxLayout(rulerRow_);
  topRow->setContentsMargins(0, 0, 0, 0);
  topRuler_ = new RulerWidget(RulerWidget::Side::Top, rulerRow_);
  auto* corner = new QWidget(rulerRow_);
  topRow->addWidget(corner);
  topRow->addWidget(topRuler_, 1);
  gridLayout->addWidget(rulerRow_);
  auto* middle = new QHBoxLayout();
  middle->setSpacing(0);
  leftRuler_ = new RulerWidget(RulerWidget::Side::Left, grid);
  // The empty corner is as wide as the left ruler, so the top ruler starts at the same x as the
  // image.
  corner->setFixedWidth(leftRuler_->sizeHint().width());
  scrollBox_ = new ImageScrollBox(grid);
  image_ = new PlanImageWidget(scrollBox_);
  image_->SetEngine(s.engine.get());
  scrollBox_->SetImageView(image_);
  scrollBox_->SetImage(&s.bitmap);
  warning_ = new WarningPanel(scrollBox_);  // hidden until a long operation shows a warning
  middle->addWidget(leftRuler_);
  middle->addWidget(scrollBox_, 1);
  gridLayout->addLayout(middle, 1);
  lineStyleBar_ = new LineStyleBar(grid);
  gridLayout->addWidget(lineStyleBar_);
  // Focus returns to the window after a style is chosen, so keys such as Space reach keyPressEvent
  // again.
  connect(lineStyleBar_, &LineStyleBar::styleChosen, this, [this](int style) {
    SetLineStyle(style);
    setFocus();
  });

  auto* body = new QHBoxLayout();
  body->setSpacing(0);
  auto* leftPanel = new QWidget(central);
  leftPanel->setObjectName(QStringLiteral("pnlTBParent"));
  leftPanel->setStyleSheet(QStringLiteral("#pnlTBParent { background: #f0fbff; }"));
  auto* leftLayout = new QVBoxLayout(leftPanel);
  leftLayout->setContentsMargins(2, 2, 2, 2);
  toolBar_ = new QWidget(leftPanel);
  toolBar_->setObjectName(QStringLiteral("pnlToolBar"));
  leftLayout->addWidget(toolBar_);
  zoomBox_ = new ZoomBoxPanel(leftPanel);
  leftLayout->addWidget(zoomBox_);
  scrNav_ = new ScrollNavPanel(leftPanel);
  scrNav_->hide();
  leftLayout->addWidget(scrNav_);
  matrix_ = new QWidget(leftPanel);
  matrix_->setObjectName(QStringLiteral("pnlMatrix"));
  auto* matrixRows = new QVBoxLayout(matrix_);
  matrixRows->setContentsMargins(0, 4, 0, 0);
  matrixRows->setSpacing(0);
  // The object names double as keys in labels_; RefreshReadouts uses the same spellings, so a
  // rename here must be made there too.
  for (const auto& [name, hint] : {std::pair{"XMatrix", "Shows dist from left"}, std::pair{"Ymatrix", "Shows dist from top"}}) {
    auto* label = new QLabel(matrix_);
    label->setObjectName(QString::fromLatin1(name));
    label->setToolTip(QString::fromLatin1(hint));
    labels_[label->objectName()] = label;
    matrixRows->addWidget(label);
  }
  matrix_->hide();  // shown by resizeEvent once it fits
  leftLayout->addWidget(matrix_);
  leftLayout->addStretch(1);
  body->addWidget(leftPanel);
  body->addWidget(grid, 1);
  outer->addLayout(body, 1);
  setCentralWidget(central);

  // ViewNavigation is given s.view, s.units and the five view widgets; after each zoom change it
  // reports, the plan is redrawn and the status refreshed.
  navigation_ = new ViewNavigation(s.view, s.units, ViewWidgets{scrollBox_, topRuler_, leftRuler_, zoomBox_, scrNav_},
                                   this);
  connect(navigation_, &ViewNavigation::zoomChanged, this, [this] {
    RedrawPlan();
    RefreshStatus();
  });
  // An engine state change updates the cursor, prompt and whole status, while a plain pointer move
  // updates only the prompt and the read-outs.
  connect(image_, &PlanImageWidget::engineStateChanged, this, [this] {
    image_->RefreshCursor();
    prompt_->setText(image_->prompt());
    RefreshStatus();
  });
  connect(image_, &PlanImageWidget::pointerMoved, this, [this] {
    prompt_->setText(image_->prompt());
    RefreshReadouts();
  });
  connect(image_, &PlanImageWidget::hiddenItemsRequested, this, &TMainForm::ShowHiddenFileItems);
  connect(image_, &PlanImageWidget::pointerLeft, this, &TMainForm::PointerLeftImage);
  // Moving onto the scroll bars counts as leaving the image.
  connect(scrollBox_, &ImageScrollBox::scrollBarsEntered, this, [this] { PointerLeftImage(); });
  connect(topRuler_, &RulerWidget::rightPressed, this, &TMainForm::AdjustRulersClick);
  connect(leftRuler_, &RulerWidget::rightPressed, this, &TMainForm::AdjustRulersClick);
  navigation_->SetHairs(&s.hairs);
  connect(image_, &PlanImageWidget::imageMenuRequested, this, [this](QPoint at) { ShowImageMenu(at); });
  connect(image_, &PlanImageWidget::selectionMenuRequested, this, [this](QPoint at) { ShowSelectionMenu(at); });
}

// Widgets are laid out left to right in the order they are added: odometer, mode, length and
// angle, drawing area, snap, line sample, speed. Only the line sample has stretch 1, so it takes
// any spare width.
void TMainForm::BuildStatusBar() {
  AppState& s = *state_;
  statusBar()->setObjectName(QStringLiteral("pnlStatus"));
  // Each read-out is as wide as the longest text it shows, so neighbours never overlap; the
  // odometer and the line read-outs stack their two labels.
  const QFontMetrics metrics(statusBar()->font());
  // Adds eight pixels of slack to the text's advance, so a sample 200 pixels wide gives a label
  // 208 wide.
  auto widthOf = [&metrics](const char* sample) { return metrics.horizontalAdvance(QString::fromLatin1(sample)) + 8; };
  // Both labels in a box get the same fixed width and are registered in labels_ under their own
  // names.
  auto stacked = [&](const QString& name, const QString& top, const QString& bottom, int width) {
    auto* box = new QWidget(statusBar());
    box->setObjectName(name);
    QPalette white = box->palette();
    white.setColor(QPalette::Window, Qt::white);
    box->setPalette(white);
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (const QString& labelName : {top, bottom}) {
      auto* label = new QLabel(box);
      label->setObjectName(labelName);
      label->setFixedWidth(width);
      labels_[labelName] = label;
      rows->addWidget(label);
    }
    statusBar()->addWidget(box);
  };
  // Room for the longest read-out: three-digit feet with sixteenths of an inch.
  stacked(QStringLiteral("pnlOdometer"), QStringLiteral("lblHoriz"), QStringLiteral("lblVert"),
          widthOf(" Horiz: 999' 11 15/16\""));
  modePanel_ = new ModePanel(statusBar());
  // Asks for the other mode: from metric it switches to non-metric, and back again.
  connect(modePanel_, &ModePanel::switchRequested, this, [this] { SwitchModeClick(!state_->units.metric()); });
  statusBar()->addWidget(modePanel_);
  stacked(QStringLiteral("pnlLineStuff"), QStringLiteral("lblLength"), QStringLiteral("lblAngle"),
          widthOf(" Length: 999' 11 15/16\""));
  areaPanel_ = new DrawingAreaPanel(statusBar());
  connect(areaPanel_, &DrawingAreaPanel::decreaseRequested, this, [this] { StepDrawingAreaClick(-1); });
  connect(areaPanel_, &DrawingAreaPanel::increaseRequested, this, [this] { StepDrawingAreaClick(+1); });
  connect(areaPanel_, &DrawingAreaPanel::dialogRequested, this, &TMainForm::PlanSizeClick);
  statusBar()->addWidget(areaPanel_);
  snapPanel_ = new SnapPanel(statusBar());
  statusBar()->addWidget(snapPanel_);
  linePanel_ = new LineSamplePanel(statusBar());
  linePanel_->colourButton()->setFocusPolicy(Qt::NoFocus);  // the Spacebar advances the line style instead
  connect(linePanel_, &LineSamplePanel::styleAdvanceRequested, this, &TMainForm::AdvanceLineStyle);
  connect(linePanel_, &LineSamplePanel::colourRequested, this, &TMainForm::ChooseDrawingColor);
  // A short sample at the start-up width, so the panel is never squeezed under its Color button;
  // it takes the room the status bar has to spare.
  linePanel_->sample()->setMinimumWidth(56);
  statusBar()->addWidget(linePanel_, 1);
  speedPanel_ = new SpeedPanel(statusBar());
  connect(speedPanel_, &SpeedPanel::increaseRequested, this, [this] { StepCursorSpeed(+1); });
  connect(speedPanel_, &SpeedPanel::decreaseRequested, this, [this] { StepCursorSpeed(-1); });
  statusBar()->addWidget(speedPanel_);
  // The colour comes from the saved settings once the panel exists.
  linePanel_->SetDrawingColour(s.settings.Drawing.LineColor);
}

// imagePopup: the whole menu; the selection commands stay disabled until selection exists.
void TMainForm::ShowImageMenu(QPoint at) {
  // The menu is built anew on each call, so every caption and enabled state matches the plan,
  // selection and engine at that moment.
  AppState& s = *state_;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("imagePopup"));
  const MenuCaption undo = commands_.UndoMenuCaption();
  const MenuCaption redo = commands_.RedoMenuCaption();
  menu.addAction(QString::fromStdString(undo.text), this, [this] { UndoClick(); })->setEnabled(undo.enabled);
  menu.addAction(QString::fromStdString(redo.text), this, [this] { RedoClick(); })->setEnabled(redo.enabled);
  menu.addSeparator();
  const bool plan = s.planLoaded();
  QAction* selectAll = menu.addAction(QStringLiteral("Select &All"), this, [this] { SelectAllVisibleClick(); });
  selectAll->setObjectName(QStringLiteral("SelectAll2"));
  selectAll->setEnabled(plan);
  // The selection summary supplies the captions and enabled states of the Alter and Properties
  // entries.
  const TImageMenuSelection selected = ImageMenuSelection(s.plans.Current(), s.selection);
  QAction* unselect = menu.addAction(QStringLiteral("U&nselect All"), this, [this] { UnselectAllClick(false); });
  unselect->setObjectName(QStringLiteral("UnselectAll2"));
  unselect->setEnabled(plan && selected.UnselectEnabled);
  menu.addAction(QStringLiteral("&NormalView"), this, [this] { NormalViewClick(); })
      ->setEnabled(s.view.Magnify.Magnified);
  QMenu* alter = menu.addMenu(Utf8(selected.AlterCaption));
  alter->menuAction()->setObjectName(QStringLiteral("AlterSelectedElements1"));
  // Every alteration goes through the bar's tags, as the menus and the bar do.
  const std::pair<const char*, std::function<void()>> alterItems[] = {
      {"&Delete", [this] { AlterTagClick(kTagDelete, true); }},
      {"&Move", [this] { AlterTagClick(kTagMove, true); }},
      {"&Rotate", [this] { AlterTagClick(kTagRotate, true); }},
      {"Re-&Size", [this] { AlterTagClick(kTagResize, true); }},
      {"Make a &Copy", [this] { MakeaCopyofSelectedElements1Click(); }},
      {"Flip &Horizontally", [this] { AlterTagClick(kTagFlipHorizontally, true); }},
      {"Flip &Vertically", [this] { AlterTagClick(kTagFlipVertically, true); }},
      {"Change &Color", [this] { AlterTagClick(kTagColour, true); }},
      {"Change &Line Style", [this] { AlterTagClick(kTagLineStyle, true); }},
      {"Copy to the Copy &Buffer", [this] { CopyToBufferCMDClick(); }}};
  // Each item is enabled exactly when its handler is set, and only then connected.
  for (const auto& [caption, handler] : alterItems) {
    QAction* item = alter->addAction(QString::fromLatin1(caption));
    item->setEnabled(static_cast<bool>(handler));
    if (handler) {
      connect(item, &QAction::triggered, this, handler);
    }
  }
  // The whole submenu is enabled or disabled from the selection, whatever its items say.
  alter->menuAction()->setEnabled(selected.AlterEnabled);
  QAction* properties = menu.addAction(Utf8(selected.PropertiesCaption), this, [this] { PropertiesClick(); });
  properties->setObjectName(QStringLiteral("Properties1"));
  properties->setEnabled(selected.PropertiesEnabled);
  menu.addSeparator();
  menu.addAction(QStringLiteral("&Move Plan"))->setEnabled(false);
  menu.addAction(QStringLiteral("&Change Plan Size"), this, [this] { PlanSizeClick(); });
  menu.addAction(QStringLiteral("Adjust Rulers' &Zero Position"), this, [this] { AdjustRulersClick(); });
  menu.addAction(QStringLiteral("&Redraw"), this, [this] { RedrawClick(); });
  menu.addAction(Utf8(EngineCancelCaption(*s.engine)), this, [this] {
       CancelEngineTool(*state_->engine);
       prompt_->setText(image_->prompt());
       RefreshStatus();
     })->setEnabled(EngineTool(*s.engine) != 16);
  menu.addSeparator();
  // It has no handler, so choosing it only closes the menu.
  menu.addAction(QStringLiteral("Close This Menu"));
  menu.setAttribute(Qt::WA_NoMouseReplay);  // the click that closes the menu is not passed on
  // exec blocks until the menu closes, and the engine is told afterwards whatever was chosen.
  menu.exec(image_->mapToGlobal(at));
  EngineImageMenuClosed(*s.engine);
}

// Brings every status element into line with AppState; call it after any change of plan, mode,
// zoom or tool.
void TMainForm::RefreshStatus() {
  AppState& s = *state_;
  RefreshReadouts();
  modePanel_->SetMode(s.units.metric());
  areaPanel_->SetSizeText(
      Utf8(s.view.Table.SizeText(s.view.Table.IndexOf(s.view.DrawingArea).value_or(CurrentAreaIndex(s.view)))));
  RefreshSnap();
  speedPanel_->SetSpeedText(Utf8(SpeedLabel(s.units, s.view)));
  RefreshCount();
  RefreshCaption();
  EnableCommands();
}

// The read-outs of the tools, on every move.
void TMainForm::RefreshReadouts() {
  // Each name used here must already have been registered by BuildLayout or BuildStatusBar,
  // because operator[] would add an empty entry for an unknown name.
  labels_[QStringLiteral("lblHoriz")]->setText(image_->horiz());
  labels_[QStringLiteral("lblVert")]->setText(image_->vert());
  labels_[QStringLiteral("lblLength")]->setText(image_->length());
  labels_[QStringLiteral("lblAngle")]->setText(image_->angle());
  labels_[QStringLiteral("XMatrix")]->setText(image_->xPosition());
  labels_[QStringLiteral("Ymatrix")]->setText(image_->yPosition());
  // The odometer and line panels turn white while a tool measures.
  const bool measuring = image_->odometerActive();
  // Starting each time from the status bar's palette returns the panels to the bar's colour once
  // measuring stops.
  for (const char* name : {"pnlOdometer", "pnlLineStuff"}) {
    if (auto* panel = statusBar()->findChild<QWidget*>(QString::fromLatin1(name))) {
      QPalette colours = statusBar()->palette();
      if (measuring) {
        colours.setColor(QPalette::Window, Qt::white);
      }
      panel->setPalette(colours);
      panel->setAutoFillBackground(measuring);
    }
  }
}

void TMainForm::RefreshCount() {
  // Shows zero when no plan is loaded.
  modePanel_->SetCount(state_->planLoaded() ? state_->plans.Current().Count() : 0);
}

// The one place the window caption is made: every change of plan, file name, active layer or
// layer name ends here.
void TMainForm::RefreshCaption() {
  // For a file House.pln with the active layer Walls the caption reads " Plandera   House.pln
  // Active Layer: Walls"; with no file name the name is Unnamed, and an empty layer name leaves
  // the layer part out.
  AppState& s = *state_;
  if (!s.planLoaded()) {
    setWindowTitle(QStringLiteral("Plandera"));
    return;
  }
  QString name = QStringLiteral("Unnamed");
  if (!s.plans.Current().FileName.empty()) {
    name = Utf8(s.plans.Current().FileName);
  }
  QString caption = QStringLiteral(" Plandera   ") + name;
  const std::string layer = s.plans.Current().Layers().ActiveName();
  if (!layer.empty()) {
    caption += QStringLiteral("          Active Layer: ") + QString::fromStdString(DecodeWindows1252(layer));
  }
  setWindowTitle(caption);
}

// The cross hairs are marked as not drawn and the render state is synced before anything draws;
// with no plan loaded the bitmap is filled with the window's button colour.
void TMainForm::RedrawPlan() {
  AppState& s = *state_;
  s.hairs.CrossHairsNotDrawn();
  s.SyncRender();
  if (!s.planLoaded()) {
    s.bitmap.fill(palette().color(QPalette::Button));
  } else {
    RedrawThroughEngine(*s.engine);
  }
  image_->update();
}

// The cross hairs are restored and the navigation updated for the new zoom before the bitmap is
// redrawn and the status refreshed.
void TMainForm::RefreshAfterZoom() {
  state_->hairs.RestoreCrossHairs();
  navigation_->RefreshAfterZoom();
  RedrawPlan();
  RefreshStatus();
}

// --- PlanWindow ----------------------------------------------------------------------------

void TMainForm::EndToolInProgress() {
  // Cancels only a tool that is under way and leaves an idle one alone.
  if (EngineInProgress(*state_->engine)) {
    CancelEngineTool(*state_->engine);
  }
}

void TMainForm::ShowCurrentPlan() {
  AppState& s = *state_;
  // Figures are loaded once, and only when the current plan holds some.
  if (!s.figures.Loaded && s.planLoaded() && PlanHoldsFigures(s.plans.Current())) {
    LoadFiguresIfNeeded();  // a plan's figures draw without the figure tool having been used
  }
  s.SyncEngine();
  s.files.SetMetricMode(s.units.MetricMode);
  SelectDefaultTool(*s.engine);
  s.snapshot.Drop();  // Undo all Alterations never reaches into another plan
  RefreshAfterZoom();
  prompt_->setText(image_->prompt().isEmpty() ? QString() : image_->prompt());
  RefreshLayerDialog();
}

// Follows the same steps as ShowCurrentPlan, without choosing a tool or loading figures, and ends
// with the no-plan prompt.
void TMainForm::ShowEmptyState() {
  AppState& s = *state_;
  s.snapshot.Drop();
  s.SyncEngine();
  RedrawPlan();
  prompt_->setText(QString::fromLatin1(kNoPlanPrompt));
  RefreshStatus();
  RefreshLayerDialog();
}

void TMainForm::ShowPrompt(const std::string& text) { prompt_->setText(Utf8(text)); }

void TMainForm::ElementUndone() {
  RedrawPlan();
  RefreshStatus();
}

// Unlike ElementUndone, which redraws the whole plan, this draws only the redone element on top of
// the existing bitmap.
void TMainForm::ElementRedone() {
  AppState& s = *state_;
  s.snapshot.NoteDrawn();
  s.hairs.EraseCrossHairs(s.surface);  // drawn over, they could not be erased by drawing them again
  s.SyncRender();
  DrawLastElement(s.plans.Current(), s.surface, s.render);
  image_->update();
  RefreshStatus();
}

// --- TToolHost ------------------------------------------------------------------------------

// The redo list stays as it is: a later Redo appends the undone elements after the new one.
void TMainForm::ElementAdded() {
  state_->snapshot.NoteDrawn();
  RefreshStatus();
}

// Only marks the cross hairs as not drawn and repaints the widget; the bitmap has already been
// drawn.
void TMainForm::PlanRedrawn() {
  state_->hairs.CrossHairsNotDrawn();
  image_->update();
}

// --- closing --------------------------------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent* event) {
  AppState& s = *state_;
  // When closingChecked_ is set, the leaving questions are skipped and the form closes straight
  // away.
  if (!closingChecked_) {
    // With no plan loaded an empty list is passed, so no plan is asked about.
    std::vector<TRecs*> plans = s.planLoaded() ? s.plans.Plans() : std::vector<TRecs*>{};
    // The callback brings a plan to the front before it is saved: it switches to the plan's index
    // unless that plan is already current.
    const bool mayClose = ConfirmLeavingProgram(s.files, s.prompter, plans, [this](TRecs& plan) {
      for (int i = 0; i < state_->plans.Count(); ++i) {
        if (&state_->plans.At(i) == &plan && i != state_->plans.CurrentIndex()) {
          commands_.SwitchTo(i);
        }
      }
      // The plan in front is saved in the drawing mode it was drawn in.
      state_->files.SetMetricMode(state_->units.MetricMode);
    });
    // A refusal keeps the window open; the status is refreshed because answering may have switched
    // plans.
    if (!mayClose) {
      RefreshStatus();
      event->ignore();
      return;
    }
  }
  FinishClosing();
  event->accept();
}

// Because ok stands to the right of each &&, every write is attempted even after an earlier one
// failed, and one message covers any failure.
void TMainForm::FinishClosing() {
  AppState& s = *state_;
  bool ok = s.recent.Save(s.RecentFilesPath());
  if (s.planLoaded()) {
    const std::string& name = s.plans.Current().FileName;
    // An empty name, or one starting with "Unnamed Plan", leaves the saved last-plan name as it
    // was.
    if (!name.empty() && name.rfind("Unnamed Plan", 0) != 0) {
      s.settings.General.LastPlanName = name;
    }
  }
  ok = s.settingsFile.WriteGroup(s.settings, SettingsGroup::LastPlanName) && ok;
  ok = s.settingsFile.WriteGroup(s.settings, SettingsGroup::LineColor) && ok;
  ok = s.settingsFile.WritePlacement("MainForm", saveGeometry().toBase64().toStdString()) && ok;
  if (layerForm_ != nullptr) {
    ok = s.settingsFile.WritePlacement("LayerForm", layerForm_->Placement()) && ok;
  }
  if (!ok) {
    s.prompter.Tell("Error", "error on close");
  }
}

// The position panel shows only while it fits below the drawing-tool bar and the zoom box.
void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (matrix_ != nullptr && toolBar_ != nullptr) {
    QWidget* left = matrix_->parentWidget();
    // Example: a tool bar 300 high, a zoom box 80 high and a matrix 40 high need 432 pixels with
    // the 12 of margin, so a left panel 430 high hides the matrix.
    const int needed = toolBar_->sizeHint().height() + zoomBox_->sizeHint().height() + matrix_->sizeHint().height() + 12;
    matrix_->setVisible(left->height() >= needed);
  }
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  // Space with no modifier goes to EngineFlipWallSide first, and the line style advances only when
  // that returns false.
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    if (EngineFlipWallSide(*state_->engine)) {
      return;
    }
    AdvanceLineStyle();
    return;
  }
  // "." (not the keypad's decimal point, which is the keypad's Delete) snaps the pointer to an element point.
  if (event->key() == Qt::Key_Period && !(event->modifiers() & Qt::KeypadModifier)) {
    const QPoint at = image_->mapFromGlobal(QCursor::pos());
    SnapToElementPointClick({at.x(), at.y()});
    return;
  }
  // When either helper returns true the key has been handled and stops here.
  if (AlterationKey(*event) || SelectionCharacterKey(*event)) {
    return;
  }
  // "F" starts the figure tool as its button does.
  if (event->key() == Qt::Key_F && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
      state_->planLoaded()) {
    // Triggering the action means the action's enabled state is the only rule for when the tool
    // may start.
    if (QAction* figures = action(QStringLiteral("FigsCMD")); figures != nullptr && figures->isEnabled()) {
      figures->trigger();
    }
    return;
  }
  if (event->key() == Qt::Key_F12 && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
    ShowHiddenFileItems();
    return;
  }
  // Keys not handled above go to QMainWindow, so its default handling still applies.
  QMainWindow::keyPressEvent(event);
}

}  // namespace plandera
