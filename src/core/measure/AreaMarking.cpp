/*
 * Draws a measured area's marking straight onto a TSurface. The surface's pen, brush, font and
 * background mode are saved first. Then come the lime outline and the hatched fill, followed by
 * two centred lines of text in the dimension font taken from the render context. Finally the saved
 * settings are set back.
 */
#include "core/measure/AreaMarking.h"

#include <algorithm>

#include "core/elements/DimensionDrawing.h"
#include "core/render/RenderContext.h"
#include "core/render/Surface.h"

namespace plandera {
namespace {

constexpr ColorRef kLime = RGBColor(0, 255, 0);

// Answers the centre of the axis-aligned bounding box, not the polygon's centroid: corners (0,0),
// (10,0) and (0,4) give (5,2). The sums are taken in long long so that two large coordinates
// cannot overflow before halving. At least one corner is needed, which DrawAreaMarking ensures.
PixelPoint BoxCentre(std::span<const PixelPoint> corners) {
  auto [minX, maxX] = std::minmax_element(corners.begin(), corners.end(),
                                          [](PixelPoint a, PixelPoint b) { return a.x < b.x; });
  auto [minY, maxY] = std::minmax_element(corners.begin(), corners.end(),
                                          [](PixelPoint a, PixelPoint b) { return a.y < b.y; });
  return {ClampToInt((static_cast<long long>(minX->x) + maxX->x) / 2),
          ClampToInt((static_cast<long long>(minY->y) + maxY->y) / 2)};
}

}  // namespace

void DrawAreaMarking(TSurface& surface, const TRenderContext& context, std::span<const PixelPoint> corners,
                     const std::string& areaText, const std::string& totalText) {
  // An empty list has no first or last corner to close the outline with, and no box to centre the
  // text in.
  if (corners.empty()) {
    return;
  }
  const SurfacePen pen = surface.Pen();
  const SurfaceBrush brush = surface.Brush();
  const SurfaceFont font = surface.Font();
  const TBackgroundMode background = surface.BackgroundMode();

  surface.SetPen(SurfacePen{kLime, 1, psSolid, pmCopy});
  surface.Polyline(corners);
  surface.MoveTo(corners.back().x, corners.back().y);  // the closing line
  surface.LineTo(corners.front().x, corners.front().y);

  // A clear pen fills the polygon without stroking its edge again, and a transparent background
  // lets the gaps in the hatching show the plan beneath.
  surface.SetPenStyle(psClear);
  surface.SetBrushColor(kLime);
  surface.SetBrushStyle(bsFDiagonal);
  surface.SetBackgroundMode(bkTransparent);
  surface.Polygon(corners);

  const TDimRec& dim = context.Units.DimRec;
  surface.SetFontName(dim.FontName);
  surface.SetFontSize(DimensionFontSize(context));
  surface.SetFontStyle(dim.Bold, dim.Italic, false, false);
  surface.SetFontEscapement(0);
  surface.SetFontColor(kBlack);
  const PixelPoint centre = BoxCentre(corners);
  const int lineHeight = surface.TextHeight(areaText);
  // Each line is centred on its own width; the area text sits at the box centre's y, and the total
  // sits one area-text height above it.
  surface.TextOut(centre.x - surface.TextWidth(areaText) / 2, centre.y, areaText);
  surface.TextOut(centre.x - surface.TextWidth(totalText) / 2, centre.y - lineHeight, totalText);

  surface.SetBackgroundMode(background);
  surface.SetFont(font);
  surface.SetBrush(brush);
  surface.SetPen(pen);
}

}  // namespace plandera
