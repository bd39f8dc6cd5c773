#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/elements/DoorBuilder.h"
#include "core/elements/Wall.h"
#include "core/settings/FontSetting.h"

namespace plandera {

struct DrawingUnits;
struct TCurrentFigure;
struct TFigureToolSeams;
class Prompter;
class TElementBuilders;
class TNewWalls;
struct TNewText;
class TPointerWarp;
class TRecs;
class TSelectedNumList;
class TSelector;
class TSurface;
class TToolEngine;
class TToolHost;
struct TRenderContext;
struct ViewState;

// The tool-code names of the tool engine and the default-tool names of the settings are the same
// identifiers in the same namespace, so no file may see both headers. The window's files that
// include the settings reach the engine through these functions, which see only the engine.
struct EngineDeleter {
  void operator()(TToolEngine* engine) const;
};
using EnginePtr = std::unique_ptr<TToolEngine, EngineDeleter>;

// What the engine draws on and reads.
struct EngineParts {
  TSurface* surface;
  TRenderContext* render;
  ViewState* view;
  const DrawingUnits* units;
  Prompter* prompter;
  const TElementBuilders* builders;
  std::shared_ptr<TNewWalls> walls;  // the settings of new walls, shared with the wall builder
  std::function<TDoorSpec()> doors;  // the door settings (the door tool's ghost turns as doors do)
  std::shared_ptr<TNewText> text;    // the line the text tools build next, shared with the text builder
  std::function<FontSetting()> drawingFont;  // [DRAWING FONT], read when quick text starts
};

// The [DRAWING OPTIONS] values the engine follows.
struct EngineOptionValues {
  bool connectLinesIfClose;
  bool drawLevelPlumbLines;
  bool traditionalRightButton;
  int defaultTool;
};

// A white off-screen bitmap with a surface of its own (the ghosts of the text and move tools).
std::shared_ptr<TSurface> GhostBitmap(int width, int height);

// An engine over the parts with the standard tools registered.
EnginePtr MakeToolEngine(const EngineParts& parts);
void SetEngineOptions(TToolEngine& engine, const EngineOptionValues& values);
void SetEngineHost(TToolEngine& engine, TToolHost* host, TPointerWarp* warp);
void SetEnginePlan(TToolEngine& engine, TRecs* plan);
// Ends the tool in progress (menu Cancel) and selects the default tool.
void CancelEngineTool(TToolEngine& engine);
// The default tool selected without redrawing (start-up, a new plan).
void SelectDefaultTool(TToolEngine& engine);
// Redraws the plan and everything the engine keeps on it.
void RedrawThroughEngine(TToolEngine& engine);
std::string EnginePrompt(const TToolEngine& engine);
bool EngineInProgress(const TToolEngine& engine);
int EngineTool(const TToolEngine& engine);
// A drawing-tool button was pressed; `button` is a TToolButton value.
void EngineToolButton(TToolEngine& engine, int button);
// The pressed drawing-tool button (a TToolButton value), or -1 when every button is up.
int EnginePressedButton(const TToolEngine& engine);
// The image menu closed: the press that closed it never reaches the image (the menu takes it),
// so the engine stops waiting to ignore it.
void EngineImageMenuClosed(TToolEngine& engine);
// The magnify tool (MagnifyAreaClick) and the no-tool state; whether the magnify tool is current.
void SelectMagnifyTool(TToolEngine& engine);
void SelectNoTool(TToolEngine& engine);
bool MagnifyToolActive(const TToolEngine& engine);
// The image menu's "&Cancel … tool" caption of the current tool.
std::string EngineCancelCaption(const TToolEngine& engine);
// Space with the Wall tool: new walls go to the other side and the band follows. False (nothing
// done) when another tool is current.
bool EngineFlipWallSide(TToolEngine& engine);
// "Contiguous &Bezier Curves": the Bezier tool in contiguous mode (false when it is missing).
bool EngineContiguousBeziers(TToolEngine& engine);
// Chooses the tool of the dimension between two parallel walls (38) with the window's parts:
// the selection, and the choice window (which also closes the floating instruction window).
void SelectWallDimensionTool(TToolEngine& engine, std::function<const TSelectedNumList*()> selection,
                             std::function<std::optional<TWallDimKind>()> chooseKind);
// The text dialog's lines, font and direction (3600, 2700, 900) for the Text tool's next click.
void EngineSetTextBlock(TToolEngine& engine, const std::vector<std::string>& lines, const FontSetting& font,
                        int deg);
// Whether a quick text is being typed (the drawing colour button does nothing meanwhile).
bool EngineQuickTextPending(const TToolEngine& engine);
// "Calculate &Area" (the total question first; false when cancelled) and "Calculate &Linear
// Distances".
bool EngineStartAreaCalculation(TToolEngine& engine);
bool EngineStartLinearDistances(TToolEngine& engine);
// "&Plot by Metes && Bounds From Cursor Position": tool 39, whose click opens the dialog at the
// clicked bitmap pixel.
bool EngineStartMetesBounds(TToolEngine& engine, std::function<void(int x, int y)> openDialog);
// The element tool (15) and the group tool (17), working through the selector.
void RegisterEngineSelectionTools(TToolEngine& engine, TSelector& selector);
// Leaving the selecting tools: the tool from before selecting comes back and the selection goes.
void EngineEndSelection(TToolEngine& engine, TSelector& selector);
// The group tool current with its button down, as the commands that select many elements leave it.
void SelectGroupToolMode(TToolEngine& engine);
// The figure tool (14), placing the current figure, with the window's seams.
void RegisterEngineFigureTool(TToolEngine& engine, std::shared_ptr<TCurrentFigure> current,
                              const TFigureToolSeams& seams);
// "+" or "=" (1.1) and "-" or "_" (0.9) while the figure tool is current: the figure grows or
// shrinks; false (nothing done) with another tool.
bool EngineResizeFigure(TToolEngine& engine, double factor);
// Whether the figure tool is current.
bool FigureToolActive(const TToolEngine& engine);
// Whether the engine has the tool a button selects (its Part may not be built yet).
bool EngineHasToolOfButton(const TToolEngine& engine, int button);

}  // namespace plandera
