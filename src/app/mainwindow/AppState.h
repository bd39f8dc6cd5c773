#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "app/dialogs/FigMenuForm.h"
#include "app/mainwindow/AppFolders.h"
#include "app/mainwindow/RecentFiles.h"
#include "core/editing/Selector.h"
#include "core/elements/ExtentContext.h"
#include "core/elements/DoorBuilder.h"
#include "core/elements/ElementBuilder.h"
#include "core/elements/FilledPolygon.h"
#include "core/elements/ScaledPattern.h"
#include "core/elements/SurfaceTextMeasure.h"
#include "core/elements/TextBuilder.h"
#include "core/elements/WallBuilder.h"
#include "core/elements/WindowBuilder.h"
#include "core/figures/CurrentFigure.h"
#include "core/figures/MasterFigList.h"
#include "core/figures/RecentFigs.h"
#include "core/files/PlanFileCommands.h"
#include "core/model/CopyList.h"
#include "core/model/SelectedNumList.h"
#include "core/plans/ClipFileCommands.h"
#include "core/plans/PlanSnapshot.h"
#include "core/plans/PRecs.h"
#include "core/render/RenderContext.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFile.h"
#include "core/snap/ElementPointFinder.h"
#include "core/snap/SnapGrid.h"
#include "app/mainwindow/ToolEngineLink.h"
#include "core/units/DrawingUnits.h"
#include "core/view/Hairs.h"
#include "core/view/ViewState.h"
#include "qt/surface/QPainterSurface.h"
#include "qt/surface/QtTextMeasure.h"

namespace plandera {

class Prompter;

// The line styles of the status bar's sample and the Spacebar, 0..6.
inline constexpr int kLineStyleCount = 7;
// The plan canvas pen of a line style and colour.
SurfacePen LineStylePen(int style, ColorRef color);
// The [DIMENSIONS] settings as the units and the renderer write and draw dimensions.
TDimRec DimRecOf(const DimensionSettings& dimensions);
// The global wall settings as new walls take them.
TWallSpec NewWallSpec(const WallSettings& walls, int unitsPerInch);
// The pattern settings and the walls' framing as new pattern elements take them.
TPatternSpec NewPatternSpec(const TSettings& settings);
// The door and window settings as new doors and windows take them, and as drawing reads them.
TDoorSpec NewDoorSpec(const TSettings& settings);
TWindowSpec NewWindowSpec(const WindowSettings& windows, int unitsPerInch);
TDoorWindowDisplay DoorWindowDisplayFor(const TSettings& settings, const DrawingUnits& units);

// Everything the running program keeps, owned by the main window and passed to what needs it:
// the folders and settings, the drawing units and view, the open plans, the renderer's context,
// the screen bitmap and its surface, the element builders and tool engine, the plan-file commands
// and the recent files. Members are declared in the order they depend on each other.
struct AppState {
  AppState(Prompter& prompter, AppFolders folders);
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;

  Prompter& prompter;
  AppFolders folders;
  SettingsFile settingsFile;
  TSettings settings;
  DrawingUnits units;
  ViewState view;
  std::string fileName;
  TSelectedNumList selection;
  TPRecs plans;
  TRenderContext render;
  QImage bitmap;
  QPainterSurface surface;
  TElementBuilders builders;
  std::shared_ptr<TNewWalls> newWalls;
  std::shared_ptr<TNewText> newText;  // the line the text tools commit next
  QtTextMeasure textMetrics;          // texts measured at 96 pixels per inch
  EnginePtr engine;
  SurfaceTextMeasure boxTextMeasure{surface};  // text boxes for the hit test, on the plan canvas
  std::unique_ptr<TSelector> selector;        // makes, shows and drops `selection`; the window adds its seams
  PlanFileCommands files;
  TCopyList copyBuffer;  // shared by every open plan
  TPlanSnapshot snapshot;
  ClipFileCommands clipFiles;
  RecentFiles recent;
  THairObj hairs;
  TSnapGrid snap{settings.SnapGrid, units, view};  // the engine's snap hook
  TElementPointFinder pointFinder;                 // "." and the element-point mark
  // Pre-drawn figures: the loaded libraries, the figure the tool places next, the recently used
  // figures and what the figure dialog remembers between openings.
  TMasterFigList figures;
  std::shared_ptr<TCurrentFigure> currentFigure = std::make_shared<TCurrentFigure>();
  TRecentFigs recentFigs{folders.dataRoot / "RecentFigs.lst"};
  TFigMenuMemory figureMenu;

  // Display state of the main window.
  int lineStyle = 0;
  TFillChoice fillChoice;  // what the fill-pattern dialog last chose for new filled polygons
  bool hiddenFileItemsShown = false;
  bool firstRun = false;

  bool planLoaded() const { return !plans.IsEmptyState(); }
  std::filesystem::path RecentFilesPath() const { return folders.dataRoot / RecentFiles::kFileName; }
  // An extent context's figure boxes from the loaded libraries.
  ExtentContext WithFigureBoxes(ExtentContext context) const;
  // The renderer's context in step with the view, the mode and the selection.
  void SyncRender();
  // The engine works on the current plan, or on none in the empty state.
  void SyncEngine();
  // The drawing colour ("Line Color") and line style as the plan canvas pen.
  void ApplyDrawingPen();
  // Settings that other objects copy at start and after the preferences.
  void ApplySettings();
};

}  // namespace plandera
