#include "core/figures/FigureBuilder.h"

#include "core/figures/FigurePlacement.h"
#include "core/model/PlanCoords.h"

namespace plandera {

void TFigureBuilder::Build(TPlnRec& rec, const TBuildInput& /*input*/) const {
  const TCurrentFigure figure = current_ ? *current_ : TCurrentFigure{};
  rec.EndPt = rec.BegPt;
  rec.Points.pts[0] = TPoint32{figure.Key, figure.Index};
  // Held to the range figures are drawn in, so a scale grown by many "+" presses stays storable.
  rec.Points.pts[1] = TPoint32{RoundToInt32(ClampedFigureScale(figure.ScaleX) * 100.0),
                               RoundToInt32(ClampedFigureScale(figure.ScaleY) * 100.0)};
  rec.Points.pts[2] = TPoint32{figure.Turn, 0};
  rec.Points.numpts = 3;
}

}  // namespace plandera
