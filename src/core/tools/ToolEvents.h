#pragma once

#include "core/render/PixelGeometry.h"

namespace plandera {

// The mouse button of a pointer event (the engine numbers left 0, right 1).
enum class TMouseButton : int { Left = 0, Right = 1, Middle = 2 };

// The keys and buttons held while an event happened.
struct TShiftState {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  bool LeftHeld = false;
  bool RightHeld = false;
};

// One plain pointer event of the plan image: the button, what was held, and the
// bitmap pixel without the view origin (the widget's own coordinates).
// Keyboard-made presses (Enter) set FromKeyboard.
struct TPointerEvent {
  TMouseButton Button = TMouseButton::Left;
  TShiftState State;
  PixelPoint Pixel;
  bool FromKeyboard = false;
};

// What a press asks of the window around the plan image.
enum class TPressOutcome {
  Handled,         // the engine handled it (or ignored it on purpose)
  NoPlan,          // no plan is loaded: nothing happened
  LayerInvisible,  // the active layer is hidden: "Active Layer Invisible" was flashed
  HiddenItems,     // Ctrl+Alt+Shift right press: show the hidden File items
  SelectionMenu,   // open popupSelected at MenuAt; Element was selected
  ImageMenu,       // open imagePopup at MenuAt
};

struct TPressResult {
  TPressOutcome Outcome = TPressOutcome::Handled;
  PixelPoint MenuAt;  // bitmap pixels
  int Element = -1;   // the element hit by a right press
};

// The pointer shapes the engine asks the plan image to show.
enum class TToolCursor { Drawing, Arrow, Text, Hand, Move, DragPlan };

}  // namespace plandera
