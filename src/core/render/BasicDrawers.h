#pragma once

#include "core/render/ElementDrawers.h"

namespace plandera {

// The element types the renderer draws itself.

// Line (0): a segment from BegPt to EndPt; a white line stays white in black-and-white mode.
void DrawLineElement(TDrawCall& call);
// Rectangle (3): the closed outline through BegPt + pts[0 … 3].
void DrawRectangleElement(TDrawCall& call);
// Polygon (8): the closed outline through the numpts vertices.
void DrawPolygonElement(TDrawCall& call);
// Hide area (12): the rectangle's corners filled white with a white pen (a
// highlighted one keeps its highlight pen), covering what was drawn before it.
void DrawHideElement(TDrawCall& call);

// Registers the four above. Clones (11) are never drawn, so nothing is registered for them.
void RegisterBasicDrawers(TElementDrawers& drawers);

}  // namespace plandera
