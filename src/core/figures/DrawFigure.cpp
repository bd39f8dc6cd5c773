#include "core/figures/DrawFigure.h"

#include <algorithm>

#include "core/elements/WallDrawing.h"
#include "core/figures/FigurePlacement.h"
#include "core/figures/MasterFigList.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"
#include "core/render/DrawElement.h"
#include "core/render/ElementDrawers.h"
#include "core/render/RenderContext.h"

namespace plandera {
namespace {

// A record of this colour keeps it whatever the figure's colour (white stays white).
constexpr int32_t kKeptWhite = 15;
// Print boldness above this counts as this.
constexpr int kMaxPrintBoldness = 10;
// One inch taken as 25 mm when figures drawn in inches are shown in metric mode.
constexpr double kInchAsMillimetres = 25.0 / 32.0;

// Whether the ghost leaves out an ellipse: its semi-axes differ and the turn is off the right
// angles (a turned ellipse cannot be drawn as an inverting outline).
bool SkippedInGhost(const TPlnRec& rec, int32_t turn) {
  return rec.Task == dtOval && rec.Points.pts[0].X != rec.Points.pts[0].Y && FigureTurn(turn) % 90 != 0;
}

// Sets the drawing-figure switch for as long as a figure draws.
class DrawingFigureSwitch {
 public:
  explicit DrawingFigureSwitch(TRenderContext& ctx) : ctx_(ctx), was_(ctx.DrawingFigure) {
    ctx_.DrawingFigure = true;
  }
  ~DrawingFigureSwitch() { ctx_.DrawingFigure = was_; }
  DrawingFigureSwitch(const DrawingFigureSwitch&) = delete;
  DrawingFigureSwitch& operator=(const DrawingFigureSwitch&) = delete;

 private:
  TRenderContext& ctx_;
  bool was_;
};

}  // namespace

void DrawFigure(TSurface& surface, TRenderContext& ctx, const TFigureDrawing& figure) {
  if (ctx.Figures == nullptr) {
    return;
  }
  const TFig* fig = ctx.Figures->Figure(figure.Key, figure.Index);
  if (fig == nullptr) {
    return;
  }
  DrawingFigureSwitch drawingFigure(ctx);
  const int zoom = std::max(ctx.Zoom, 1);
  const int requested = ctx.RequestedZoom > 0 ? ctx.RequestedZoom : zoom;
  const int upi = ctx.Units.unitsPerInch();
  double sx = ClampedFigureScale(figure.ScaleX);
  double sy = ClampedFigureScale(figure.ScaleY);
  if (IsSymbolLibrary(figure.Key) && requested < upi) {
    sx = sx * requested / upi;
    sy = sy * requested / upi;
  }
  if (ctx.Mode == DrawingMode::Metric && ctx.ScaleFiguresToMetric && !KeepsSizeInMetric(figure.Key)) {
    sx *= kInchAsMillimetres;
    sy *= kInchAsMillimetres;
  }
  const TPoint32 insertion{MulZoom(figure.Point.x, zoom), MulZoom(figure.Point.y, zoom)};
  const TFigurePlacement placement = PlacementOf(*fig, insertion, sx, sy, figure.Turn, upi);
  const int boldness = std::min(ctx.PrintLineBoldness, kMaxPrintBoldness);
  for (const TPlnRec& record : fig->Records) {
    if (record.Task == dtHeader) {
      break;
    }
    if (figure.Rubber && (record.Task == dtText || SkippedInGhost(record, figure.Turn))) {
      continue;
    }
    TPlnRec c = record;
    if (c.ln.color != kKeptWhite) {
      c.ln.color = figure.Colour;
      if (c.Task == dtText) {
        c.Text.Recfont.FontColor = figure.Colour;
      }
    }
    if (!PlaceFigureRecord(c, placement)) {
      continue;
    }
    if (ctx.Printing && boldness > 0) {
      c.ln.width = std::max<int32_t>(1, c.ln.width) * boldness;
    }
    DrawElement(c, surface, figure.Highlight, figure.Rubber, ctx);
  }
}

void DrawFigureElement(TDrawCall& call) {
  const TPlnRec& rec = call.Rec;
  const int zoom = std::max(call.Context.Zoom, 1);
  TFigureDrawing figure;
  figure.Key = rec.Points.pts[0].X;
  figure.Index = rec.Points.pts[0].Y;
  figure.Point = PixelPoint{DivZoom(rec.BegPt.X, zoom), DivZoom(rec.BegPt.Y, zoom)};
  figure.Colour = rec.ln.color;
  figure.ScaleX = FigureScaleOfPercent(rec.Points.pts[1].X);
  figure.ScaleY = FigureScaleOfPercent(rec.Points.pts[1].Y);
  figure.Turn = rec.Points.pts[2].X;
  figure.Highlight = call.Highlight;
  DrawFigure(call.Surface, call.Context, figure);
}

void RegisterFigureDrawer(TElementDrawers& drawers) {
  drawers.Register(dtUndefined, DrawFigureElement);
}

const TElementDrawers& PlanAndFigureDrawers() {
  static const TElementDrawers drawers = [] {
    TElementDrawers all;
    RegisterElementDrawers(all);
    RegisterFigureDrawer(all);
    return all;
  }();
  return drawers;
}

}  // namespace plandera
