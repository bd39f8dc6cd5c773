#pragma once

#include "core/services/Prompter.h"

namespace plandera {

// MovePlan1Click needs at least one element; without one it tells the user so and answers
// false. With elements the caller zooms out, selects all and starts the move tool.
bool CheckPlanToMove(int elementCount, Prompter& prompter);

}  // namespace plandera
