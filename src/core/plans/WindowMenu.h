#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/plans/PRecs.h"

namespace plandera {

// The longest Window-menu caption, in characters.
inline constexpr int kWindowCaptionLength = 50;

// A plan name shortened for the Window menu to at most maxLength characters (UTF-8 code
// points). A longer name loses folders from the middle of its path, which "..." stands for:
// the first folder and as many of the last folders as fit stay ("/home/.../Plans/house.pln");
// when even that does not fit, only ".../" and the file name stay, and when the file name
// alone is too long, "..." and the end of the file name.
std::string ShortenPlanCaption(std::string_view name, int maxLength = kWindowCaptionLength);

// One item of the Window menu: the plan's index, the shortened caption, the full name as the
// hint, and whether it is the current plan (checked).
struct WindowMenuItem {
  int index = 0;
  std::string caption;
  std::string hint;
  bool checked = false;
};

// The Window menu: one item per open plan with a non-empty name, in list order. In the empty
// state no plan counts as open and the menu has no items.
std::vector<WindowMenuItem> WindowMenuItems(const TPRecs& plans);

}  // namespace plandera
