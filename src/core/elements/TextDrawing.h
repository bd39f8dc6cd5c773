#pragma once

#include "core/render/ElementDrawers.h"

namespace plandera {

// Draws a text element (5): its own font and colour, the size fitted to the
// plan when texts scale, macros expanded, turned by Deg, on a transparent
// background. Measures and stores the extent first when the marker asks for
// it, and stores a size of 0 as 8; the surface keeps its font.
void DrawTextElement(TDrawCall& call);

// Whether texts scale with the plan in a render context.
bool TextsScaleWithPlan(const TRenderContext& ctx);

}  // namespace plandera
