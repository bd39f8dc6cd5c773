/*
 * Builds the shared sample plan for exchange tests. It registers the same element builders the
 * window uses and adds one element per AddElementFromTool call. Then it moves every record onto
 * one layer and rebuilds the layer table. Add passes marks in bitmap pixels at zoom 32, so
 * directly appended records use pixel × 32 plan coordinates.
 */
#include "unit/exchange/SamplePlan.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/elements/AddElement.h"
#include "core/elements/CurveBuilders.h"
#include "core/elements/Dimension.h"
#include "core/elements/DoorBuilder.h"
#include "core/elements/FilledPolygon.h"
#include "core/elements/PlainBuilders.h"
#include "core/elements/ScaledPattern.h"
#include "core/elements/WallBuilder.h"
#include "core/elements/WallDrawing.h"
#include "core/elements/WindowBuilder.h"
#include "core/model/ElementTypes.h"
#include "core/units/DrawingUnits.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera::test {
namespace {

// Wraps a fill code so a filled-polygon builder can return a fixed fill each time it is asked.
TFillChoice Fill(int32_t code) {
  TFillChoice choice;
  choice.Code = code;
  return choice;
}

// Adds one element through the builder of `tool`, from marks in bitmap pixels at zoom 32.
void Add(TRecs& plan, const TElementBuilders& builders, int tool, std::vector<TPoint32> marks,
         TPenState pen = {1, 0, 0}) {
  TAddRequest request;
  request.type = tool;
  // The first mark anchors the element and the last ends it. Only tools given more than two marks
  // also receive the full point list.
  request.input.anchor = marks.front();
  request.input.end = marks.back();
  if (marks.size() > 2) {
    request.input.points = marks;
  }
  request.input.view.zoom = 32;
  request.pen = pen;
  request.brushColor = 0x00AA00;
  const int before = plan.Count();
  AddElementFromTool(plan, builders, request);
  // Every call must add exactly one record, and the message names the tool whose builder did not.
  ASSERT_EQ(plan.Count(), before + 1) << "tool " << tool;
}

}  // namespace

TPlnRec TextElement(const std::string& text, int32_t x, int32_t y, int deg, const std::string& layer) {
  TPlnRec rec = TextRecord(text, layer);
  rec.BegPt = {x, y};
  // The end point is 1600 by 400 plan units past the start, so the text box has the same size
  // whatever the text.
  rec.EndPt = {x + 1600, y + 400};
  rec.Text.Recfont.Deg = deg;
  return rec;
}

void AddEveryElementType(TRecs& plan, const std::string& layer) {
  TElementBuilders builders;
  RegisterPlainBuilders(builders);
  RegisterCurveBuilders(builders);
  builders.Register(dtWall,
                    std::make_shared<TWallBuilder>(std::make_shared<TNewWalls>([] { return TWallSpec{}; })));
  builders.Register(dtDoor, std::make_shared<TDoorBuilder>([] { return TDoorSpec{}; }));
  builders.Register(dtWindow, std::make_shared<TWindowBuilder>([] { return TWindowSpec{}; }));
  builders.Register(dtDimension, std::make_shared<TDimensionBuilder>([] { return 0; }));
  builders.Register(dtFraming, std::make_shared<TPatternRectangleBuilder>([] { return TPatternSpec{}; }));
  builders.Register(dtScaledFillPoly,
                    std::make_shared<TPatternPolygonBuilder>([] { return TPatternSpec{}; }));

  // Five lines, one for each pen style 0 to 4, stacked 10 pixels apart with pen colour 0x0000FF.
  for (uint8_t style = 0; style <= 4; ++style) {
    Add(plan, builders, dtLine, {{20, 20 + 10 * style}, {200, 20 + 10 * style}}, {1, style, 0x0000FF});
  }
  Add(plan, builders, dtRectangle, {{220, 20}, {300, 80}});
  Add(plan, builders, dtHide, {{320, 20}, {380, 80}});
  Add(plan, builders, dtPolygon, {{20, 100}, {80, 100}, {60, 160}, {20, 100}});
  // The filled-polygon builder is registered again before each of these polygons, so they get fill
  // codes 5, 100 and 20 in turn.
  builders.Register(dtFillPoly, std::make_shared<TFilledPolygonBuilder>([] { return Fill(5); }));
  Add(plan, builders, dtFillPoly, {{100, 100}, {160, 100}, {140, 160}, {100, 100}});
  builders.Register(dtFillPoly, std::make_shared<TFilledPolygonBuilder>([] { return Fill(100); }));
  Add(plan, builders, dtFillPoly, {{180, 100}, {240, 100}, {220, 160}, {180, 100}});
  builders.Register(dtFillPoly, std::make_shared<TFilledPolygonBuilder>([] { return Fill(20); }));
  Add(plan, builders, dtFillPoly, {{260, 100}, {320, 100}, {300, 160}, {260, 100}});
  Add(plan, builders, dtOval, {{60, 220}, {100, 240}});
  Add(plan, builders, dtArc, {{140, 220}, {220, 220}, {180, 190}});
  Add(plan, builders, dtBezier, {{240, 220}, {340, 220}, {260, 180}, {320, 260}});
  Add(plan, builders, dtWall, {{20, 300}, {300, 300}});
  Add(plan, builders, dtDoor, {{60, 300}, {90, 300}, {75, 330}});
  Add(plan, builders, dtWindow, {{150, 300}, {200, 300}});
  Add(plan, builders, dtDimension, {{20, 360}, {300, 360}});
  Add(plan, builders, dtFraming, {{20, 400}, {120, 460}});
  Add(plan, builders, dtScaledFillPoly, {{140, 400}, {220, 400}, {200, 470}, {140, 400}});
  // The picture is appended rather than built, names a file that does not exist, and has its
  // corners already scaled by 32.
  TPlnRec picture = PictureRecord("missing picture.bmp");
  picture.BegPt = {240 * 32, 400 * 32};
  picture.EndPt = {300 * 32, 460 * 32};
  picture.Layer.Lname.SetBytes(layer);
  plan.Append(std::make_unique<TRecObj>(picture));
  plan.Append(std::make_unique<TRecObj>(TextElement("Kitchen", 20 * 32, 500 * 32, 900, layer)));
  // Every record, built or appended, is forced onto `layer`, and the layer table is then rebuilt
  // to match.
  for (int i = 0; i < plan.Count(); ++i) {
    plan.At(i).Rec.Layer.Lname.SetBytes(layer);
  }
  plan.RebuildLayerTable();
}

TRenderContext WindowContext(bool metric) {
  TRenderContext ctx;
  ctx.Mode = metric ? DrawingMode::Metric : DrawingMode::Usa;
  // Metric plans draw at zoom 25 and USA plans at 32. ApplyDrawingMode then sets the units for the
  // chosen mode.
  ctx.Zoom = metric ? 25 : 32;
  ctx.Drawers = &PlanElementDrawers();
  ApplyDrawingMode(ctx.Units, ctx.Mode);
  return ctx;
}

}  // namespace plandera::test
