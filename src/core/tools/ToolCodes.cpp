#include "core/tools/ToolCodes.h"

namespace plandera {

int ValidDefaultTool(int code) {
  switch (code) {
    case kToolLine:
    case kToolSelectElement:
    case kToolNone:
    case kToolSelectGroup:
      return code;
    default:
      return kToolLine;
  }
}

std::string CancelToolCaption(int code) {
  return "&Cancel " + ToolName(code);
}

}  // namespace plandera
