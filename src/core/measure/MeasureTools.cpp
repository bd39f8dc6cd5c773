/*
 * Runs the two click-driven measuring tools on the tool engine. Clicks become marks and legs drawn
 * with the inverting pen. A click on the last mark, a double click or a traditional right click
 * hands the marks to the tool's Finish. Each way out removes the marks from the image or leaves
 * that to a plan redraw, then forgets them. The area tool adds each polygon to a running total it
 * shares with whoever registered it, and the start functions check the engine before choosing a
 * tool.
 */
#include "core/measure/MeasureTools.h"

#include <cstdio>
#include <vector>

#include "core/measure/AreaMarking.h"
#include "core/measure/MeasureMath.h"
#include "core/render/RenderContext.h"
#include "core/render/Surface.h"
#include "core/services/Prompter.h"
#include "core/tools/RubberBandShape.h"
#include "core/tools/ToolEngine.h"
#include "core/units/DimRec.h"
#include "core/units/FormatLength.h"

namespace plandera {
namespace {

// A total at or below this counts as no total, so no question is asked.
constexpr double kTotalWorthAsking = 0.001;

// When the environment has no units, default-constructed units are used.
const DrawingUnits& UnitsOf(const TToolEngine& engine) {
  static const DrawingUnits kNone;
  const TToolEnvironment& env = const_cast<TToolEngine&>(engine).environment();
  return env.Units != nullptr ? *env.Units : kNone;
}

std::string TotalQuestion(double total) {
  char text[96];
  std::snprintf(text, sizeof text, "The current Total Area calculation is %.2f.", total);
  return text;
}

}  // namespace

// --- the shared steps ---------------------------------------------------------------------------

std::vector<PixelPoint> TMeasureTool::Corners(const TToolEngine& engine) const {
  std::vector<PixelPoint> corners;
  for (int i = 0; i < marks_.Count(); ++i) {
    corners.push_back(marks_.PixelAt(i, engine.zoom()));
  }
  return corners;
}

void TMeasureTool::DrawLeg(TSurface& surface, PixelPoint from, PixelPoint to) const {
  const SurfacePen saved = surface.Pen();
  // With the inverting pen, drawing the same leg twice restores the image; the pen in use before
  // is put back afterwards.
  surface.SetPen(SurfacePen{legColor_, 1, psSolid, pmNotXor});
  surface.MoveTo(from.x, from.y);
  surface.LineTo(to.x, to.y);
  surface.SetPen(saved);
}

void TMeasureTool::DrawLegs(TSurface& surface, const TToolEngine& engine) const {
  const std::vector<PixelPoint> corners = Corners(engine);
  for (size_t i = 1; i < corners.size(); ++i) {
    DrawLeg(surface, corners[i - 1], corners[i]);
  }
}

void TMeasureTool::AddMark(TToolEngine& engine, PixelPoint p) {
  TSurface* surface = engine.environment().Surface;
  // The rubber band comes off before anything else is drawn, so the inverting drawings do not
  // cross it.
  engine.EraseBand();
  if (marks_.Count() == 0 && surface != nullptr) {
    // The leg colour is chosen once, at the first mark, and kept for the whole shape, so every leg
    // is erased with the colour it was drawn in.
    legColor_ = BandColor(engine.tool(), surface->Pen().color);
  }
  const bool hadMarks = marks_.Count() > 0;
  // The previous mark is read before Add, because afterwards LastPixel answers the new mark.
  const PixelPoint last = hadMarks ? marks_.LastPixel(engine.zoom()) : p;
  if (!marks_.Add(p, engine.zoom(), surface)) {
    return;  // a hundred marks: the next click must finish
  }
  if (hadMarks && surface != nullptr) {
    DrawLeg(*surface, last, p);
  }
  // The new mark becomes the band's anchor, so the band runs from it to the cursor.
  engine.SetAnchor(p);
  engine.SetCurrent(p);
  engine.SetInProgress(true);
  engine.ClearPrompt();
}

void TMeasureTool::ClearMarks(TToolEngine& engine, bool erase) {
  TSurface* surface = erase ? engine.environment().Surface : nullptr;
  engine.EraseBand();
  // With erase false there is no surface, so nothing is drawn and the marks are only forgotten,
  // for callers that redraw the plan. The legs are drawn again while the marks still exist,
  // because DrawLegs reads them; the crosses come off in Clear.
  if (surface != nullptr && marks_.Count() > 0) {
    DrawLegs(*surface, engine);
  }
  marks_.Clear(surface, engine.zoom());
  engine.SetInProgress(false);
  engine.ResetReadouts();
}

void TMeasureTool::EndTool(TToolEngine& engine) {
  ClearMarks(engine, false);  // the redraw takes them off
  engine.CancelTool();
}

void TMeasureTool::LeftClick(TToolEngine& engine, const TClick& click) {
  const PixelPoint p = click.Point;
  if (marks_.Count() > 0) {
    engine.WarpCursor(p);
  }
  // The comparison is in pixels at the current zoom: with an area's three marks, a fourth click on
  // the third mark's pixel finishes, and any other click adds a mark.
  if (marks_.Count() < ClosingCount() || p != marks_.LastPixel(engine.zoom())) {
    AddMark(engine, p);
    return;
  }
  Finish(engine);
}

void TMeasureTool::RightClick(TToolEngine& engine, const TClick& click) {
  if (click.Repeat) {  // Esc ends the tool whatever the button usage
    EndTool(engine);
    return;
  }
  if (!engine.traditionalRightButton()) {
    return;  // the image menu follows; ResetForMenu drops the marks
  }
  // By default, enough marks to close the shape finish it; fewer end the tool and drop the marks.
  if (FinishesOnTraditionalRight(marks_.Count())) {
    Finish(engine);
  } else {
    EndTool(engine);
  }
}

void TMeasureTool::DoubleClick(TToolEngine& engine, PixelPoint /*p*/) {
  // The first press of the double click put down the last mark; the second one, which the
  // engine skips, was a click on that mark.
  engine.host().UnselectAll();
  // With fewer marks than ClosingCount the shape stays open for more clicks.
  if (marks_.Count() >= ClosingCount()) {
    Finish(engine);
  }
}

void TMeasureTool::ResetForMenu(TToolEngine& engine) {
  if (marks_.Count() > 0) {
    ClearMarks(engine, false);
    // The marks were only forgotten, so this redraw is what takes them off the image.
    engine.RedrawPlan();
  }
}

void TMeasureTool::Leaving(TToolEngine& engine) {
  // Here the marks are erased by drawing, since no redraw is made.
  ClearMarks(engine, true);
}

void TMeasureTool::PlanRedrawn(TToolEngine& engine) {
  TSurface* surface = engine.environment().Surface;
  if (surface != nullptr && marks_.Count() > 0) {
    // RedrawAll marks every cross as shown again, so a later Clear erases them.
    marks_.RedrawAll(*surface, engine.zoom());
    DrawLegs(*surface, engine);
  }
}

// --- area ---------------------------------------------------------------------------------------

void TAreaTool::Selected(TToolEngine& engine) {
  engine.PressButton(std::nullopt);  // a menu tool: no drawing-tool button stays down
  engine.ShowPrompt(kAreaPrompt);
}

void TAreaTool::Finish(TToolEngine& engine) {
  // The corners are taken before ClearMarks forgets the marks.
  const std::vector<PixelPoint> corners = Corners(engine);
  const DrawingUnits& units = UnitsOf(engine);
  // Example at zoom 2 in metric mode: 1000 square pixels make 4000 square millimetres, that is
  // 0.004 square metres.
  const double area = PixelAreaInUnits(ShoelaceArea(corners), engine.zoom(), units);
  // The total lives in the shared total_ and is copied into the render context's LastArea.
  total_->Total += area;
  TToolEnvironment& env = engine.environment();
  if (env.Render != nullptr) {
    env.Render->LastArea = total_->Total;
  }
  const std::string areaText = AreaText(area, units.mode());
  const std::string totalText = "Total: " + AreaText(total_->Total, units.mode());
  // Marks and legs are erased before the marking is drawn, so their inverting strokes do not fall
  // on it.
  ClearMarks(engine, true);
  if (env.Surface != nullptr && env.Render != nullptr) {
    DrawAreaMarking(*env.Surface, *env.Render, corners, areaText, totalText);
  }
  engine.host().ShowInstructions(kAreaMessageCaption, "\r\n" + areaText + "\r\n\r\n" + totalText);
  engine.ShowPrompt(kAreaNextPrompt);
}

// --- linear distances ---------------------------------------------------------------------------

void TDistanceTool::Selected(TToolEngine& engine) {
  engine.PressButton(std::nullopt);
  engine.ShowPrompt(kDistancePrompt);
}

void TDistanceTool::Finish(TToolEngine& engine) {
  const std::vector<PixelPoint> points = Corners(engine);
  // Pixel length times zoom gives plan units; the legs are rounded in pixels before the multiply,
  // so the result is a multiple of the zoom.
  const int64_t planUnits = PathPixelLength(points) * engine.zoom();
  const std::string text = FormatLength(UnitsOf(engine), planUnits, kFeetAndInches, kMetres);
  // The marks are only forgotten here; EndTool's redraw clears the image.
  ClearMarks(engine, false);
  if (Prompter* prompts = engine.environment().Prompts) {
    prompts->Tell("Total length", "Total Length is: " + text);
  }
  EndTool(engine);
}

// --- starting -----------------------------------------------------------------------------------

bool StartAreaCalculation(TToolEngine& engine) {
  // The cast gives null both when no handler is registered and when the handler is of another
  // type.
  auto* tool = dynamic_cast<TAreaTool*>(engine.Handler(kToolCalcArea));
  if (tool == nullptr || !engine.planLoaded()) {
    return false;
  }
  TAreaTotal& total = tool->total();
  Prompter* prompts = engine.environment().Prompts;
  // Without a prompter the question is skipped and the total is kept.
  if (total.Total > kTotalWorthAsking && prompts != nullptr) {
    const int answer = prompts->Choose("Current Total Area", TotalQuestion(total.Total),
                                       {"Add to this calculation", "Start a new calculation", "Cancel"});
    // Answer 0 adds to the total; 1 resets it and LastArea; any other answer, Cancel included,
    // chooses no tool and reports false.
    if (answer == 1) {
      total.Total = 0.0;
      if (TRenderContext* render = engine.environment().Render) {
        render->LastArea = 0.0;
      }
    } else if (answer != 0) {
      return false;
    }
  }
  engine.SetTool(kToolCalcArea);
  return true;
}

bool StartLinearDistances(TToolEngine& engine) {
  if (engine.Handler(kToolCalcDistance) == nullptr || !engine.planLoaded()) {
    return false;
  }
  engine.SetTool(kToolCalcDistance);
  return true;
}

void RegisterMeasureTools(TToolEngine& engine, std::shared_ptr<TAreaTotal> total) {
  // The area tool holds the given total through a shared pointer, so the total lives on with the
  // caller's copy.
  engine.RegisterTool(kToolCalcArea, std::make_shared<TAreaTool>(std::move(total)));
  engine.RegisterTool(kToolCalcDistance, std::make_shared<TDistanceTool>());
}

}  // namespace plandera
