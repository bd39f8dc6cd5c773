/*
 * Draws the line, rectangle, polygon and hide-area element types and registers them in a drawer
 * table. Each drawer gets the TDrawCall that DrawElement prepares, with the pen already set, and
 * issues surface calls. Points come from the RenderCoords helpers, which convert the record's
 * coordinates through the call's context.
 */
#include "core/render/BasicDrawers.h"

#include <array>

#include "core/model/ElementTypes.h"
#include "core/render/DrawElement.h"
#include "core/render/RenderCoords.h"
#include "core/render/Surface.h"

namespace plandera {
namespace {

std::array<PixelPoint, 4> RectangleCorners(const TDrawCall& call) {
  std::array<PixelPoint, 4> corners;
  for (int i = 0; i < 4; ++i) {
    // Corners come in index order 0 … 3, the order in which Polygon joins them.
    corners[static_cast<size_t>(i)] = RectangleCorner(call.Context, call.Rec, i);
  }
  return corners;
}

}  // namespace

void DrawLineElement(TDrawCall& call) {
  // DrawElement gives a black pen in black-and-white mode; a stored white is set again here so the
  // line still draws white, unless it is highlighted.
  if (!call.Highlight && StoredColour(call.Rec.ln.color) == kWhite) {
    call.Surface.SetPenColor(kWhite);
  }
  call.Surface.MoveTo(call.Beg.x, call.Beg.y);
  call.Surface.LineTo(call.End.x, call.End.y);
}

void DrawRectangleElement(TDrawCall& call) {
  const auto corners = RectangleCorners(call);
  call.Surface.Polygon(corners);
}

void DrawPolygonElement(TDrawCall& call) {
  std::array<PixelPoint, kMaxPoints> vertices;
  // vertices holds kMaxPoints entries; only the first count are filled and passed on to Polygon.
  const int count = call.Rec.PointCount();
  for (int i = 0; i < count; ++i) {
    vertices[static_cast<size_t>(i)] = PolygonVertex(call.Context, call.Rec, i);
  }
  call.Surface.Polygon(std::span<const PixelPoint>(vertices.data(), static_cast<size_t>(count)));
}

void DrawHideElement(TDrawCall& call) {
  if (!call.Highlight) {
    call.Surface.SetPenColor(kWhite);
  }
  call.Surface.SetBrushColor(kWhite);
  call.Surface.SetBrushStyle(bsSolid);
  const auto corners = RectangleCorners(call);
  call.Surface.Polygon(corners);
}

void RegisterBasicDrawers(TElementDrawers& drawers) {
  // ReadsOnly lets a redraw draw these records where they lie instead of from a copy.
  drawers.Register(dtLine, DrawLineElement, TRecordUse::ReadsOnly);
  drawers.Register(dtRectangle, DrawRectangleElement, TRecordUse::ReadsOnly);
  drawers.Register(dtPolygon, DrawPolygonElement, TRecordUse::ReadsOnly);
  drawers.Register(dtHide, DrawHideElement, TRecordUse::ReadsOnly);
}

}  // namespace plandera
