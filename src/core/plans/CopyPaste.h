#pragma once

#include <cstdint>

#include "core/elements/ExtentContext.h"
#include "core/model/CopyList.h"
#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"
#include "core/plans/PlanSnapshot.h"
#include "core/plans/UndoRedo.h"
#include "core/services/Prompter.h"

namespace plandera {

// The visible part of the drawing, on which pasted and loaded elements are centred: the zoom
// (plan units per pixel), the view origin, the scroll positions and the scroll box's client size.
struct VisibleArea {
  int32_t zoom = 1;
  int32_t originX = 0;
  int32_t originY = 0;
  int32_t scrollX = 0;
  int32_t scrollY = 0;
  int32_t clientWidth = 0;
  int32_t clientHeight = 0;
};

// What Paste needs besides the plan, the buffer and the selection.
struct PasteOptions {
  bool keepLayersOnPaste = false;  // "Keep Layers On Paste"
  uint8_t metricMode = 0;          // the drawing mode of the plan pasted into
  VisibleArea area;
  ExtentContext extents;
};

// Copy to the buffer: the buffer is emptied and takes a copy of every selected element in list
// (stacking) order, whatever the order of selection, and the plan's drawing mode. With nothing
// selected the user is told and nothing changes. Answers whether anything was copied.
bool CopyToBuffer(const TRecs& plan, const TSelectedNumList& selection, TCopyList& buffer, uint8_t metricMode,
                  Prompter& prompter);

// Cut: copy to the buffer, then delete the selected elements, clear the selection, set
// AlteredSinceSnapshot and mark the plan modified. With nothing selected nothing happens.
bool CutToBuffer(TRecs& plan, TSelectedNumList& selection, TCopyList& buffer, uint8_t metricMode,
                 TPlanSnapshot& snapshot, Prompter& prompter);

// Moves the selected elements (BegPt and EndPt; relative points go with BegPt) so that the
// centre of their extent lands on the centre of the visible part of the drawing. Halves are
// truncated toward zero. A selection with nothing to measure stays where it is.
void CentreOnVisibleArea(TRecs& plan, const TSelectedNumList& selection, const VisibleArea& area,
                         const ExtentContext& extents);

// Paste: the snapshot is taken first (so Undo all Alterations removes exactly the pasted group),
// then a copy of every buffered element is appended — keeping its layer (registered in the
// plan's layer table) with "Keep Layers On Paste", else on the active layer — and selected,
// the group is centred on the visible part, AlteredSinceSnapshot is set, a plan without an
// active layer gets its first one active, and the plan is marked modified. Elements from a plan
// of the other drawing mode keep their coordinates and the user is told once. Answers false
// (and changes nothing) when the buffer is empty.
bool PasteFromBuffer(TRecs& plan, TSelectedNumList& selection, const TCopyList& buffer,
                     TPlanSnapshot& snapshot, Prompter& prompter, const PasteOptions& options);

// Make a Copy: copy to the buffer, then paste at once.
bool MakeACopy(TRecs& plan, TSelectedNumList& selection, TCopyList& buffer, TPlanSnapshot& snapshot,
               Prompter& prompter, const PasteOptions& options);

// What a plan of one drawing mode says when it takes elements from a plan of the other.
inline constexpr const char* kFromMetricPlan = "Elements come from a metric plan and will change size";
inline constexpr const char* kFromUsaPlan = "Elements come from a USA plan and will change size";
// Tells the user, when the modes differ, that the elements keep their coordinates.
void TellWhenModesDiffer(uint8_t fromMode, uint8_t toMode, Prompter& prompter);

// The layer that loaded and pasted elements take when they do not keep their own: the active
// layer, or "Base Layer" (registered) when the plan has none active.
std::string LayerForNewElements(TRecs& plan);

// Paste controls: " Paste Group from Buffer" for several buffered elements, "&Paste " + the
// display name + " from Buffer" for one; disabled when the buffer is empty or no plan is open.
MenuCaption PasteCaption(const TCopyList& buffer, bool planOpen);

// The Cut, Copy and Make a Copy items of the Edit menu. s is a blank and the display name of the
// selected element when exactly one selection entry names an element of the plan, else
// " selected group"; all three are enabled when something is selected.
struct SelectionCaptions {
  MenuCaption cut;
  MenuCaption copy;
  MenuCaption makeCopy;
};
SelectionCaptions SelectionCaptionsFor(const TRecs& plan, const TSelectedNumList& selection);

}  // namespace plandera
