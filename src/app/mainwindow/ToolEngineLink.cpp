/*
 * Builds a TToolEngine from the window's parts and wraps its calls in plain functions that take
 * ints, strings and callbacks. Window code can then drive the engine without seeing its tool-code
 * names. MakeToolEngine copies EngineParts into the engine's environment and registers the fixed
 * tools, and SetEngineHost and SetEnginePlan supply the remaining pointers. Tools that need window
 * callbacks (wall dimension, metes and bounds, figure, selection) are registered by their own
 * functions, two of them right before being made current. Calls aimed at one tool look its handler
 * up by code and downcast it, and do nothing when that handler is missing or of another type.
 */
#include "app/mainwindow/ToolEngineLink.h"

#include <QImage>

#include "core/measure/MeasureTools.h"
#include "core/measure/MetesBoundsTool.h"
#include "core/tools/CurveTools.h"
#include "core/tools/DoorTool.h"
#include "core/tools/FigureTool.h"
#include "core/tools/QuickTextTool.h"
#include "core/tools/SelectionTools.h"
#include "core/tools/StandardTools.h"
#include "core/tools/TextTool.h"
#include "core/render/RenderContext.h"
#include "qt/surface/QPainterSurface.h"
#include "core/tools/ToolEngine.h"
#include "core/tools/WallDimensionTool.h"
#include "core/tools/WallTool.h"
#include "core/tools/WindowTool.h"

