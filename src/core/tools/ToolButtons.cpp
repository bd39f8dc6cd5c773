/*
 * Holds the table of tool-bar buttons, one row per button in enum order, and answers lookups in
 * it. ToolButtonInfo indexes the table by the enum's value, and ButtonOfTool searches it for a
 * tool code. ToolBarHelpTopic matches control names, then a few other tool-bar names. The engine's
 * button handling reads each row's action, tool, prompt and cursor choice.
 */
#include "core/tools/ToolButtons.h"

#include <string_view>

#include "core/tools/ToolCodes.h"

namespace plandera {
namespace {

using B = TToolButton;
using A = TButtonAction;

// Shared by the polygon and filled polygon rows.
constexpr const char* kPointsPrompt = "Click a point at which to begin. Esc to quit.";

// The rows must stay in the enum's order, because ToolButtonInfo uses the enum value as the index.
const std::array<TToolButtonInfo, kToolButtonCount> kButtons = {{
    {B::SelElementCMD, "SelElementCMD", "Select elements", kToolSelElement, A::SelectTool, nullptr, "select elements", true},
    {B::LineCMD, "LineCMD", "Draw lines", kLineTool, A::SelectTool, nullptr, "draw lines", false},
    {B::PolyCMD, "PolyCMD", "Draw polygons", kToolPolygon, A::SelectTool, kPointsPrompt, "draw polygons", false},
    {B::ArcCMD, "ArcCMD", "draw arcs", kToolArc, A::SelectTool, "Click at the first end of the arc.  Esc to quit.",
     "draw arcs", false},
    {B::WallCMD, "WallCMD", "Draw walls", kToolWall, A::SelectTool,
     "Click the point at which to begin drawing.  Esc to quit.", "draw walls", false},
    {B::DoorCMD, "DoorCMD", "Insert doors", kToolDoor, A::SelectTool,
     "Click the position for the hinged edge of the door. Esc to quit.", "Insert doors", false},
    {B::TextCMD, "TextCMD", "insert text", kToolText, A::ToolDialog, nullptr, "insert text", false},
    {B::FillCMD, "FillCMD", "Draw filled polygons", kToolFilledPolygon, A::ToolDialog, kPointsPrompt, "filled polygons", false},
    {B::HideCMD, "HideCMD", "Erase an area", kToolHide, A::SelectTool, nullptr, "hide", false},
    {B::PictureCMD, "PictureCMD", "Insert a picture", -1, A::InsertPicture, nullptr, "Insert Picture", false},
    {B::SelGroupCMD, "SelGroupCMD", "Select a group of elements", kToolSelGroup, A::SelectTool,
     "Click a corner of a box to include elements to be selected.", "select group", true},
    {B::DimCMD, "DimCMD", "Insert dimensions", kToolDimension, A::SelectTool, nullptr, "insert dimensions", false},
    {B::RectCMD, "RectCMD", "Draw rectangles", kToolRectangle, A::SelectTool, nullptr, "draw rectangles", false},
    {B::CircleCMD, "CircleCMD", "draw ellipses", kToolEllipse, A::SelectTool, nullptr, "draw ellipses", false},
    {B::FramingCMD, "FramingCMD", "Draw scalable patterns", -1, A::ToolDialog, nullptr, "scalable patterns", false},
    {B::WindowCMD, "WindowCMD", "Insert windows", kToolWindow, A::SelectTool,
     "Begin dragging at one edge of the window. Esc to quit.", "insert windows", false},
    {B::FastTextCMD, "FastTextCMD", "fast text", kToolFastText, A::SelectTool, nullptr, "fast text", false},
    {B::FigsCMD, "FigsCMD", "Insert pre-drawn figures", kToolFigure, A::ToolDialog, nullptr, "insert figures", false},
    {B::CloneCMD, "CloneCMD", "Clone an element", kToolClone, A::Clone, nullptr, "clone element", false},
    {B::BezierCMD, "BezierCMD", "Draw bezier curves", kToolBezier, A::SelectTool, nullptr, "draw bezier curves", false},
}};

}  // namespace

const TToolButtonInfo& ToolButtonInfo(TToolButton button) {
  int index = static_cast<int>(button);
  // A value outside the table falls back to the first row rather than reading past the end.
  return kButtons[static_cast<size_t>(index >= 0 && index < kToolButtonCount ? index : 0)];
}

std::optional<TToolButton> ButtonOfTool(int tool) {
  // Scaled filled polygons and pattern rectangles are chosen by the framing dialog, so they map to
  // its button, whose row has no tool code.
  if (tool == kToolScaledFillPoly || tool == kToolPatterns) {
    return TToolButton::FramingCMD;
  }
  for (const TToolButtonInfo& info : kButtons) {
    // The first matching row wins; requiring tool >= 0 keeps the rows holding -1 from matching a
    // -1 code.
    if (info.tool == tool && tool >= 0) {
      return info.button;
    }
  }
  // Codes with no row, such as the resize tool's, get no button.
  return std::nullopt;
}

std::string ToolBarHelpTopic(const std::string& name) {
  for (const TToolButtonInfo& info : kButtons) {
    // Drawing buttons are matched first by their exact control name.
    if (name == info.name) {
      return info.helpTopic;
    }
  }
  if (name == "UndoCMD" || name == "RedoCMD") {
    return "undo redo";
  }
  if (name == "RedrawCMD") {
    return "redraw plan";
  }
  if (name == "ScaleInCMD" || name == "ScaleOutCMD" || name == "ZoomCMD") {
    return "zoom plan";
  }
  // Any other name gets the index page.
  return "index";
}

}  // namespace plandera
