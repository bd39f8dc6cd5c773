#pragma once

#include <optional>
#include <string>

#include "core/render/PixelGeometry.h"
#include "core/tools/ToolButtons.h"

namespace plandera {

// Moves the mouse pointer onto a bitmap pixel. The plan image implements it;
// where the platform cannot move the pointer it answers false and the engine
// goes on working from the clicked points.
class TPointerWarp {
 public:
  virtual ~TPointerWarp() = default;
  virtual bool WarpCursor(PixelPoint bitmapPoint) = 0;
};

// The snap grid as the engine sees it: whether snapping is on and where a
// pixel lands. The snap module implements it; without one nothing snaps.
class TSnapHook {
 public:
  virtual ~TSnapHook() = default;
  virtual bool SnapOn() const = 0;
  virtual PixelPoint SnapPoint(PixelPoint p) const = 0;
};

// What the engine asks of the main window: the parts of other subsystems
// (selection, hairs, menus, dialogs) it triggers but does not own. Every
// step has a harmless default, so a window (or a test) overrides only what it has.
class TToolHost {
 public:
  virtual ~TToolHost() = default;

  // Selection (the hit test of a right press; selecting the element hit, with
  // the alteration bar and the special button; dropping the selection).
  virtual int HitTest(PixelPoint /*p*/) { return -1; }
  virtual void SelectOnly(int /*index*/) {}
  virtual bool HasSelection() { return false; }
  virtual void UnselectAll() {}

  // Cross hairs around a click, and the hairs and edge scrolling of a move.
  virtual void EraseCrossHairs(PixelPoint /*p*/) {}
  virtual void DrawCrossHairs(PixelPoint /*p*/) {}
  virtual void PointerMoved(PixelPoint /*p*/) {}

  // The plan was redrawn by the engine (cross hairs and the snap grid follow).
  virtual void PlanRedrawn() {}
  // An element was added: Undo captions and the element count.
  virtual void ElementAdded() {}
  // A new element (the ellipse just drawn) becomes the only selected element and follows
  // the pointer to be placed (the move alteration).
  virtual void SelectAndStartMoving(int /*index*/) {}
  // Shows the floating instruction window (a caption and one text); CancelTool closes it.
  virtual void ShowInstructions(const std::string& /*caption*/, const std::string& /*text*/) {}
  // The measurement marks of the area and distance tools are cleared.
  virtual void ClearMeasurementMarks() {}
  // CancelTool: the magnify button back to "Magnify area" unless magnified, and the
  // floating instruction window closed.
  virtual void ToolCancelled() {}

  // Buttons that need a dialog first: the text, fill, scalable-patterns and figure
  // dialogs. Answers the tool to select, or nothing when the dialog was cancelled.
  virtual std::optional<int> RunToolDialog(TToolButton /*button*/) { return std::nullopt; }
  // The picture button inserts a picture from a file.
  virtual void InsertPicture() {}

  // The magnify tool's second click: enlarge the area between the two corners (bitmap pixels,
  // in the order they were clicked).
  virtual void MagnifyAreaChosen(PixelPoint /*first*/, PixelPoint /*second*/) {}
};

}  // namespace plandera
