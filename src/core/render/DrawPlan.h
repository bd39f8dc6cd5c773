#pragma once

#include "core/render/RenderContext.h"

namespace plandera {

class TRecs;
class TSurface;

// What a call of DrawPlan did.
enum class TRedrawResult {
  Drawn,     // the plan was drawn
  Deferred,  // a redraw was running; it draws the plan once more when it ends
};

// Draws the whole plan on the screen image:
//  1. fills the clip rectangle white; the AfterClear hook (vertex marks, cross-hairs flag);
//  2. when the plan has elements and is shown: busy cursor, the view origin as
//     viewport origin, cross-hairs off, and every element in list order (a
//     failure inside one element is swallowed and the loop goes on);
//  3. cross-hairs on, the snap grid over the clip rectangle, and every selected
//     element again, highlighted;
//  4. the main window's drawing pen back on the surface, quick text, cursor back.
// An empty plan gets the white clip rectangle and the grid only.
// A redraw never nests: called while one runs (from a hook), it only asks the
// running one to draw again when it ends.
TRedrawResult DrawPlan(TRecs& plan, TSurface& surface, TRenderContext& ctx);

// DrawElement of the element at `index` on the screen image, neither
// highlighted nor as a rubber band; an index outside the list draws nothing.
// False when nothing was drawn or the element's drawing failed.
bool DrawElementAt(TRecs& plan, int index, TSurface& surface, TRenderContext& ctx);

// DrawElementAt of the last element: what a tool calls after appending one.
bool DrawLastElement(TRecs& plan, TSurface& surface, TRenderContext& ctx);

}  // namespace plandera
