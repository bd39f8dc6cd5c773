// DrawPlan of plans of lines, rectangles and polygons at the default zoom on
// the 1200 x 1200 screen bitmap, and the same redraw on a surface that paints
// nothing: the difference is the time spent painting pixels (the surface's
// direct line writer, QPainter for the rest), the remainder is the renderer's
// own share (record checks, layer look-up, conversions, pen set-up, dispatch).
// Walls: plans of walls of every pattern beside thin lines, and the Wall tool's band.
// Doors and windows: a plan of labelled doors and cleared windows.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdlib>
#include <memory>
#include <random>

#include "../support/NullSurface.h"
#include "../support/GuiApplication.h"
#include "core/elements/DoorBuilder.h"
#include "core/elements/WallBuilder.h"
#include "core/elements/WallDrawing.h"
#include "core/elements/WindowBuilder.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/DrawPlan.h"
#include "core/render/Surface.h"
#include "core/tools/ToolEngine.h"
#include "core/tools/WallTool.h"
#include "core/units/DrawingMode.h"
#include "core/view/ViewState.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

constexpr int kBitmap = 1200;

using bench::NullSurface;

// A plan of lines, rectangles and five-sided polygons spread over the drawing
// area, each up to about 60 pixels across, in a few colours; every fifth is
// 3 pixels wide unless the plan is all thin lines.
std::unique_ptr<TRecs> MakePlan(int count, int zoom, bool someWide = true) {
  std::mt19937 random(42);
  std::uniform_int_distribution<int> position(0, kBitmap * zoom);
  std::uniform_int_distribution<int> extent(-30 * zoom, 30 * zoom);
  const int32_t colours[] = {0, 9, 12, 2, 0x336699, 7};
  auto plan = std::make_unique<TRecs>();
  plan->Layers().RegisterName("Base Layer");
  for (int i = 0; i < count; ++i) {
    TPlnRec rec = BlankRecord();
    rec.Task = i % 3 == 0 ? dtLine : (i % 3 == 1 ? dtRectangle : dtPolygon);
    rec.Kind = 1;
    rec.ln.width = someWide && i % 5 == 0 ? 3 : 1;
    rec.ln.Mode = 4;
    rec.ln.color = colours[i % 6];
    rec.Layer.id = 1;
    rec.Layer.Lname.SetBytes("Base Layer");
    rec.Fill.Index = -1;
    rec.BegPt = {position(random), position(random)};
    const int w = extent(random);
    const int h = extent(random);
    rec.EndPt = {rec.BegPt.X + w, rec.BegPt.Y + h};
    if (rec.Task == dtRectangle) {
      rec.Points.pts[0] = {0, 0};
      rec.Points.pts[1] = {w, 0};
      rec.Points.pts[2] = {w, h};
      rec.Points.pts[3] = {0, h};
      rec.Points.numpts = 4;
    } else if (rec.Task == dtPolygon) {
      for (int k = 0; k < 5; ++k) {
        rec.Points.pts[k] = {extent(random), extent(random)};
      }
      rec.Points.numpts = 5;
    }
    plan->Append(std::make_unique<TRecObj>(rec));
  }
  return plan;
}

int DefaultZoom() {
  return ModeConstantsFor(DrawingMode::Usa).InitialZoom;
}

void BM_DrawPlanOnBitmap(benchmark::State& state) {
  const int zoom = DefaultZoom();
  auto plan = MakePlan(static_cast<int>(state.range(0)), zoom);
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  QPainterSurface surface(image);
  TRenderContext ctx;
  ctx.Zoom = zoom;
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawPlanOnBitmap)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DrawPlanWithoutPainting(benchmark::State& state) {
  const int zoom = DefaultZoom();
  auto plan = MakePlan(static_cast<int>(state.range(0)), zoom);
  NullSurface surface;
  TRenderContext ctx;
  ctx.Zoom = zoom;
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
  }
  benchmark::DoNotOptimize(surface.shapes_);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The same plans with every pen 1 pixel wide: how much the wide pens cost.
void BM_DrawPlanOnBitmapThinPens(benchmark::State& state) {
  const int zoom = DefaultZoom();
  auto plan = MakePlan(static_cast<int>(state.range(0)), zoom, false);
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  QPainterSurface surface(image);
  TRenderContext ctx;
  ctx.Zoom = zoom;
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawPlanOnBitmapThinPens)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_DrawPlanWithoutPainting)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// --- walls ---------------------------------------------------------------------------------

// Which wall patterns a plan of walls uses.
enum class WallMix { Mixed, Framing, Solid };

