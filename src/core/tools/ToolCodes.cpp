/*
 * Clamps the configured default tool to the four codes the engine accepts, and builds the
 * cancel-menu caption from a tool's name.
 */
#include "core/tools/ToolCodes.h"

namespace plandera {

int ValidDefaultTool(int code) {
  switch (code) {
    case kLineTool:
    case kToolSelElement:
    case kNoTool:
    case kToolSelGroup:
      return code;
    default:
      return kLineTool;
  }
}

std::string CancelToolCaption(int code) {
  return "&Cancel " + ToolName(code) + " tool";
}

}  // namespace plandera