namespace plandera {

// Defined here, where TToolEngine is a complete type, so EnginePtr can be held and destroyed in
// files that see only the forward declaration.
void EngineDeleter::operator()(TToolEngine* engine) const { delete engine; }

// A white off-screen bitmap with its surface, for the ghosts of the text and move tools.
std::shared_ptr<TSurface> GhostBitmap(int width, int height) {
  // Keeps the image and the surface painting on it in one shared block, so both stay alive as long
  // as any returned pointer does.
  struct Owned {
    QImage image;
    // Declared after the image, so it is destroyed first and never outlives the image it paints
    // on.
    std::unique_ptr<QPainterSurface> surface;
  };
  auto owned = std::make_shared<Owned>();
  // A zero or negative size is raised to 1 so the image is never null; for example, GhostBitmap(0,
  // 40) gives a 1×40 bitmap.
  owned->image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  owned->image.fill(Qt::white);
  owned->surface = std::make_unique<QPainterSurface>(owned->image);
  // Aliasing constructor: the result points at the surface but shares ownership of the whole Owned
  // block, so the image and surface are freed together when the last copy goes.
  return std::shared_ptr<TSurface>(owned, owned->surface.get());
}

namespace {

void RegisterTextTools(TToolEngine& engine, const EngineParts& parts) {
  // The text tool gets GhostBitmap itself as the factory for its off-screen ghost bitmaps.
  engine.RegisterTool(kToolText, std::make_shared<TTextTool>(parts.text, GhostBitmap));
  auto quick = std::make_shared<TQuickTextTool>(parts.text, parts.drawingFont);
  engine.RegisterTool(kToolFastText, quick);
  // The quick text tool is registered even without a render context; only the paint hook is
  // skipped. The hook captures the shared pointer, so the tool lives as long as the hook does.
  if (parts.render != nullptr) {
    parts.render->Hooks.QuickText = [quick](TSurface& surface) { quick->Paint(surface); };
  }
}

}  // namespace

EnginePtr MakeToolEngine(const EngineParts& parts) {
  // Host and Warp are not set here; SetEngineHost fills them in afterwards.
  TToolEnvironment env;
  env.Surface = parts.surface;
  env.Render = parts.render;
  env.View = parts.view;
  env.Units = parts.units;
  env.Prompts = parts.prompter;
  env.Builders = parts.builders;
  EnginePtr engine(new TToolEngine(env));
  RegisterStandardTools(*engine);
  engine->RegisterTool(kToolWall, std::make_shared<TWallTool>(parts.walls));
  RegisterCurveTools(*engine);
  engine->RegisterTool(kToolDoor, std::make_shared<TDoorTool>(parts.doors));
  engine->RegisterTool(kToolWindow, std::make_shared<TWindowTool>());
  RegisterTextTools(*engine, parts);
  // Each engine gets its own new TAreaTotal for the measure tools.
  RegisterMeasureTools(*engine, std::make_shared<TAreaTotal>());
  return engine;
}

// Copies the four values into the engine's live options; nothing is redrawn or reselected here.
void SetEngineOptions(TToolEngine& engine, const EngineOptionValues& values) {
  TToolOptions& options = engine.options();
  options.ConnectLinesIfClose = values.connectLinesIfClose;
  options.DrawLevelPlumbLines = values.drawLevelPlumbLines;
  options.TraditionalRightButton = values.traditionalRightButton;
  options.DefaultTool = values.defaultTool;
}

void SetEngineHost(TToolEngine& engine, TToolHost* host, TPointerWarp* warp) {
  engine.environment().Host = host;
  engine.environment().Warp = warp;
}

void SetEnginePlan(TToolEngine& engine, TRecs* plan) { engine.SetPlan(plan); }

void CancelEngineTool(TToolEngine& engine) { engine.CancelToolMenu(); }

// When the default tool has a toolbar button, that button is pressed so the toolbar matches the
// tool. A tool without a button leaves the buttons as they are.
void SelectDefaultTool(TToolEngine& engine) {
  engine.SetTool(engine.defaultTool());
  if (auto button = ButtonOfTool(engine.tool())) {
    engine.PressButton(button);
  }
}

void RedrawThroughEngine(TToolEngine& engine) { engine.RedrawPlan(); }

std::string EnginePrompt(const TToolEngine& engine) { return engine.prompt(); }

bool EngineInProgress(const TToolEngine& engine) { return engine.inProgress(); }

int EngineTool(const TToolEngine& engine) { return engine.tool(); }

void EngineImageMenuClosed(TToolEngine& engine) { engine.ImageMenuCommand(); }

void SelectMagnifyTool(TToolEngine& engine) { engine.SetTool(kToolMagnify); }

void SelectNoTool(TToolEngine& engine) { engine.SetTool(kNoTool); }

bool MagnifyToolActive(const TToolEngine& engine) { return engine.tool() == kToolMagnify; }

std::string EngineCancelCaption(const TToolEngine& engine) { return CancelToolCaption(engine.tool()); }

// Out-of-range ints are ignored, so the cast only ever sees a valid TToolButton; for example, -1
// or kToolButtonCount does nothing.
void EngineToolButton(TToolEngine& engine, int button) {
  if (button >= 0 && button < kToolButtonCount) {
    engine.ToolButtonClick(static_cast<TToolButton>(button));
  }
}

int EnginePressedButton(const TToolEngine& engine) {
  const std::optional<TToolButton> button = engine.pressedButton();
  // No pressed button maps to -1, which lies outside the range EngineToolButton accepts.
  return button ? static_cast<int>(*button) : -1;
}

void EngineSetTextBlock(TToolEngine& engine, const std::vector<std::string>& lines, const FontSetting& font,
                        int deg) {
  // The block is dropped when no handler is registered under kToolText or the handler is not a
  // TTextTool.
  if (auto* text = dynamic_cast<TTextTool*>(engine.Handler(kToolText))) {
    text->SetBlock(TTextBlock{lines, font, deg});
  }
}

bool EngineQuickTextPending(const TToolEngine& engine) {
  const auto* quick = dynamic_cast<const TQuickTextTool*>(engine.Handler(kToolFastText));
  // Also false when no quick text tool is registered.
  return quick != nullptr && quick->pending();
}

// Checks registration, not whether the tool is current. Clone buttons and the dialog-started
// buttons resolve to the tool codes those paths use. Any other button counts only if it selects a
// tool with a non-negative code that has a handler.
bool EngineHasToolOfButton(const TToolEngine& engine, int button) {
  if (button < 0 || button >= kToolButtonCount) {
    return false;
  }
  const TToolButtonInfo& info = ToolButtonInfo(static_cast<TToolButton>(button));
  if (info.action == TButtonAction::Clone) {
    return engine.Handler(kToolClone) != nullptr;
  }
  if (info.button == TToolButton::TextCMD) {
    return engine.Handler(kToolText) != nullptr;  // the text dialog chooses it
  }
  if (info.button == TToolButton::FillCMD) {
    return engine.Handler(kToolFilledPolygon) != nullptr;  // the fill-pattern dialog starts it
  }
  if (info.button == TToolButton::FigsCMD) {
    return engine.Handler(kToolFigure) != nullptr;  // the figure dialog starts it
  }
  if (info.button == TToolButton::FramingCMD) {  // the patterns dialog picks one of the two
    return engine.Handler(kToolPatterns) != nullptr && engine.Handler(kToolScaledFillPoly) != nullptr;
  }
  return info.action == TButtonAction::SelectTool && info.tool >= 0 && engine.Handler(info.tool) != nullptr;
}

}  // namespace plandera

