/*
 * Maps a tool code and its state to the text the prompt bar shows when a tool asks for its default
 * prompt. Most tools choose between two texts by whether a shape is under way. The two move tools
 * choose by whether a new figure is being placed instead, and several tools have one text in every
 * state. A tool code with no case gives nothing, so the caller keeps the prompt it already shows.
 */
#include "core/tools/ToolPrompts.h"

#include "core/tools/ToolCodes.h"

namespace plandera {
namespace {

// Answers first when second is false and other when it is true; for example Pick(true, "a", "b")
// gives "b", built into a new std::string.
std::string Pick(bool second, const char* first, const char* other) {
  return second ? other : first;
}

}  // namespace

// inProgress matters only to the two-text cases; placingFigure is read only by kToolMove and
// kToolNewMove.
std::optional<std::string> DefaultToolPrompt(int tool, bool inProgress, bool placingFigure) {
  switch (tool) {
    case kLineTool:
      return Pick(inProgress, "Click to begin drawing a line.", "Click to end drawing a line.");
    case kToolDimension:
      return Pick(inProgress, "Click the point from which to begin measuring.",
                  "Click the point at which to end measuring.");
    case kToolEllipse:
      return Pick(inProgress, "Click on the Center of the ellipse",
                  "Adjust the ellipse as needed, then click again. Shift to make a Circle");
    case kToolRectangle:
    // The pattern rectangle shares the rectangle's corner prompts.
    case kToolPatterns:
      return Pick(inProgress, "Click on a corner of the rectangle.", "Click on the corner opposite.");
    case kToolText:
      return "Drag text to the appropriate position , then click.  Esc to quit.";
    // All four polygon-like tools share one text whatever their state; their begin prompts are the
    // header constants, which this switch never returns.
    case kToolPolygon:
    case kToolFilledPolygon:
    case kToolCalcArea:
    case kToolScaledFillPoly:
      return "Click further points as needed.  Click twice in the same place to end.";
    case kToolHide:
      return Pick(inProgress, "Click on the First corner of the area to hide.",
                  "Click on the opposite corner of the area to hide.");
    case kToolFigure:
      return "Left click to place figure.  Right click rotates.  + or - to resize.";
    case kToolSelElement:
      return "Click on the element to be selected.  Esc to quit.";
    case kNoTool:
      // With no tool chosen the idle prompt is answered whatever the flags.
      return kIdlePrompt;
    case kToolMove:
      return Pick(placingFigure, "Move selection. Double click to anchor.",
                  "Move the figure if needed. Click to end.");
    case kToolResize:
      return "Drag the \"Handles\" to resize the selection.  Esc to quit";
    case kToolMagnify:
      return Pick(inProgress, "Click a corner of the area to be enlarged.  Esc to quit",
                  "Then click the opposite corner of the area to be enlarged.");
    case kToolFastText:
      return "Click where you want the text to start.";
    case kToolStairs:
      return "Click at the lower left corner of the stairs.";
    case kToolNewMove:
      return Pick(placingFigure,
                  "Drag selection w/ Left Button. Release button to anchor. Double Click to end",
                  "Drag the figure if needed. Double Click to end.");
    // Any tool code not listed above answers nullopt, so ShowPrompt leaves the bar as it is.
    default:
      return std::nullopt;
  }
}

}  // namespace plandera
