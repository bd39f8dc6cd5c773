#include "core/elements/ScaledPatternDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "core/elements/PatternLayout.h"
#include "core/elements/ScaledPattern.h"
#include "core/model/PlanCoords.h"
#include "core/render/DrawElement.h"
#include "core/render/RenderCoords.h"
#include "core/render/Surface.h"
#include "core/units/DrawingMode.h"

namespace plandera {
namespace {

// A pixel coordinate computed in doubles, held inside the int range (NaN gives 0).
int ToPixel(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  return static_cast<int>(std::clamp(std::nearbyint(value), -2147483647.0, 2147483647.0));
}

// The element's own axes: lines of the pattern run along u or along v from the origin.
struct PatternFrame {
  double ox = 0, oy = 0;
  double ux = 1, uy = 0;  // unit vector of the first side (C0 → C1)
  double vx = 0, vy = 1;  // unit vector of the second side (C0 → C3)
  double lengthU = 0;
  double lengthV = 0;
  // The part of [0, length] along each axis that the clip box can show.
  double fromU = 0, toU = 0, fromV = 0, toV = 0;

  PixelPoint At(double a, double b) const {
    return {ToPixel(ox + a * ux + b * vx), ToPixel(oy + a * uy + b * vy)};
  }
};

PatternFrame FrameOf(PixelPoint c0, PixelPoint c1, PixelPoint c3, const PixelRect& clip) {
  PatternFrame f;
  f.ox = c0.x;
  f.oy = c0.y;
  const double ux = static_cast<double>(c1.x) - c0.x;
  const double uy = static_cast<double>(c1.y) - c0.y;
  const double vx = static_cast<double>(c3.x) - c0.x;
  const double vy = static_cast<double>(c3.y) - c0.y;
  f.lengthU = std::hypot(ux, uy);
  f.lengthV = std::hypot(vx, vy);
  if (f.lengthU > 0) {
    f.ux = ux / f.lengthU;
    f.uy = uy / f.lengthU;
  }
  if (f.lengthV > 0) {
    f.vx = vx / f.lengthV;
    f.vy = vy / f.lengthV;
  }
  // The clip's corners projected on each axis bound what can show there (a pixel of margin for rounding).
  double fromU = INFINITY, toU = -INFINITY, fromV = INFINITY, toV = -INFINITY;
  for (const double cx : {static_cast<double>(clip.left), static_cast<double>(clip.right)}) {
    for (const double cy : {static_cast<double>(clip.top), static_cast<double>(clip.bottom)}) {
      const double a = (cx - f.ox) * f.ux + (cy - f.oy) * f.uy;
      const double b = (cx - f.ox) * f.vx + (cy - f.oy) * f.vy;
      fromU = std::min(fromU, a);
      toU = std::max(toU, a);
      fromV = std::min(fromV, b);
      toV = std::max(toV, b);
    }
  }
  f.fromU = std::max(0.0, fromU - 2);
  f.toU = std::min(f.lengthU, toU + 2);
  f.fromV = std::max(0.0, fromV - 2);
  f.toV = std::min(f.lengthV, toV + 2);
  return f;
}

void Segment(TSurface& surface, PixelPoint from, PixelPoint to) {
  surface.MoveTo(from.x, from.y);
  surface.LineTo(to.x, to.y);
}

// Lines along u (across the v axis) at the given distances along v, over the visible part of u.
void LinesAlongU(TSurface& surface, const PatternFrame& f, const std::vector<double>& atV) {
  for (const double b : atV) {
    Segment(surface, f.At(f.fromU, b), f.At(f.toU, b));
  }
}

void LinesAlongV(TSurface& surface, const PatternFrame& f, const std::vector<double>& atU) {
  for (const double a : atU) {
    Segment(surface, f.At(a, f.fromV), f.At(a, f.toV));
  }
}

// A size in setting units as pixels: round(UnitsPerInch ÷ zoom × size), times the print factor.
double SizePixels(const TRenderContext& ctx, double size, double printFactor) {
  const double unitsPerInch = ModeConstantsFor(ctx.Mode).UnitsPerInch;
  const double pixels = std::nearbyint(unitsPerInch / std::max(ctx.Zoom, 1) * size);
  return ctx.Printing ? std::nearbyint(pixels * printFactor) : pixels;
}

// Siding and tile sizes, in setting units.
double BoardWidth(std::int32_t code) {
  switch (code) {
    case spSiding6:
    case spSiding6Vert:
    case spTile6:
      return 6;
    case spSiding8:
    case spSiding8Vert:
    case spTile8:
      return 8;
    default:
      return 12;
  }
}

// Courses every h along v, each with running-bond joints every u along the course.
void DrawCourses(TSurface& surface, const PatternFrame& f, double h, double u) {
  LinesAlongU(surface, f, StepPositions(f.lengthV, h, f.fromV, f.toV));
  for (double k = std::floor(f.fromV / h); k * h < f.lengthV && k * h <= f.toV; ++k) {
    const double top = k * h;
    const double bottom = std::min(top + h, f.lengthV);
    const int course = static_cast<int>(std::fmod(k, 2.0));
    for (const double a : JointPositions(course, f.lengthU, u, f.fromU, f.toU)) {
      Segment(surface, f.At(a, top), f.At(a, bottom));
    }
  }
}

// A frame whose axes are exchanged: lines along v become lines along u.
PatternFrame Swapped(PatternFrame f) {
  std::swap(f.ux, f.vx);
  std::swap(f.uy, f.vy);
  std::swap(f.lengthU, f.lengthV);
  std::swap(f.fromU, f.fromV);
  std::swap(f.toU, f.toV);
  return f;
}

// Whether studs run along u (advancing along v): direction 1, 2, or across the longer side.
bool StudsAlongU(std::int32_t direction, const PatternFrame& f) {
  if (direction == kPatternHorizontal) {
    return true;
  }
  if (direction == kPatternVertical) {
    return false;
  }
  return f.lengthU <= f.lengthV;
}

enum class StudRule { Rectangle, Polygon };

// The pattern's lines over the frame; nothing when a step rounds below one pixel
// or the code is unknown.
void DrawPattern(TDrawCall& call, const PatternFrame& frame, StudRule studs) {
  const TPlnRec& rec = call.Rec;
  const TRenderContext& ctx = call.Context;
  TSurface& surface = call.Surface;
  const std::int32_t code = rec.Fill.Index;
  const double fy = ctx.PrintFactorY;
  const double fx = ctx.PrintFactorX;
  switch (code) {
    case spSiding6:
    case spSiding8: {
      const double w = SizePixels(ctx, BoardWidth(code), fy);
      LinesAlongU(surface, frame, StepPositions(frame.lengthV, w, frame.fromV, frame.toV));
      break;
    }
    case spSiding6Vert:
    case spSiding8Vert: {
      const double w = SizePixels(ctx, BoardWidth(code), fy);
      LinesAlongV(surface, frame, StepPositions(frame.lengthU, w, frame.fromU, frame.toU));
      break;
    }
    case spTile6:
    case spTile8:
    case spTile12: {
      const double w = SizePixels(ctx, BoardWidth(code), fy);
      LinesAlongU(surface, frame, StepPositions(frame.lengthV, w, frame.fromV, frame.toV));
      LinesAlongV(surface, frame, StepPositions(frame.lengthU, w, frame.fromU, frame.toU));
      break;
    }
    case spBlocks:
    case spShingles: {
      double h = code == spBlocks ? 8 : 6;
      double u = code == spBlocks ? 16 : 12;
      if (rec.ln.bkcolor == kPatternVertical) {
        std::swap(h, u);
      }
      const double hPx = SizePixels(ctx, h, fy);
      const double uPx = SizePixels(ctx, u, fx);
      if (hPx >= 1 && uPx >= 1) {
        DrawCourses(surface, frame, hPx, uPx);
      }
      break;
    }
    case spFraming: {
      const TPoint32 framing = PatternFraming(rec);
      const double d = SizePixels(ctx, framing.X, fy);
      const double t = std::max(0.0, SizePixels(ctx, framing.Y, fy));
      if (!(d > t) || d < 1) {
        break;
      }
      const PatternFrame f = StudsAlongU(rec.ln.bkcolor, frame) ? frame : Swapped(frame);
      const std::vector<double> at = studs == StudRule::Rectangle
                                         ? StudPositions(f.lengthV, d, t, f.fromV, f.toV)
                                         : StudPairPositions(f.lengthV, d, t, f.fromV, f.toV);
      LinesAlongU(surface, f, at);
      break;
    }
    default:
      break;  // unknown codes: the fill and outline only
  }
}

// Step 1 of both drawings: the shape in the fill colour with the line-colour pen.
void FillShape(TDrawCall& call, std::span<const PixelPoint> shape) {
  const bool plain = call.Highlight || call.Context.BlackAndWhite;
  call.Surface.SetBrushStyle(bsSolid);
  call.Surface.SetBrushColor(plain ? kWhite : StoredColour(call.Rec.Fill.color));
  call.Surface.Polygon(shape);
}

// A highlighted element shows its framing only; other patterns stay plain.
bool PatternShown(const TDrawCall& call) {
  return !call.Highlight || call.Rec.Fill.Index == spFraming;
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

}  // namespace

void DrawPatternRectangleElement(TDrawCall& call) {
  std::array<PixelPoint, 4> corners;
  for (int i = 0; i < 4; ++i) {
    corners[static_cast<size_t>(i)] = RectangleCorner(call.Context, call.Rec, i);
  }
  FillShape(call, corners);
  if (!PatternShown(call)) {
    return;
  }
  const PatternFrame frame = FrameOf(corners[0], corners[1], corners[3], call.Surface.ClipRect());
  if (frame.lengthU > 0 && frame.lengthV > 0) {
    DrawPattern(call, frame, StudRule::Rectangle);
  }
}

void DrawPatternPolygonElement(TDrawCall& call) {
  const int count = PatternPolygonPointCount(call.Rec);
  if (count < 3) {
    return;
  }
  std::array<PixelPoint, kMaxPatternPolygonPoints> storage;
  PixelRect box;
  for (int i = 0; i < count; ++i) {
    const PixelPoint p = PolygonVertex(call.Context, call.Rec, i);
    storage[static_cast<size_t>(i)] = p;
    box = i == 0 ? PixelRect{p.x, p.y, p.x, p.y}
                 : PixelRect{std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                             std::max(box.bottom, p.y)};
  }
  const std::span<const PixelPoint> vertices(storage.data(), static_cast<size_t>(count));
  TSurface& surface = call.Surface;
  FillShape(call, vertices);
  if (PatternShown(call) && box.right > box.left && box.bottom > box.top) {
    const PixelRect visible = Intersection(surface.ClipRect(), box);
    if (visible.right >= visible.left && visible.bottom >= visible.top) {
      const std::vector<PixelPoint> previousClip = surface.ClipPolygon();
      // The pattern is clipped to the polygon, in logical pixels, so nothing spills outside it.
      surface.SelectClipPolygon(vertices);
      const PatternFrame frame =
          FrameOf({box.left, box.top}, {box.right, box.top}, {box.left, box.bottom}, visible);
      DrawPattern(call, frame, StudRule::Polygon);
      if (previousClip.empty()) {
        surface.RemoveClipRegion();
      } else {
        surface.SelectClipPolygon(previousClip);
      }
    }
  }
  surface.SetBrushStyle(bsClear);
  surface.Polygon(vertices);
}

}  // namespace plandera