namespace plandera {

bool EngineContiguousBeziers(TToolEngine& engine) { return StartContiguousBeziers(engine); }

bool EngineFlipWallSide(TToolEngine& engine) {
  auto* wall = dynamic_cast<TWallTool*>(engine.Handler(kToolWall));
  // A registered wall tool that is not current is left alone and false is returned.
  if (engine.tool() != kToolWall || wall == nullptr) {
    return false;
  }
  wall->FlipSide(engine);
  return true;
}

}  // namespace plandera

namespace plandera {

void SelectWallDimensionTool(TToolEngine& engine, std::function<const TSelectedNumList*()> selection,
                             std::function<std::optional<TWallDimKind>()> chooseKind) {
  // Builds a new wall dimension tool with these hooks on every call before making it current, so
  // each use runs with the latest callbacks.
  engine.RegisterTool(kToolWallDimension, std::make_shared<TWallDimensionTool>(
                                              TWallDimensionHooks{std::move(selection), std::move(chooseKind)}));
  engine.SetTool(kToolWallDimension);
}

}  // namespace plandera

namespace plandera {

bool EngineStartAreaCalculation(TToolEngine& engine) { return StartAreaCalculation(engine); }

bool EngineStartLinearDistances(TToolEngine& engine) { return StartLinearDistances(engine); }

bool EngineStartMetesBounds(TToolEngine& engine, std::function<void(int x, int y)> openDialog) {
  // Adapts the tool's PixelPoint to the callback's (x, y) form. The dialog function is moved into
  // the lambda, so the tool owns it.
  auto open = [dialog = std::move(openDialog)](PixelPoint p) { dialog(p.x, p.y); };
  // Registered anew on each call; StartMetesBounds' result is returned as is.
  engine.RegisterTool(kToolMetesBounds, std::make_shared<TMetesBoundsTool>(std::move(open)));
  return StartMetesBounds(engine);
}

void RegisterEngineSelectionTools(TToolEngine& engine, TSelector& selector) {
  RegisterSelectionTools(engine, selector);
}

void EngineEndSelection(TToolEngine& engine, TSelector& selector) { EndSelection(engine, selector); }

void SelectGroupToolMode(TToolEngine& engine) { engine.SetTool(kToolSelGroup); }

void RegisterEngineFigureTool(TToolEngine& engine, std::shared_ptr<TCurrentFigure> current,
                              const TFigureToolSeams& seams) {
  engine.RegisterTool(kToolFigure, std::make_shared<TFigureTool>(std::move(current), seams));
}

bool EngineResizeFigure(TToolEngine& engine, double factor) {
  // The cast is tried only while the figure tool is current. Another current tool, or a handler
  // that is not a TFigureTool, returns false without resizing.
  auto* tool = engine.tool() == kToolFigure ? dynamic_cast<TFigureTool*>(engine.Handler(kToolFigure)) : nullptr;
  if (tool == nullptr) {
    return false;
  }
  tool->Resize(engine, factor);
  return true;
}

bool FigureToolActive(const TToolEngine& engine) { return engine.tool() == kToolFigure; }

}  // namespace plandera
