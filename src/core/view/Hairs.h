#pragma once

#include <array>
#include <optional>

#include "core/render/Surface.h"

namespace plandera {

// The pen of the cross hairs and ruler hairs: not-xor, so drawing twice erases.
inline constexpr SurfacePen kHairPen{RGBColor(200, 0, 200), 1, psSolid, pmNotXor};
// Pixels left free around the cursor.
inline constexpr int kCrossHairGap = 20;

// One line of a hair, from its first point up to (not including) the second.
struct HairSegment {
  PixelPoint From;
  PixelPoint To;
  friend bool operator==(const HairSegment&, const HairSegment&) = default;
};

// The four cross-hair segments around the cursor (bitmap pixels) with the gap kept free:
// up from y − 20 to y − (h − 10), down from y + 20 to y + (h − 10), and the same sideways with
// the main window's client width w.
std::array<HairSegment, 4> CrossHairSegments(PixelPoint cursor, int clientWidth, int clientHeight);

// What the hairs need to know of the window: its client size, the rulers' sizes and the scroll
// positions of the scroll box.
struct HairLayout {
  int ClientWidth = 0;
  int ClientHeight = 0;
  int LeftRulerWidth = 0;
  int TopRulerHeight = 0;
  PixelPoint Scroll;
};

// The ruler hairs in ruler pixels (what the ruler widget shows): a vertical line at
// x + left-ruler width − horizontal scroll across the top ruler (y from 1 to its height − 1) and
// a horizontal line at y − vertical scroll across the left ruler (x from 1 to its width − 1).
HairSegment TopRulerHair(int cursorX, const HairLayout& layout);
HairSegment LeftRulerHair(int cursorY, const HairLayout& layout);

// The surfaces the hairs are drawn on; a ruler that is not shown is nullptr.
struct HairSurfaces {
  TSurface* Plan = nullptr;
  TSurface* TopRuler = nullptr;
  TSurface* LeftRuler = nullptr;
};

// The cross hairs and ruler hairs (THairObj): the two switches, what is drawn where, and the
// drawing itself in not-xor mode with the surface's pen saved and restored around it.
class THairObj {
 public:
  bool UseCrossHairs = true;  // "Use Cross Hairs"
  bool UseRulerHairs = true;  // "Use Ruler Hairs"

  // Every mouse move over the plan image: the ruler hairs and the cross hairs move to the cursor
  // (the old ones erased unless they are marked not drawn).
  void MouseMove(PixelPoint cursor, const HairSurfaces& surfaces, const HairLayout& layout);

  // Leaving the image: erases the cross hairs if they are drawn; answers whether they were.
  bool EraseCrossHairs(TSurface& plan);
  // The plan was redrawn or the scroll bars were entered: the cross hairs are gone.
  void CrossHairsNotDrawn() { cross_.reset(); }
  // A ruler was redrawn: its hair is gone.
  void RulerRedrawn(bool topRuler);

  // CrossHairs1Click: toggles the switch and its remembered copy; ignored (nothing) while the
  // view is magnified. Switching off marks them not drawn (the caller redraws the plan).
  std::optional<bool> ToggleCrossHairs(bool magnified);
  // RulerHairs1Click: toggles; switching off marks them not drawn (the caller redraws the rulers).
  bool ToggleRulerHairs();
  // The stored "Use Cross Hairs" at start: the switch and its remembered copy.
  void SetCrossHairs(bool on) {
    UseCrossHairs = on;
    remembered_ = on;
  }
  // The common refresh after a zoom change restores the switch from its remembered copy.
  void RestoreCrossHairs() { UseCrossHairs = remembered_; }
  // Turns the cross hairs off for a while (a tool that does not want them), keeping the copy.
  void SuspendCrossHairs() { UseCrossHairs = false; }

  bool crossHairsDrawn() const { return cross_.has_value(); }
  bool topRulerHairDrawn() const { return top_.has_value(); }
  bool leftRulerHairDrawn() const { return left_.has_value(); }
  PixelPoint lastPosition() const { return last_; }

 private:
  bool remembered_ = true;
  PixelPoint last_;
  std::optional<std::array<HairSegment, 4>> cross_;
  std::optional<HairSegment> top_;
  std::optional<HairSegment> left_;
};

}  // namespace plandera
