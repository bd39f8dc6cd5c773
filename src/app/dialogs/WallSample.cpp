/*
 * Renders the wall settings preview. It builds one wall record in plan units, draws it with the
 * plan's own element drawers onto a white QImage, and then outlines the wall in pixel coordinates
 * in the pen colour.
 */
#include "app/dialogs/WallSample.h"

#include "app/mainwindow/AppState.h"
#include "core/elements/WallDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/render/DrawElement.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

// An inch of 32 plan units at 16 plan units per pixel: two pixels per setting unit.
constexpr int kSampleZoom = 16;
constexpr int kSampleUnitsPerInch = 32;
constexpr int kMargin = 10;

}  // namespace

QImage WallSampleImage(const WallSettings& walls, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  TPlnRec wall = BlankRecord();
  wall.Task = dtWall;
  wall.Kind = 1;
  // Plan coordinates are pixels times kSampleZoom: the 10-pixel margin is 160 plan units, and the
  // wall runs from x = 10 to width − 10 pixels at y = 10.
  wall.BegPt = {kMargin * kSampleZoom, kMargin * kSampleZoom};
  wall.EndPt = {(size.width() - kMargin) * kSampleZoom, kMargin * kSampleZoom};
  wall.ln.width = 1;
  wall.ln.Mode = 4;
  const TWallSpec spec = NewWallSpec(walls, kSampleUnitsPerInch);
  SetWallFields(wall, spec, spec.SignedThickness(), kSampleZoom, false);

  TRenderContext ctx;
  ctx.Zoom = kSampleZoom;
  // The sample is always drawn in Usa mode, whatever the dialog's metric flag.
  ctx.Mode = DrawingMode::Usa;
  ctx.WallCenterLine = walls.DrawCenterReferenceLine;
  ctx.Drawers = &PlanElementDrawers();
  QPainterSurface surface(image);
  DrawElement(wall, surface, false, false, ctx);
  surface.SetPen(SurfacePen{StoredColour(walls.PenColor), 1, psSolid, pmCopy});
  surface.SetBrushStyle(bsClear);
  const double thickness = 2.0 * spec.SignedThickness();
  // The clear brush keeps the fill drawn by DrawElement visible under the outline.
  surface.Polygon(WallPolygon({kMargin, kMargin}, {size.width() - kMargin, kMargin}, thickness));
  return image;
}

}  // namespace plandera
