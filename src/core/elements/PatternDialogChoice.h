#pragma once

#include "core/settings/Settings.h"

namespace plandera {

// The patterns dialog opens only while the zoom is below this; past it the patterns would be
// too fine to show, and the user is told so instead.
inline constexpr int kPatternZoomLimit = 256;
inline constexpr const char* kScaleTooGreatHeading = "Scale too great";
inline constexpr const char* kScaleTooGreatText = "Plan scale is too great to display Scalable Patterns";

// The pattern settings as the patterns dialog edits them: a list item and a
// direction. Siding keeps its direction in its code as well as in the
// direction, so the two always change together.
class TPatternDialogChoice {
 public:
  explicit TPatternDialogChoice(const ScaledPatternSettings& settings) : settings_(settings) {}

  const ScaledPatternSettings& settings() const { return settings_; }
  int item() const;
  // Vertical siding, or a vertical direction for the other patterns.
  bool vertical() const;
  // A stored direction other than 1 or 2 (automatic framing) shows neither
  // direction and is kept until one is picked.
  bool automatic() const;

  void SelectItem(int item);
  void SelectVertical(bool vertical);
  void SetFillColor(std::int32_t colour) { settings_.FillColor = colour; }
  void SetLineColor(std::int32_t colour) { settings_.LineColor = colour; }

 private:
  ScaledPatternSettings settings_;
};

}  // namespace plandera
