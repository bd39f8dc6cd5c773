#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/editing/RecordTransforms.h"
#include "core/elements/ExtentContext.h"
#include "core/model/CopyList.h"
#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"
#include "core/plans/PlanSnapshot.h"
#include "core/services/Prompter.h"

namespace plandera {

// The alterations of the selection as plain operations on the plan: no dialogs, no drawing.
// The window asks the user, calls one of these, then redraws. Each one skips selected indices
// that are no longer in the plan, and sets the snapshot's AlteredSinceSnapshot and the plan's
// modified flag only when an element really changed. The geometric ones change either every
// selected element or none: when any element would leave the plan's range they answer
// OutOfRange and the plan stays byte for byte as it was.

// What an alteration works on.
struct Alteration {
  TRecs& plan;
  TSelectedNumList& selection;
  TPlanSnapshot& snapshot;
};

// How an alteration ended.
enum class AlterResult {
  Changed,     // at least one element changed; altered and modified are set
  Unchanged,   // nothing to do (nothing selected that exists, or nothing differed)
  OutOfRange,  // refused: some element would leave the plan's range; nothing changed
};

// The flash the window shows for OutOfRange.
inline constexpr const char* kLeavesPlanRange = "The selection would leave the plan's range";

// The centre a rotation turns about: the selection's extent (left, top, right, bottom) gives
// (left + Round((right − left) · 0.5), top + Round((bottom − top) · 0.5)). Nothing when no
// selected element has a box.
std::optional<TPoint32> RotationCentre(const TRecs& plan, const TSelectedNumList& selection,
                                       const ExtentContext& extents);

// Rotate: every selected element turned by `degrees` (clockwise on the screen; the dialog's
// counter-clockwise d is 360 − d) about RotationCentre.
AlterResult RotateSelection(Alteration alteration, int degrees, const ExtentContext& extents);

// The picture rotation dialog accepted: when exactly one element is selected and it is a
// picture, SetPictureTurn with the chosen angle.
AlterResult TurnSelectedPicture(Alteration alteration, int angle);

// Flip horizontally or vertically about the middle of the selection's extent. The extent is
// taken at one inch per pixel (the context's zoom replaced by unitsPerInch; the view's zoom is
// not touched), and every element mirrored by MirrorRecord across L + R (or T + B).
AlterResult FlipSelection(Alteration alteration, MirrorAxis axis, const ExtentContext& extents,
                          const RecordMirrorContext& mirror);

// A frame in bitmap pixels, as the resize frame keeps it.
struct PixelFrame {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// A resize from the frame as it was when the resize began to the frame released.
struct FrameChange {
  PixelFrame before;
  PixelFrame after;
  int32_t zoom = 1;  // plan units per pixel
  // The view origin in pixels, when one is in force; (0, 0) otherwise.
  int32_t originX = 0;
  int32_t originY = 0;
};

// The scale a frame change gives: sx = new width / old width, sy = new height / old height
// (0 when the old size is 0), c0 and c1 the old and new frame centres (integer halving) in plan
// units, the view origin included.
RecordScale ScaleForFrames(const FrameChange& change);

// Resize: every selected element scaled by ScaleRecord.
AlterResult ResizeSelection(Alteration alteration, const RecordScale& scale, int32_t unitsPerInch);

// Move by plan units: every selected element shifted by (dx, dy).
AlterResult MoveSelection(Alteration alteration, int64_t dx, int64_t dy);

// Moving to a target: the selection moved by (target − from) pixels × zoom, where from is the
// move's reference point R (both in pixels). The move tool then takes the target as its R.
AlterResult MoveSelectionToTarget(Alteration alteration, int32_t fromX, int32_t fromY, int32_t targetX,
                                  int32_t targetY, int32_t zoom);

// Delete: every selected element that exists, from the last index down; the selection is
// cleared either way.
AlterResult DeleteSelection(Alteration alteration);

// What "Delete Options" asks for: 0 delete, 1 cut to the buffer, 2 ask the user.
enum class DeleteChoice { Delete, Cut, Nothing };

// The deletion "Delete Options" leads to: 0 Delete, 1 Cut, 2 whatever ask answers (the Delete
// Options dialog: Delete, Cut, or Nothing when cancelled), any other value Nothing.
DeleteChoice ChooseDeletion(int deleteOptions, const std::function<DeleteChoice()>& ask);

// The end of the delete question: " " + the type name + "?" for one selected element,
// " selected group?" for several ("Permanently Delete" + it, " Delete " + it).
std::string DeleteQuestionSuffix(const TRecs& plan, const TSelectedNumList& selection);

// Carries out a choice: Delete as DeleteSelection; Cut through CutToBuffer (the elements copied
// to the buffer in list order, then deleted); Nothing changes nothing.
AlterResult CarryOutDeletion(DeleteChoice choice, Alteration alteration, TCopyList& buffer,
                             uint8_t metricMode, Prompter& prompter);

// Colour: texts take it in Recfont.FontColor, walls in Fill.color, every other type in ln.color.
AlterResult RecolourSelection(Alteration alteration, int32_t colour);

// Line style: every selected element except texts takes ln.Style and ln.width.
AlterResult RestyleSelection(Alteration alteration, uint8_t style, int32_t width);

// Stacking. Front and Back move the selected elements to the end (start) of the list in their
// relative order; the selection then names count − 1, count − 2, … (Front) or 0, 1, … (Back).
// Forward and Backward move each selected element one place up (down), swapping only with an
// unselected neighbour, so a run of selected elements moves as a block; the selection keeps
// its order and names the same elements. Each sets AlteredSinceSnapshot so that Undo all
// Alterations restores the order.
AlterResult BringSelectionToFront(Alteration alteration);
AlterResult SendSelectionToBack(Alteration alteration);
AlterResult BringSelectionForward(Alteration alteration);
AlterResult SendSelectionBackward(Alteration alteration);

// "Set Drawing Color to the Line Color of This Element": the element's ln.color when exactly
// one existing element is selected.
std::optional<int32_t> LineColourOfSelection(const TRecs& plan, const TSelectedNumList& selection);

}  // namespace plandera
