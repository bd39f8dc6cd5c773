#pragma once

#include <string>

#include "core/model/ElementTypes.h"

namespace plandera {

// The drawing-tool codes the engine switches between. They share their
// numbering with the element types; codes 16, 23 and 25 are no element. The
// selection tools are kToolSelElement (15) and kToolSelGroup (17) of the element
// types; the Line tool and "no tool" are named apart from the default-tool
// values of the settings.
enum TToolCode : int {
  kLineTool = 0,
  kToolDimension = 1,
  kToolEllipse = 2,
  kToolRectangle = 3,
  kToolPatterns = 4,
  kToolText = 5,
  kToolDoor = 6,
  kToolArc = 7,
  kToolPolygon = 8,
  kToolFilledPolygon = 9,
  kToolWall = 10,
  kToolClone = 11,
  kToolHide = 12,
  kToolWindow = 13,
  kToolFigure = 14,
  kNoTool = 16,
  kToolMove = 18,
  kToolResize = 19,
  kToolCalcArea = 20,
  kToolCalcDistance = 21,
  kToolMagnify = 22,
  kToolFastText = 24,
  kToolReposition = 25,
  kToolAutoLine = 26,
  kToolStairs = 33,
  kToolImage = 34,
  kToolBezier = 35,
  kToolScaledFillPoly = 36,
  kToolNewMove = 37,
  kToolWallDimension = 38,
  kToolLastCode = 41,
};

// Whether a value names a tool (0 … 41).
constexpr bool IsToolCode(int code) {
  return code >= 0 && code <= kToolLastCode;
}

// "Default Drawing Tool" as the engine takes it: 0, 15, 16 and 17 stand, anything else is 0.
int ValidDefaultTool(int code);

// The caption of the menu item that cancels a tool: "&Cancel ", the tool's name and " tool".
std::string CancelToolCaption(int code);

}  // namespace plandera