// `walls` walls placed like the shapes above (up to about 60 pixels, 6 inches thick), the five
// patterns in equal shares (or all framing, or all solid), followed by `lines` thin lines.
std::unique_ptr<TRecs> MakeWallPlan(int walls, int lines, int zoom, WallMix mix) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> position(0, kBitmap * zoom);
  std::uniform_int_distribution<int> extent(-30 * zoom, 30 * zoom);
  const int patterns[] = {1, 2, 3, 4, 5};
  auto plan = MakePlan(lines, zoom, false);
  for (int i = 0; i < lines; ++i) {
    plan->At(i).Rec.Task = dtLine;
  }
  TWallSpec spec;
  for (int i = 0; i < walls; ++i) {
    TPlnRec rec = BlankRecord();
    rec.Task = dtWall;
    rec.Kind = 1;
    rec.ln.width = 1;
    rec.ln.Mode = 4;
    rec.Layer.id = 1;
    rec.Layer.Lname.SetBytes("Base Layer");
    rec.BegPt = {position(random), position(random)};
    rec.EndPt = {rec.BegPt.X + extent(random), rec.BegPt.Y + extent(random)};
    spec.Style = mix == WallMix::Framing ? 4 : (mix == WallMix::Solid ? 1 : patterns[i % 5]);
    spec.FillColor = 0x0000FF;
    SetWallFields(rec, spec, spec.SignedThickness(), zoom, false);
    plan->Append(std::make_unique<TRecObj>(rec));
  }
  return plan;
}

void DrawWallPlan(benchmark::State& state, int walls, int lines, WallMix mix, bool paint) {
  const int zoom = DefaultZoom();
  auto plan = MakeWallPlan(walls, lines, zoom, mix);
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  QPainterSurface bitmap(image);
  NullSurface nothing;
  TSurface& surface = paint ? static_cast<TSurface&>(bitmap) : nothing;
  TRenderContext ctx;
  ctx.Zoom = zoom;
  ctx.Drawers = &PlanElementDrawers();
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * (walls + lines));
}

// The reference: 10,000 thin lines alone.
void BM_ThinLines(benchmark::State& state) { DrawWallPlan(state, 0, 10000, WallMix::Mixed, true); }
// 10,000 walls of the five patterns with 10,000 thin lines in the same redraw.
void BM_WallsMixedWithLines(benchmark::State& state) { DrawWallPlan(state, 10000, 10000, WallMix::Mixed, true); }
void BM_WallsMixedWithLinesWithoutPainting(benchmark::State& state) {
  DrawWallPlan(state, 10000, 10000, WallMix::Mixed, false);
}
void BM_WallsAllFraming(benchmark::State& state) { DrawWallPlan(state, 10000, 0, WallMix::Framing, true); }
void BM_WallsAllFramingWithoutPainting(benchmark::State& state) {
  DrawWallPlan(state, 10000, 0, WallMix::Framing, false);
}
void BM_WallsAllSolid(benchmark::State& state) { DrawWallPlan(state, 10000, 0, WallMix::Solid, true); }
void BM_WallsAllSolidWithoutPainting(benchmark::State& state) {
  DrawWallPlan(state, 10000, 0, WallMix::Solid, false);
}
BENCHMARK(BM_ThinLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WallsMixedWithLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WallsMixedWithLinesWithoutPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WallsAllFraming)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WallsAllFramingWithoutPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WallsAllSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WallsAllSolidWithoutPainting)->Unit(benchmark::kMillisecond);

// One pointer move of the Wall tool: the band erased and drawn again on the screen bitmap.
void BM_WallBandMove(benchmark::State& state) {
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainterSurface surface(image);
  TRecs plan;
  plan.Layers().RegisterName("Base Layer");
  ViewState view;
  view.Zoom = DefaultZoom();
  TToolEnvironment env;
  env.Plan = &plan;
  env.Surface = &surface;
  env.View = &view;
  TToolEngine engine(env);
  auto walls = std::make_shared<TNewWalls>([] { return TWallSpec{}; });
  engine.RegisterTool(kToolWall, std::make_shared<TWallTool>(walls));
  engine.ToolButtonClick(TToolButton::WallCMD);
  TPointerEvent press;
  press.Pixel = {300, 300};
  engine.Press(press);
  engine.Release(press);
  int step = 0;
  for (auto _ : state) {
    TPointerEvent move;
    move.Pixel = {500 + (step % 200), 340 + (step % 97)};
    engine.Move(move);
    ++step;
  }
  benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_WallBandMove)->Unit(benchmark::kMicrosecond);

