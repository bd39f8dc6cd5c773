/*
 * Registers the engine's built-in tools, each under its code with its own handler instance. The
 * three polygon codes share one handler type and differ only in their opening prompt and whether
 * the shape is filled. The rectangle, hide and pattern codes each get a separate two-corner
 * handler.
 */
#include "core/tools/StandardTools.h"

#include <memory>

#include "core/tools/CloneTool.h"
#include "core/tools/LineTool.h"
#include "core/tools/MagnifyTool.h"
#include "core/tools/MultiPointTool.h"
#include "core/tools/ToolEngine.h"
#include "core/tools/ToolPrompts.h"
#include "core/tools/TwoCornerTool.h"

namespace plandera {

void RegisterStandardTools(TToolEngine& engine) {
  // Line and Dimension use the same line handler, each told which code it draws.
  engine.RegisterTool(kLineTool, std::make_shared<TLineTool>(kLineTool));
  engine.RegisterTool(kToolDimension, std::make_shared<TLineTool>(kToolDimension));
  engine.RegisterTool(kToolPolygon, std::make_shared<TMultiPointTool>(kPolygonBeginPrompt, false));
  engine.RegisterTool(kToolFilledPolygon, std::make_shared<TMultiPointTool>(kFilledPolygonBeginPrompt, true));
  // The scalable filled polygon is filled but opens with the plain polygon prompt.
  engine.RegisterTool(kToolScaledFillPoly, std::make_shared<TMultiPointTool>(kPolygonBeginPrompt, true));
  engine.RegisterTool(kToolRectangle, std::make_shared<TTwoCornerTool>());
  engine.RegisterTool(kToolHide, std::make_shared<TTwoCornerTool>());
  engine.RegisterTool(kToolPatterns, std::make_shared<TTwoCornerTool>());
  engine.RegisterTool(kToolClone, std::make_shared<TCloneTool>());
  engine.RegisterTool(kToolMagnify, std::make_shared<TMagnifyTool>());
}

}  // namespace plandera
