/*
 * Registers the ellipse, arc and Bezier handlers with the engine, and starts the registered Bezier
 * handler in contiguous mode.
 */
#include "core/tools/CurveTools.h"

#include <memory>

#include "core/tools/ArcTool.h"
#include "core/tools/BezierTool.h"
#include "core/tools/EllipseTool.h"
#include "core/tools/ToolEngine.h"

namespace plandera {

void RegisterCurveTools(TToolEngine& engine) {
  engine.RegisterTool(kToolEllipse, std::make_shared<TEllipseTool>());
  engine.RegisterTool(kToolArc, std::make_shared<TArcTool>());
  engine.RegisterTool(kToolBezier, std::make_shared<TBezierTool>());
}

bool StartContiguousBeziers(TToolEngine& engine) {
  // Null when the handler under kToolBezier is absent or is not a TBezierTool.
  auto* bezier = dynamic_cast<TBezierTool*>(engine.Handler(kToolBezier));
  if (bezier == nullptr) {
    return false;
  }
  bezier->StartContiguous(engine);
  return true;
}

}  // namespace plandera
