/*
 * Turns settings into drawing specs, pens and display options, and builds AppState, which wires
 * the application's shared parts together. The constructor registers a builder for each element
 * type; each builder gets a lambda that reads the live settings when called. It then builds the
 * tool engine and the selector on the same surface, render context and selection. SyncRender,
 * SyncEngine, ApplyDrawingPen and ApplySettings copy the current settings, view and plan into
 * render, engine, surface and files, so they need calling again after those values change.
 */
#include "app/mainwindow/AppState.h"

#include <algorithm>

#include "core/elements/CurveBuilders.h"
#include "core/elements/Dimension.h"
#include "core/elements/PlainBuilders.h"
#include "core/elements/WallDrawing.h"
#include "core/figures/DrawFigure.h"
#include "core/figures/FigureBuilder.h"
#include "core/figures/FigureExtent.h"
#include "core/model/ElementTypes.h"

namespace plandera {
namespace {

// The quick-text tool's code (its records are stored as text elements).
constexpr int kQuickTextTool = 24;

}  // namespace

SurfacePen LineStylePen(int style, ColorRef color) {
  static constexpr struct {
    int width;
    TPenStyle style;
  } kPens[kLineStyleCount] = {{1, psSolid}, {3, psSolid}, {5, psSolid}, {1, psDash},
                              {1, psDot},   {1, psDashDot}, {1, psDashDotDot}};
  // The style is clamped into the table: style 9 uses the last entry (dash-dot-dot, width 1) and
  // style -1 the first (solid, width 1). Styles 0 to 2 differ only in width: 1, 3 and 5.
  const auto& pen = kPens[std::clamp(style, 0, kLineStyleCount - 1)];
  return SurfacePen{color, pen.width, pen.style, pmCopy};
}

TWallSpec NewWallSpec(const WallSettings& walls, int unitsPerInch) {
  TWallSpec spec;
  spec.Thickness = walls.Thickness;
  spec.FillColor = walls.FillColor;
  spec.PenColor = walls.PenColor;
  spec.Style = walls.Style;
  spec.FrameThickness = walls.FrameThickness;
  spec.FrameSpacing = walls.FrameSpacing;
  spec.SolidOutlines = walls.SolidOutlines;
  spec.UnitsPerInch = unitsPerInch;
  return spec;
}

TPatternSpec NewPatternSpec(const TSettings& settings) {
  TPatternSpec spec;
  spec.Code = settings.ScaledPatterns.Style;
  spec.FillColor = settings.ScaledPatterns.FillColor;
  spec.LineColor = settings.ScaledPatterns.LineColor;
  spec.Direction = settings.ScaledPatterns.Direction;
  // Frame spacing and thickness come from the wall settings, not from the pattern settings.
  spec.FrameSpacing = settings.Walls.FrameSpacing;
  spec.FrameThickness = settings.Walls.FrameThickness;
  return spec;
}

TDoorSpec NewDoorSpec(const TSettings& settings) {
  return TDoorSpec{settings.Drawing.DrawDoorsWithThinLines, settings.Drawing.DoorsOpen90Degrees};
}

TWindowSpec NewWindowSpec(const WindowSettings& windows, int unitsPerInch) {
  return TWindowSpec{windows.OutlineType, windows.OutlineColor, windows.Thickness, unitsPerInch};
}

TDoorWindowDisplay DoorWindowDisplayFor(const TSettings& settings, const DrawingUnits& units) {
  TDoorWindowDisplay display;
  display.DoorLabels = settings.Drawing.DisplayDoorDimensions;
  display.DoorLabelPoints = settings.Drawing.DoorDimFontSize;
  // A stored style out of the byte range counts as an unknown style (feet and inches, millimetres).
  display.UsaStyle = static_cast<std::uint8_t>(std::clamp(settings.Dimensions.UsaDimType, 0, 255));
  display.MetricStyle = static_cast<std::uint8_t>(std::clamp(settings.Dimensions.MetricDimType, 0, 255));
  display.ConvertDimensions = units.ConvertDimensions;
  display.ShowMMDesignations = units.ShowMMDesignations;
  display.WindowColor = settings.Windows.Color;
  display.WindowFillPattern = settings.Windows.FillPattern;
  display.WindowClearBackground = settings.Windows.ClearBackground;
  return display;
}

namespace {

// A style byte of the settings (range-checked when read; anything else stays unknown).
std::uint8_t StyleByte(int style) { return static_cast<std::uint8_t>(std::clamp(style, 0, 255)); }

QImage MakeBitmap() {
  // A white RGB32 square of kBitmapSize pixels; the surface member draws into it.
  QImage image(kBitmapSize, kBitmapSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace

// Members are initialised in declaration order. settingsFile, settings and files use folders, and
// plans is given fileName, units, view, settings.SnapGrid and selection, so each must be declared
// ahead of its user for these initialisers to see initialised members.
AppState::AppState(Prompter& prompterIn, AppFolders foldersIn)
    : prompter(prompterIn),
      folders(std::move(foldersIn)),
      settingsFile(SettingsFile::PathFor(folders.dataRoot, "plandera")),
      settings(MakeBuiltInSettings(SettingsPlaces{folders.dataRoot, folders.programFolder, ""})),
      view(NewViewState(units)),
      plans(CurrentPlanContext{fileName, units, view, settings.SnapGrid, selection}),
      bitmap(MakeBitmap()),
      surface(bitmap),
      files(prompterIn, PlanFolders{folders.dataRoot}),
      clipFiles(prompterIn, folders.dataRoot) {
  snapshot.SetFilePath(PlanFolders{folders.dataRoot}.SnapshotPath());
  RegisterPlainBuilders(builders);
  RegisterCurveBuilders(builders);
  // newWalls is handed to both the wall builder and the engine. Its lambda reads settings.Walls
  // and units on each call, so later changes apply without registering again.
  newWalls = std::make_shared<TNewWalls>([this] { return NewWallSpec(settings.Walls, units.unitsPerInch()); });
  builders.Register(dtWall, std::make_shared<TWallBuilder>(newWalls));
  builders.Register(dtDoor, std::make_shared<TDoorBuilder>([this] { return NewDoorSpec(settings); }));
  builders.Register(dtWindow, std::make_shared<TWindowBuilder>(
                                  [this] { return NewWindowSpec(settings.Windows, units.unitsPerInch()); }));
  builders.Register(dtDimension,
                    std::make_shared<TDimensionBuilder>([this] { return settings.Dimensions.WhichDimensionEnds; }));
  builders.Register(dtFillPoly, std::make_shared<TFilledPolygonBuilder>([this] { return fillChoice; }));
  builders.Register(dtFraming,
                    std::make_shared<TPatternRectangleBuilder>([this] { return NewPatternSpec(settings); }));
  builders.Register(dtScaledFillPoly,
                    std::make_shared<TPatternPolygonBuilder>([this] { return NewPatternSpec(settings); }));
  newText = std::make_shared<TNewText>();
  builders.Register(dtText, std::make_shared<TTextBuilder>(newText));
  // The quick-text tool code 24 gets its own builder sharing newText with the text builder, so
  // both make text elements from the same text state.
  builders.Register(kQuickTextTool, std::make_shared<TTextBuilder>(newText));
  builders.Register(dtUndefined, std::make_shared<TFigureBuilder>(currentFigure));
  render.Drawers = &PlanAndFigureDrawers();
  render.Figures = &figures;
  render.TextMetrics = &textMetrics;
  // A path counts as in use when a plan other than the current one uses it.
  files.SetPathInUse([this](const std::filesystem::path& path) {
    return plans.UsedByOtherPlan(path.string(), plans.CurrentIndex());
  });
  // The engine receives pointers into this object, which stay valid only while this AppState
  // lives.
  engine = MakeToolEngine(EngineParts{&surface, &render, &view, &units, &prompter, &builders, newWalls,
                                      [this] { return NewDoorSpec(settings); }, newText,
                                      [this] { return settings.DrawingFont; }});
  TSelectorEnvironment selecting;
  selecting.selection = &selection;
  selecting.snapshot = &snapshot;
  selecting.prompts = &prompter;
  selecting.surface = &surface;
  selecting.render = &render;
  // Each hit test first refreshes render through SyncRender and then adds figure boxes to the
  // extent, so it measures with the current view and figures.
  selecting.view = [this] {
    SyncRender();
    THitView hitView = HitViewFor(render, &boxTextMeasure);
    hitView.extent = WithFigureBoxes(hitView.extent);
    return hitView;
  };
  selecting.metricMode = [this] { return units.MetricMode; };
  selecting.selectionMode = [this] { return settings.General.SelectionMode; };
  selector = std::make_unique<TSelector>(std::move(selecting));
  RegisterEngineSelectionTools(*engine, *selector);
}

TDimRec DimRecOf(const DimensionSettings& dimensions) {
  TDimRec dim;
  dim.UsaDimType = StyleByte(dimensions.UsaDimType);
  dim.MetricDimType = StyleByte(dimensions.MetricDimType);
  dim.FontName = dimensions.FontName;
  dim.FontSize = dimensions.FontSize;
  dim.Bold = dimensions.Bold;
  dim.Italic = dimensions.Italic;
  dim.InlineVerticalText = dimensions.InlineVerticalText;
  dim.AboveLineText = dimensions.AboveLineText;
  dim.WhichDimensionEnds = dimensions.WhichDimensionEnds;
  return dim;
}

ExtentContext AppState::WithFigureBoxes(ExtentContext context) const {
  // Figure boxes are computed only when figures are loaded; otherwise the context passes through
  // unchanged.
  if (figures.Count() > 0) {
    context.figureBox = FigureBoxes(figures, context);
  }
  return context;
}

void AppState::SyncRender() {
  // Zooms are floored at 1, as in the extent contexts.
  render.Zoom = std::max(view.Zoom, 1);
  render.RequestedZoom = std::max(view.RequestedZoom, 1);
  render.ScaleFiguresToMetric = settings.General.ScaleFiguresToMetric;
  render.ViewOrigin = view.Origin;
  render.Mode = units.mode();
  render.Selection = &selection;
  render.PlanShown = planLoaded();
  render.UserName = settings.General.UserName;
  render.BlackAndWhite = settings.View.BlackAndWhite;
  render.WallCenterLine = settings.Walls.DrawCenterReferenceLine;
  render.Units = units;
  render.OmitDimensionsIfNoRoom = settings.Printing.OmitDimensionsIfNoRoom;
  render.DoorsWindows = DoorWindowDisplayFor(settings, units);
  render.ScalingText = settings.General.ScalingText;
}

void AppState::SyncEngine() {
  // With no plan loaded, the engine and the selector are given null instead of a plan.
  SetEnginePlan(*engine, planLoaded() ? &plans.Current() : nullptr);
  selector->environment().plan = planLoaded() ? &plans.Current() : nullptr;
}

void AppState::ApplyDrawingPen() {
  // Only the low 24 bits of the line colour are kept, so 0x01FF0000 becomes 0x00FF0000.
  const SurfacePen pen = LineStylePen(lineStyle, static_cast<ColorRef>(settings.Drawing.LineColor) & 0xFFFFFF);
  surface.SetPen(pen);
  render.DrawingPen = pen;
}

void AppState::ApplySettings() {
  // The default tool passes through ValidatedDefaultTool before it reaches the engine.
  SetEngineOptions(*engine, EngineOptionValues{settings.Drawing.ConnectLinesIfClose, settings.Drawing.DrawLevelPlumbLines,
                                                settings.Drawing.RightMouseButtonUsage,
                                                ValidatedDefaultTool(settings.Drawing.DefaultDrawingTool)});
  PlanFilePreferences& prefs = files.preferences();
  prefs.backUpPriorToSave = settings.General.BackUpPriorToSave;
  prefs.checkReadonlyAttribute = settings.General.CheckReadonlyAttribute;
  prefs.promptOnShutdown = settings.General.PromptOnShutdown;
  prefs.keepImagesInMemory = settings.General.KeepBitmapImagesInMemory;
  // The read-only setting is copied into both the save preferences and the load extras.
  files.loadExtras().checkReadOnly = settings.General.CheckReadonlyAttribute;
  units.ShowMMDesignations = settings.General.ShowMMDesignations;
  units.DimRec = DimRecOf(settings.Dimensions);
  units.ZeroDegreesAtTop = settings.General.ZeroDegreesAtTop;
  units.ClockwiseRotation = settings.General.ClockwiseRotation;
}

}  // namespace plandera
