#pragma once

#include <functional>
#include <span>

#include "core/files/PlanFileCommands.h"

namespace plandera {

// The questions when the program is left: every modified plan in list order is asked about with
// "Save Plan?"; Yes brings it to the front and saves it, and when that save does not end in a
// written file (dialog cancelled, write failed or given up) the program stays open and the plan
// stays modified. Cancel keeps the program open, and the remaining plans are still asked about.
// With no plan asked about and "Prompt on Shutdown" on, "Quit ?" decides. A program closing to
// replace itself asks nothing. Answers whether the program may close.
bool ConfirmLeavingProgram(PlanFileCommands& files, Prompter& prompter, std::span<TRecs* const> plans,
                           const std::function<void(TRecs&)>& makeCurrent, bool closingForUpdate = false);

}  // namespace plandera
