#pragma once

#include <string>

namespace plandera {

// The steps of the View / Alter window through the plan in drawing order.
enum class TViewAlterStep { Home, End, PageUp, PageDown, Previous, Next };

// The element a step goes to from `current` in a plan of `count` elements: Home 0, End the
// last, Page Up / Page Down ten back or on, Previous / Next one; never below 0 or past the last.
int ViewAlterTarget(TViewAlterStep step, int current, int count);

// The window's element line: " " + index + ":  " + type name, or " " + index + ": (Invisible) " +
// type name when the element's layer is hidden.
std::string ViewAlterElementText(int index, const std::string& typeName, bool invisible);

}  // namespace plandera
