// The alterations of a selection of all 100,000 elements of a plan of every element type, spread
// over the 1200 × 1200 drawing at zoom 16: move, rotate and flip, each alone (the records'
// share) and with the redraw that follows it on the screen bitmap (DrawPlan on the QPainter
// surface) and on a surface that paints nothing. Bring to Front and Delete of every other
// element (50,000 of 100,000), the selection made anew outside the timing.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <random>
#include <utility>

#include "../support/GuiApplication.h"
#include "../support/NullSurface.h"
#include "core/editing/Alterations.h"
#include "core/model/ElementTypes.h"
#include "core/render/DrawPlan.h"
#include "core/render/RenderContext.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

constexpr int kElements = 100000;
constexpr int kBitmap = 1200;
constexpr int kZoom = 16;

// Seventeen types are taken in turn by index, so each type gets about 100,000 / 17 ≈ 5,882
// elements, and element 17 is a line again.
constexpr uint8_t kTypes[] = {dtLine,   dtDimension, dtOval,    dtRectangle, dtFraming,       dtText,
                              dtDoor,   dtArc,       dtPolygon, dtFillPoly,  dtWall,          dtHide,
                              dtWindow, dtUndefined, dtImage,   dtBezier,    dtScaledFillPoly};

// One element of a type, up to about 40 pixels across, somewhere on the drawing.
TPlnRec MakeElement(std::mt19937& rng, int i) {
  // Begin points keep a 100-pixel margin, 1,600 to 17,600 plan units at zoom 16. Sizes are at most
  // ±320 units (±20 pixels), so every element as built lies on the bitmap.
  std::uniform_int_distribution<int> at(100 * kZoom, (kBitmap - 100) * kZoom), rel(-20 * kZoom, 20 * kZoom);
  TPlnRec rec = BlankRecord();
  rec.Task = kTypes[static_cast<size_t>(i) % std::size(kTypes)];
  rec.Kind = 1;
  rec.BegPt = {at(rng), at(rng)};
  const int w = rel(rng), h = rel(rng);
  rec.EndPt = {rec.BegPt.X + w, rec.BegPt.Y + h};
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.ln.color = i % 7;
  rec.Fill.Index = -1;
  rec.Layer.Lname.SetBytes("Base Layer");
  // Types without a case of their own fall to the default, which gives the four corners of their w
  // × h box relative to the begin point.
  switch (rec.Task) {
    case dtText:
      rec.Kind = 0;
      rec.Text.Recfont.Size = 10;
      // Text angles cycle through 0, 900, 1800 and 2700 as i % 4 goes from 0 to 3.
      rec.Text.Recfont.Deg = (i % 4) * 900;
      rec.Text.txt.SetBytes("Bedroom");
      break;
    case dtOval:
      // The oval's size is the absolute value of the random w and h. Its second point steps
      // through multiples of 45 with i % 8.
      rec.Points.pts[0] = {std::abs(w), std::abs(h)};
      rec.Points.pts[1] = {(i % 8) * 45, 0};
      rec.Points.numpts = 1;
      break;
    case dtUndefined:
      rec.Points.pts[1] = {100, 100};
      rec.Points.pts[2] = {(i % 8) * 45, 0};
      break;
    case dtImage:
      rec.Points.pts[0] = {(i % 8) * 45, 0};
      rec.Points.pts[1] = {100, 100};
      // The picture's width and height go into the record's raw bytes at their offsets, made
      // positive in the same way as the oval's size.
      WriteInt32At(rec, kPictureWidthOffset, std::abs(w));
      WriteInt32At(rec, kPictureHeightOffset, std::abs(h));
      break;
    case dtWall:
      // The wall is kept level: the end point shares the begin point's Y, and the first four
      // points outline a strip w long and 192 units deep.
      rec.Points.pts[1] = {w, 0};
      rec.EndPt = {rec.BegPt.X + w, rec.BegPt.Y};
      rec.Points.pts[2] = {w, 6 * 32};
      rec.Points.pts[3] = {0, 6 * 32};
      rec.Points.pts[4] = {16, 2};
      rec.Points.pts[5] = {6, 0};
      rec.Points.numpts = 4;
      break;
    default:
      rec.Points.pts[0] = {0, 0};
      rec.Points.pts[1] = {w, 0};
      rec.Points.pts[2] = {w, h};
      rec.Points.pts[3] = {0, h};
      rec.Points.numpts = 4;
      break;
  }
  return rec;
}

// The seed is fixed, so every call builds the same 100,000 elements.
std::unique_ptr<TRecs> MakePlan() {
  std::mt19937 rng(2026);
  auto plan = std::make_unique<TRecs>();
  plan->Reserve(kElements);
  for (int i = 0; i < kElements; ++i) {
    plan->Append(std::make_unique<TRecObj>(MakeElement(rng, i)));
  }
  plan->RebuildLayerTable();
  return plan;
}

// The plan with every element selected, and the surfaces the redraw goes to.
struct Scene {
  // image is declared before bitmap, so the image already exists when the surface is built on it.
  // Swapping the two member declarations would build the surface on an image not yet constructed.
  Scene() : plan(MakePlan()), image(kBitmap, kBitmap, QImage::Format_RGB32), bitmap(image) {
    for (int i = 0; i < plan->Count(); ++i) {
      selection.Add(i);
    }
    render.Zoom = kZoom;
  }
  // Each call gives a fresh Alteration over the same plan, selection and snapshot, so every step
  // alters the plan as the previous step left it.
  Alteration alteration() { return {*plan, selection, snapshot}; }

