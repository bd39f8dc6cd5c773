#pragma once

#include <optional>
#include <string>

namespace plandera {

// The prompt bar while no tool is chosen.
inline constexpr const char* kIdlePrompt =
    "Click on a drawing tool button to select it.  -  Right-click toolbar buttons for help.";
// The prompts of the polygon tools after a finished or discarded shape.
inline constexpr const char* kPolygonBeginPrompt = "Click at a point to begin.  Esc to quit.";
inline constexpr const char* kFilledPolygonBeginPrompt = "Click a point at which to begin.  Esc to quit.";

// The prompt a tool shows when asked for its own (ShowPrompt with no text), by
// its in-progress state; placingFigure selects the move tools' texts while a
// new figure is being placed. Tools without an entry leave the prompt as it is.
std::optional<std::string> DefaultToolPrompt(int tool, bool inProgress, bool placingFigure = false);

}  // namespace plandera
