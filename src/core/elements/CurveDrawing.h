#pragma once

#include <array>
#include <optional>

#include "core/render/ElementDrawers.h"
#include "core/render/PixelGeometry.h"
#include "core/render/SurfaceBrush.h"

namespace plandera {

// Ellipse (2): the fill brush of its fill code; semi-axes pts[0] (absolute values,
// swapped at 90° and 270°), rotation pts[1].X degrees. Unrotated ellipses and circles
// are the surface's ellipse, each term of the box converted on its own; rotated ones are
// a closed outline of 10 … 720 points, filled with the brush (on the screen only when
// both semi-axes are at least 3 pixels) and outlined.
void DrawEllipseElement(TDrawCall& call);

// Arc (7): the arc through BegPt + pts[0], pts[1], pts[2] from the first to the second
// end past the third point. Points on one line draw nothing; arcs beyond the
// coordinate limit draw nothing and, while printing, count as invalid arcs.
void DrawArcElement(TDrawCall& call);

// Bezier curve (35): one cubic segment through BegPt + pts[0], pts[2], pts[3], pts[1],
// with the element's width and colour, always solid and in copy mode (a rubber band
// keeps its inverting pen).
void DrawBezierElement(TDrawCall& call);

// The closed outline of a turned ellipse: semi-axes b and v pixels about `centre`, turned
// by `degrees`; n + 1 points (the last the first again), n = 10 … 720 by the size.
inline constexpr int kMaxEllipseSegments = 720;
using TEllipseOutline = std::array<PixelPoint, kMaxEllipseSegments + 1>;
int RotatedEllipseOutline(PixelPoint centre, double b, double v, double degrees, TEllipseOutline& out);

// The brush an ellipse is filled with, or nothing for no fill.
std::optional<SurfaceBrush> EllipseFillBrush(const TPlnRec& rec, const TRenderContext& ctx);

void RegisterCurveDrawers(TElementDrawers& drawers);

}  // namespace plandera
