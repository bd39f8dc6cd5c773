/*
 * Maps a navigation step and the current index to a target index, and formats the window's element
 * line.
 */
#include "core/editing/ViewAlterSteps.h"

#include <algorithm>

namespace plandera {
namespace {

constexpr int kPage = 10;

}  // namespace

int ViewAlterTarget(TViewAlterStep step, int current, int count) {
  // With count 0 or 1, last is 0, so every step answers 0.
  const int last = std::max(count - 1, 0);
  int target = current;
  switch (step) {
    case TViewAlterStep::Home: target = 0; break;
    case TViewAlterStep::End: target = last; break;
    case TViewAlterStep::PageUp: target = current - kPage; break;
    case TViewAlterStep::PageDown: target = current + kPage; break;
    case TViewAlterStep::Previous: target = current - 1; break;
    case TViewAlterStep::Next: target = current + 1; break;
  }
  // A single clamp bounds every case; for example, Page Up from 3 gives -7, which is clamped to 0.
  return std::clamp(target, 0, last);
}

std::string ViewAlterElementText(int index, const std::string& typeName, bool invisible) {
  return " " + std::to_string(index) + (invisible ? ": (Invisible) " : ":  ") + typeName;
}

}  // namespace plandera
