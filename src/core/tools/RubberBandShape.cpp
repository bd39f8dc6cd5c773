/*
 * Chooses how each tool code's rubber band looks and draws the plain shapes. BandShapeFor maps a
 * code to a shape, and BandColor picks the pen colour. DrawBandShape draws between the anchor and
 * the current point with a not-xor pen, so a caller erases a band by drawing it again with the
 * same points.
 */
#include "core/tools/RubberBandShape.h"

#include <array>

#include "core/render/Surface.h"
#include "core/tools/ToolCodes.h"

namespace plandera {

TBandShape BandShapeFor(int tool) {
  switch (tool) {
    case kToolEllipse:
    case kToolText:
    case kToolDoor:
    case kToolWall:
    case kToolFigure:
    case kToolMove:
    case kToolNewMove:
      return TBandShape::ToolDrawn;
    case kToolRectangle:
      return TBandShape::CornerPolygon;
    case kToolPatterns:
    case kToolMagnify:
      return TBandShape::Outline;
    case kToolHide:
    case kToolSelGroup:
      return TBandShape::Box;
    case kToolArc:
    case kToolClone:
    case kToolSelElement:
    case kNoTool:
    case kToolResize:
      return TBandShape::None;
    default:
      // A code not listed gets a line, except the codes from the fast text code to the Bezier code
      // and every code from the wall dimension code up, which get none.
      if ((tool >= kToolFastText && tool <= kToolBezier) || tool >= kToolWallDimension) {
        return TBandShape::None;
      }
      return TBandShape::Line;
  }
}

ColorRef BandColor(int tool, ColorRef drawingColor) {
  return tool == kToolCalcArea ? RGBColor(0, 255, 0) : drawingColor;
}

void DrawBandShape(TSurface& surface, TBandShape shape, PixelPoint anchor, PixelPoint current,
                   ColorRef color) {
  if (shape == TBandShape::None || shape == TBandShape::ToolDrawn) {
    return;
  }
  SurfacePen savedPen = surface.Pen();
  SurfaceBrush savedBrush = surface.Brush();
  // Not-xor with no fill: a second identical call puts every pixel back.
  surface.SetPen(SurfacePen{color, 1, psDashDotDot, pmNotXor});
  surface.SetBrushStyle(bsClear);
  const PixelPoint a = anchor;
  const PixelPoint c = current;
  switch (shape) {
    case TBandShape::Line:
      surface.MoveTo(a.x, a.y);
      surface.LineTo(c.x, c.y);
      break;
    case TBandShape::CornerPolygon: {
      // The corner order anchor, then (current x, anchor y), current and (anchor x, current y)
      // walks the box round without crossing.
      std::array<PixelPoint, 4> corners = {a, PixelPoint{c.x, a.y}, c, PixelPoint{a.x, c.y}};
      surface.Polygon(corners);
      break;
    }
    case TBandShape::Outline: {
      // A polyline does not close by itself, so the anchor is repeated as the fifth point.
      std::array<PixelPoint, 5> outline = {a, PixelPoint{c.x, a.y}, c, PixelPoint{a.x, c.y}, a};
      surface.Polyline(outline);
      break;
    }
    case TBandShape::Box:
      surface.Rectangle(a.x, a.y, c.x, c.y);
      break;
    default:
      break;
  }
  // Brush and pen are restored in the reverse order of saving, so the surface keeps the caller's
  // settings.
  surface.SetBrush(savedBrush);
  surface.SetPen(savedPen);
}

}  // namespace plandera
