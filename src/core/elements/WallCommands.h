#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/elements/WallBuilder.h"
#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"

namespace plandera {

// What a command on the selected walls did: whether the plan changed, and the
// short notice to show when it refused (empty otherwise).
struct TWallCommandResult {
  bool changed = false;
  std::string notice;
};

// The notices of refused conversions.
inline constexpr const char* kLineTooShortNotice =
    "The line is shorter than one pixel at this zoom, so no wall was made from it.";
inline constexpr const char* kRectangleTooSmallNotice =
    "A side of the rectangle is shorter than one pixel at this zoom, so no walls were made from it.";

// The settings the wall dialog opens with for the selection: those of the first
// selected element when it is a wall (thickness as its magnitude), over `base`
// (the global settings, which keep what a wall does not store). Nothing when the
// first selected element is no wall.
std::optional<TWallSpec> SpecOfFirstSelectedWall(const TRecs& plan, const TSelectedNumList& selection,
                                                 const TWallSpec& base);

// Change Wall Specs: every selected wall takes spacing, frame thickness, colours and
// pattern from `spec`, and its thickness as |spec thickness| with the sign of its own;
// its far face (pts[2], pts[3]) is rebuilt from the new thickness so that hit test
// and snapping match the drawing. The plan is marked modified when a wall changed.
TWallCommandResult ChangeWallSpecs(TRecs& plan, const TSelectedNumList& selection, const TWallSpec& spec);

// Convert This Line to a Wall: when the first selected element is a line, a wall with
// the current settings and negated thickness (on the line's left as seen on the
// screen) is built from its ends quantised to the zoom, keeping the line's pen and
// layer; it is appended, the line deleted, the selection cleared. Anything else
// changes nothing; a line that quantises to one point is refused with a notice.
TWallCommandResult ConvertLineToWall(TRecs& plan, TSelectedNumList& selection, const TWallSpec& spec,
                                     int32_t zoom);

// Convert This Rectangle to a Rectangle of Walls: with exactly one selected element,
// a rectangle, four walls with the current settings run from corner to corner in
// stored order (BegPt + pts[0 … 3], so a turned rectangle gets turned walls; an
// unturned one gets them inside it). All four are appended and the rectangle
// deleted, or, when one of them would have no length, nothing changes and a notice
// says why. The selection is cleared on success.
TWallCommandResult ConvertRectangleToWalls(TRecs& plan, TSelectedNumList& selection, const TWallSpec& spec,
                                           int32_t zoom);

}  // namespace plandera
