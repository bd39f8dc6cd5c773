#pragma once

#include "core/elements/ElementBuilder.h"

namespace plandera {

// Registers the builders of line, rectangle, hide and polygon.
void RegisterPlainBuilders(TElementBuilders& builders);

}  // namespace plandera