  std::unique_ptr<TRecs> plan;
  TSelectedNumList selection;
  TPlanSnapshot snapshot;
  QImage image;
  QPainterSurface bitmap;
  bench::NullSurface nothing{kBitmap};
  TRenderContext render;
  ExtentContext extents{kZoom, 32, false, false, nullptr, {}};
};

// The enumerators follow the benchmark argument in order: 0 None, 1 Bitmap, 2 Nothing.
enum class Redraw { None, Bitmap, Nothing };

void RedrawAfter(Scene& scene, Redraw redraw) {
  if (redraw == Redraw::Bitmap) {
    DrawPlan(*scene.plan, scene.bitmap, scene.render);
    benchmark::DoNotOptimize(scene.image.constBits());
  } else if (redraw == Redraw::Nothing) {
    DrawPlan(*scene.plan, scene.nothing, scene.render);
  }
}

template <class Op>
void RunAlteration(benchmark::State& state, Op op) {
  bench::EnsureGuiApplication();
  Scene scene;
  // The argument is cast straight to Redraw, so the enum must keep its values 0, 1 and 2 in this
  // order.
  const auto redraw = static_cast<Redraw>(state.range(0));
  int step = 0;
  for (auto _ : state) {
    // step counts the iterations, so Move can alternate direction and Flip can alternate axis.
    const AlterResult result = op(scene, step++);
    // Any result other than Changed ends the run with an error, rather than timing an alteration
    // that did nothing.
    if (result != AlterResult::Changed) {
      state.SkipWithError("the alteration changed nothing");
      break;
    }
    RedrawAfter(scene, redraw);
  }
  // Items are elements, because each iteration alters all 100,000 of them.
  state.SetItemsProcessed(state.iterations() * kElements);
}

void BM_Move(benchmark::State& state) {
  RunAlteration(state, [](Scene& s, int step) {
    // 5 pixels is 80 units at zoom 16. The move goes forward on even steps and back on odd ones,
    // so after every two steps the elements are back where they started.
    const int d = step % 2 == 0 ? 5 * kZoom : -5 * kZoom;
    return MoveSelection(s.alteration(), d, d);
  });
}

void BM_Rotate(benchmark::State& state) {
  // Each step turns the whole selection by 90, using the extents at zoom 16.
  RunAlteration(state, [](Scene& s, int) { return RotateSelection(s.alteration(), 90, s.extents); });
}

void BM_Flip(benchmark::State& state) {
  RunAlteration(state, [](Scene& s, int step) {
    const MirrorAxis axis = step % 2 == 0 ? MirrorAxis::Horizontal : MirrorAxis::Vertical;
    return FlipSelection(s.alteration(), axis, s.extents, {32, nullptr});
  });
}

// Times the redraw with no alteration, to set beside the Arg 1 and Arg 2 figures of the
// alterations.
void BM_RedrawOnly(benchmark::State& state) {
  bench::EnsureGuiApplication();
  Scene scene;
  const auto redraw = static_cast<Redraw>(state.range(0));
  for (auto _ : state) {
    RedrawAfter(scene, redraw);
  }
}

// Arg: 0 records only, 1 with the redraw on the bitmap, 2 with the redraw on a surface that
// paints nothing.
BENCHMARK(BM_Move)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rotate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Flip)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
// There is no Arg 0 here, because with Redraw::None the loop would do nothing.
BENCHMARK(BM_RedrawOnly)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Clears the list first, because the selection is reused across iterations. It then selects 0, 2,
// 4 and so on, 50,000 of 100,000.
void SelectEveryOther(TSelectedNumList& selection, int count) {
  selection.Clear();
  for (int i = 0; i < count; i += 2) {
    selection.Add(i);
  }
}

void BM_BringHalfToFront(benchmark::State& state) {
  auto plan = MakePlan();
  TSelectedNumList selection;
  TPlanSnapshot snapshot;
  for (auto _ : state) {
    state.PauseTiming();
    // The plan is not rebuilt between iterations, so each one brings to the front the even
    // positions of whatever order the previous iteration left.
    SelectEveryOther(selection, plan->Count());
    state.ResumeTiming();
    benchmark::DoNotOptimize(BringSelectionToFront({*plan, selection, snapshot}));
  }
}
BENCHMARK(BM_BringHalfToFront)->Unit(benchmark::kMillisecond);

void BM_DeleteHalf(benchmark::State& state) {
  const auto source = MakePlan();
  std::unique_ptr<TRecs> plan;
  TSelectedNumList selection;
  TPlanSnapshot snapshot;
  for (auto _ : state) {
    state.PauseTiming();
    plan = std::make_unique<TRecs>();  // the last plan is freed here, outside the timing
    plan->Reserve(kElements);
    for (int i = 0; i < source->Count(); ++i) {
      // std::as_const selects the const At, so the source record is only read; each copy goes into
      // a new TRecObj.
      plan->Append(std::make_unique<TRecObj>(std::as_const(*source).At(i).Rec));
    }
    SelectEveryOther(selection, plan->Count());
    state.ResumeTiming();
    // Every iteration deletes from a fresh copy of the 100,000 elements, so it always removes
    // 50,000.
    benchmark::DoNotOptimize(DeleteSelection({*plan, selection, snapshot}));
  }
}
BENCHMARK(BM_DeleteHalf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
