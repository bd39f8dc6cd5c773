/*
 * Draws and tracks the cross hairs on the plan image and the hair lines on the two rulers. Every
 * hair uses the not-xor hair pen, so THairObj erases a hair by drawing its remembered segments
 * again. cross_, top_ and left_ hold what is currently on screen, and the redraw notifications
 * clear them so that a freshly redrawn surface is not xor-drawn over again. MouseMove erases the
 * old hairs and then draws the new ones; switching a hair off forgets what was drawn.
 */
#include "core/view/Hairs.h"

namespace plandera {

namespace {

constexpr int kEdgeMargin = 10;

// Draws segments with the hair pen; `device` segments are given in device pixels.
template <typename Segments>
void DrawHairs(TSurface& surface, const Segments& segments, bool device) {
  // The caller's pen is restored afterwards, so other drawing on the surface keeps its own pen.
  const SurfacePen saved = surface.Pen();
  surface.SetPen(kHairPen);
  for (const HairSegment& segment : segments) {
    // Ruler hairs are kept in device pixels and converted with the surface's mapping at draw time,
    // so the ruler's scroll-shifted window origin is taken into account.
    const PixelPoint from = device ? surface.ToLogical(segment.From) : segment.From;
    const PixelPoint to = device ? surface.ToLogical(segment.To) : segment.To;
    surface.MoveTo(from.x, from.y);
    surface.LineTo(to.x, to.y);
  }
  surface.SetPen(saved);
}

void DrawCross(TSurface& plan, const std::array<HairSegment, 4>& segments) {
  // In a magnified view the plan canvas is shifted by the view origin; the hairs follow the
  // mouse, so they are drawn unshifted (element drawing sets the origin again).
  if (plan.ViewportOrigin() != PixelPoint{}) {
    plan.SetViewportOrigin(0, 0);
  }
  DrawHairs(plan, segments, false);
}

// Erases the old ruler hair (if drawn) and draws the new one.
void MoveRulerHair(TSurface* ruler, std::optional<HairSegment>& drawn, const HairSegment& next) {
  // No surface means that ruler is hidden; the hair is forgotten so that nothing is later
  // xor-drawn onto a surface it was never drawn on.
  if (ruler == nullptr) {
    drawn.reset();
    return;
  }
  if (drawn) {
    DrawHairs(*ruler, std::array{*drawn}, true);
  }
  DrawHairs(*ruler, std::array{next}, true);
  drawn = next;
}

}  // namespace

std::array<HairSegment, 4> CrossHairSegments(PixelPoint cursor, int clientWidth, int clientHeight) {
  const int x = cursor.x;
  const int y = cursor.y;
  const int h = clientHeight - kEdgeMargin;
  const int w = clientWidth - kEdgeMargin;
  // The far ends lie h − 10 or w − 10 from the cursor. Example: cursor (100, 100) in a client area
  // 500 high gives the upward segment from (100, 80) to (100, −390).
  return {{{{x, y - kCrossHairGap}, {x, y - h}},
           {{x, y + kCrossHairGap}, {x, y + h}},
           {{x - kCrossHairGap, y}, {x - w, y}},
           {{x + kCrossHairGap, y}, {x + w, y}}}};
}

HairSegment TopRulerHair(int cursorX, const HairLayout& layout) {
  // Example: cursor x 50, left ruler 20 wide, horizontal scroll 30 gives x = 40.
  const int x = cursorX + layout.LeftRulerWidth - layout.Scroll.x;
  return {{x, 1}, {x, layout.TopRulerHeight - 1}};
}

HairSegment LeftRulerHair(int cursorY, const HairLayout& layout) {
  const int y = cursorY - layout.Scroll.y;
  return {{1, y}, {layout.LeftRulerWidth - 1, y}};
}

void THairObj::MouseMove(PixelPoint cursor, const HairSurfaces& surfaces, const HairLayout& layout) {
  if (UseRulerHairs) {
    MoveRulerHair(surfaces.TopRuler, top_, TopRulerHair(cursor.x, layout));
    MoveRulerHair(surfaces.LeftRuler, left_, LeftRulerHair(cursor.y, layout));
  }
  if (UseCrossHairs && surfaces.Plan != nullptr) {
    if (cross_) {
      DrawCross(*surfaces.Plan, *cross_);
    }
    cross_ = CrossHairSegments(cursor, layout.ClientWidth, layout.ClientHeight);
    DrawCross(*surfaces.Plan, *cross_);
  }
  last_ = cursor;
}

bool THairObj::EraseCrossHairs(TSurface& plan) {
  if (!cross_) {
    return false;
  }
  DrawCross(plan, *cross_);
  cross_.reset();
  return true;
}

void THairObj::RulerRedrawn(bool topRuler) {
  (topRuler ? top_ : left_).reset();
}

std::optional<bool> THairObj::ToggleCrossHairs(bool magnified) {
  if (magnified) {
    return std::nullopt;
  }
  UseCrossHairs = !UseCrossHairs;
  remembered_ = UseCrossHairs;
  if (!UseCrossHairs) {
    cross_.reset();
  }
  return UseCrossHairs;
}

bool THairObj::ToggleRulerHairs() {
  UseRulerHairs = !UseRulerHairs;
  if (!UseRulerHairs) {
    top_.reset();
    left_.reset();
  }
  return UseRulerHairs;
}

}  // namespace plandera