// --- doors and windows ----------------------------------------------------------------------

// How the doors of a benchmark plan lie.
enum class DoorLie { Slanted, LevelPlumb };

// `count` labelled doors (up to about 40 pixels wide, opening 90 degrees) and `count` windows
// placed like the shapes above, alternating in the list. Slanted doors take any direction;
// level and plumb ones the four of most plans.
std::unique_ptr<TRecs> MakeDoorWindowPlan(int count, int zoom, DoorLie lie) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> position(0, kBitmap * zoom);
  std::uniform_int_distribution<int> extent(-40 * zoom, 40 * zoom);
  auto plan = std::make_unique<TRecs>();
  plan->Layers().RegisterName("Base Layer");
  auto add = [&](uint8_t task) {
    TPlnRec rec = BlankRecord();
    rec.Task = task;
    rec.Kind = 1;
    rec.ln.width = 1;
    rec.ln.Mode = 4;
    rec.Layer.id = 1;
    rec.Layer.Lname.SetBytes("Base Layer");
    rec.BegPt = {position(random), position(random)};
    rec.EndPt = {rec.BegPt.X + extent(random), rec.BegPt.Y + extent(random)};
    if (task == dtDoor && lie == DoorLie::LevelPlumb) {
      const int width = std::abs(rec.EndPt.X - rec.BegPt.X) + zoom;
      const int turn = static_cast<int>(plan->Count()) % 8 / 2;
      rec.EndPt = {rec.BegPt.X + (turn == 0 ? width : (turn == 2 ? -width : 0)),
                   rec.BegPt.Y + (turn == 1 ? width : (turn == 3 ? -width : 0))};
    }
    if (task == dtDoor) {
      SetDoorFields(rec, {rec.BegPt.X + extent(random), rec.BegPt.Y + extent(random)}, TDoorSpec{}, false);
    } else {
      SetWindowFields(rec, TWindowSpec{}, zoom);
    }
    plan->Append(std::make_unique<TRecObj>(rec));
  };
  for (int i = 0; i < count; ++i) {
    add(dtDoor);
    add(dtWindow);
  }
  return plan;
}

void DrawDoorWindowPlan(benchmark::State& state, bool paint, DoorLie lie = DoorLie::Slanted,
                        bool labels = true) {
  bench::EnsureGuiApplication();
  const int zoom = DefaultZoom();
  auto plan = MakeDoorWindowPlan(2000, zoom, lie);
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  QPainterSurface bitmap(image);
  NullSurface nothing;
  TSurface& surface = paint ? static_cast<TSurface&>(bitmap) : nothing;
  TRenderContext ctx;
  ctx.Zoom = zoom;
  ctx.Drawers = &PlanElementDrawers();
  ctx.DoorsWindows.WindowClearBackground = true;
  ctx.DoorsWindows.DoorLabels = labels;
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * 4000);
}
// 2,000 labelled doors and 2,000 windows with their clearing bands at the default zoom: doors
// at any angle (each label turned its own way), doors level and plumb, and without labels.
void BM_DoorsAndWindows(benchmark::State& state) { DrawDoorWindowPlan(state, true); }
void BM_DoorsAndWindowsWithoutPainting(benchmark::State& state) { DrawDoorWindowPlan(state, false); }
void BM_DoorsLevelPlumbAndWindows(benchmark::State& state) {
  DrawDoorWindowPlan(state, true, DoorLie::LevelPlumb);
}
void BM_DoorsAndWindowsUnlabelled(benchmark::State& state) {
  DrawDoorWindowPlan(state, true, DoorLie::Slanted, false);
}
BENCHMARK(BM_DoorsAndWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoorsAndWindowsWithoutPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoorsLevelPlumbAndWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoorsAndWindowsUnlabelled)->Unit(benchmark::kMillisecond);

// The slanted plan's first drawing on a new bitmap surface: every turned label is rendered
// afresh, none taken from the images kept by earlier drawings.
void BM_DoorsAndWindowsFirstDrawing(benchmark::State& state) {
  bench::EnsureGuiApplication();
  const int zoom = DefaultZoom();
  auto plan = MakeDoorWindowPlan(2000, zoom, DoorLie::Slanted);
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  TRenderContext ctx;
  ctx.Zoom = zoom;
  ctx.Drawers = &PlanElementDrawers();
  ctx.DoorsWindows.WindowClearBackground = true;
  for (auto _ : state) {
    QPainterSurface bitmap(image);
    DrawPlan(*plan, bitmap, ctx);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * 4000);
}
BENCHMARK(BM_DoorsAndWindowsFirstDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
