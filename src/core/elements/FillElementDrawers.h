#pragma once

#include "core/render/ElementDrawers.h"

namespace plandera {

// Registers the drawing of the filled polygon (9), the pattern rectangle (4)
// and the pattern polygon (36).
void RegisterFillElementDrawers(TElementDrawers& drawers);

}  // namespace plandera
