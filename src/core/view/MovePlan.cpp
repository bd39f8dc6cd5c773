/*
 * Lets the move-plan command go on only when the plan has elements.
 */
#include "core/view/MovePlan.h"

namespace plandera {

bool CheckPlanToMove(int elementCount, Prompter& prompter) {
  if (elementCount > 0) {
    return true;
  }
  prompter.Tell("No elements", "No Drawing elements to move");
  return false;
}

}  // namespace plandera
