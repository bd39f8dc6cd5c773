#pragma once

#include <array>
#include <optional>
#include <string>

namespace plandera {

// The twenty drawing-tool buttons of the tool bar, in the order the keyboard
// walks them: the left column top to bottom, then the right column.
enum class TToolButton : int {
  SelElementCMD,
  LineCMD,
  PolyCMD,
  ArcCMD,
  WallCMD,
  DoorCMD,
  TextCMD,
  FillCMD,
  HideCMD,
  PictureCMD,
  SelGroupCMD,
  DimCMD,
  RectCMD,
  CircleCMD,
  FramingCMD,
  WindowCMD,
  FastTextCMD,
  FigsCMD,
  CloneCMD,
  BezierCMD,
};
inline constexpr int kToolButtonCount = 20;

// What pressing a button does before any tool-specific step.
enum class TButtonAction {
  SelectTool,     // select `tool`, then show `prompt` (or the tool's own prompt)
  ToolDialog,     // a dialog chooses the tool (text, fill, scalable patterns, figures)
  InsertPicture,  // no tool: a picture is inserted from a file
  Clone,          // the clone tool, when the plan has an element
};

// One row of the tool-button table.
struct TToolButtonInfo {
  TToolButton button;
  const char* name;  // the control's name, "LineCMD"
  const char* hint;  // the button's tool tip, "Draw lines"
  int tool;          // the tool it selects (-1: chosen by a dialog or none)
  TButtonAction action;
  const char* prompt;     // the prompt it shows; nullptr: the tool's default prompt
  const char* helpTopic;  // the help page a right press on it opens
  bool arrowCursor;       // the selection buttons show the arrow pointer
};

// The row of a button.
const TToolButtonInfo& ToolButtonInfo(TToolButton button);

// The button of a tool code, for raising and pressing; none for tools without one.
std::optional<TToolButton> ButtonOfTool(int tool);

// The help topic of a right press on a tool-bar button named `name` (the drawing buttons,
// "UndoCMD", "RedoCMD", "RedrawCMD", "ZoomCMD"…); "index" for any other.
std::string ToolBarHelpTopic(const std::string& name);

}  // namespace plandera
