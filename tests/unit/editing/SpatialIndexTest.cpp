/*
 * Checks the spatial index hit tests against the plain scans. For random plans, views and edits,
 * FindElementAtIndexed and ElementsInBoxIndexed must return exactly what ScanElementAt and
 * ScanElementsInBox return. A seeded RandomPlan makes elements of many types with random points,
 * sizes and layers, along with random views and mouse points near elements. Other tests check that
 * one TSpatialIndex is rebuilt only after the plan is written or the zoom changes, and that point
 * and box queries on a regular grid return just the nearby candidates.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "EditingTestSupport.h"
#include "core/editing/FindElement.h"
#include "core/editing/SpatialIndex.h"

namespace plandera {
namespace {

// Every character 10 pixels wide and 20 tall.
class FixedMeasure final : public TextBoxMeasure {
 public:
  // Ten pixels per character whatever the point size, so a text's box depends only on its length.
  TTextSize Measure(const std::string& text, int /*pointSize*/) const override {
    return {static_cast<int>(text.size()) * 10, 20};
  }
};

// Besides the named types, the list includes one raw code.
constexpr uint8_t kTypes[] = {dtLine,   dtDimension,      dtOval,   dtRectangle, dtFraming,
                              dtText,   dtDoor,           dtArc,    dtPolygon,   dtFillPoly,
                              dtWall,   dtHide,           dtWindow, dtUndefined, dtImage,
                              dtBezier, dtScaledFillPoly, dtHeader, 130};

// Random elements of every type over a plan of about 40,000 units, some on a second layer.
class RandomPlan {
 public:
  explicit RandomPlan(uint32_t seed) : rng_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  TPlnRec Make() {
    // Types, positions and shapes all come from one seeded generator, so a seed rebuilds the same
    // plan and failures repeat.
    const uint8_t task = kTypes[Int(0, static_cast<int>(std::size(kTypes)) - 1)];
    const TPoint32 beg{Int(0, 40000), Int(0, 40000)};
    TPlnRec rec;
    if (task == dtText) {
      rec = test::TextElement(beg, Int(0, 6000), Int(0, 1200), Int(0, 3599));
    } else if (task == dtImage) {
      rec = test::PictureElement(beg, {beg.X + Int(0, 3000), beg.Y + Int(0, 3000)}, Int(0, 6) * 45,
                                 Int(0, 1) != 0 ? 100 : Int(10, 300), 100);
    } else {
      rec = test::Element(task, beg, {beg.X + Int(-3000, 3000), beg.Y + Int(-3000, 3000)});
      const int n = Int(0, 33);
      for (int i = 0; i < n; ++i) {
        rec.Points.pts[i] = {Int(-2000, 2000), Int(-2000, 2000)};
      }
      // Half the time numpts is a random count from 0 to 255 rather than the number of points set
      // above.
      rec.Points.numpts = static_cast<uint8_t>(Int(0, 1) != 0 ? n : Int(0, 255));
      if (task == dtOval) {
        rec.Points.pts[1].X = Int(0, 359);
      }
    }
    // About one element in five goes on the Attic layer, which the tests hide and show.
    if (Int(0, 4) == 0) {
      rec.Layer.Lname.SetBytes("Attic");
    }
    return rec;
  }

  void Fill(TRecs& plan, int count) {
    for (int i = 0; i < count; ++i) {
      test::Add(plan, Make());
    }
  }

  // One random change of the kinds the program makes: add, alter in place, delete, insert.
  void Edit(TRecs& plan) {
    switch (Int(0, 3)) {
      case 0:
        test::Add(plan, Make());
        break;
      case 1:
        if (plan.Count() > 0) {
          // Altering a record in place through the writable At is a change the index has to
          // notice.
          TPlnRec& rec = plan.At(Int(0, plan.Count() - 1)).Rec;
          rec.BegPt = {Int(0, 40000), Int(0, 40000)};
        }
        break;
      case 2:
        plan.DeleteElement(Int(0, plan.Count()));
        break;
      default:
        plan.Insert(Int(0, plan.Count()), std::make_unique<TRecObj>(Make()));
        break;
    }
  }

  THitView View(const TextBoxMeasure* measure) {
    static constexpr int kZooms[] = {1, 2, 4, 16, 64, 300};
    THitView view;
    view.extent.zoom = kZooms[Int(0, 5)];
    view.extent.unitsPerInch = Int(0, 1) != 0 ? 32 : 25;
    view.extent.textsScaleWithPlan = Int(0, 1) != 0;
    view.extent.textMeasure = Int(0, 1) != 0 ? measure : nullptr;
    // One view in three has a non-zero origin.
    view.origin = Int(0, 2) == 0 ? PixelPoint{Int(0, 3000), Int(0, 3000)} : PixelPoint{};
    return view;
  }

  // A mouse pixel: near some element's reference point half the time, anywhere otherwise.
  PixelPoint Mouse(const TRecs& plan, const THitView& view) {
    const int z = view.extent.zoom;
    if (plan.Count() > 0 && Int(0, 1) != 0) {
      const TPlnRec& rec = plan.At(Int(0, plan.Count() - 1)).Rec;
      const TPoint32 p = Int(0, 1) != 0 ? rec.BegPt : rec.AbsPt(Int(0, 3));
      // Plan units become pixels by dividing by zoom and then subtracting the origin. A jitter of
      // up to 8 pixels lands the point near the element but not always on it.
      return {p.X / z - view.origin.x + Int(-8, 8), p.Y / z - view.origin.y + Int(-8, 8)};
    }
    // Otherwise the point is anywhere in a square about 1200 pixels wide, reaching a little past
    // its edges.
    return {Int(-50, 1250), Int(-50, 1250)};
  }

 private:
  std::mt19937 rng_;
};

TEST(SpatialIndex, AgreesWithTheScanOnRandomPlansViewsAndEdits) {
  FixedMeasure measure;
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    RandomPlan random(seed);
    TRecs plan;
    random.Fill(plan, 1000);
    plan.Layers().SetVisible("Attic", false);
    // One index serves every round, so it must keep up with view, layer and plan changes between
    // queries.
    TSpatialIndex index;
    int hits = 0;
    for (int round = 0; round < 30; ++round) {
      const THitView view = random.View(&measure);
      if (random.Int(0, 3) == 0) {
        plan.Layers().SetVisible("Attic", random.Int(0, 1) != 0);
      }
      for (int q = 0; q < 60; ++q) {
        const PixelPoint mouse = random.Mouse(plan, view);
        // One query in six starts from a random first index up to Count, which also tests the
        // range limit.
        const int first = random.Int(0, 5) == 0 ? random.Int(0, plan.Count()) : 0;
        const int last = plan.Count() - 1;
        const int scan = ScanElementAt(plan, mouse, first, last, view);
        ASSERT_EQ(FindElementAtIndexed(plan, mouse, first, last, view, index), scan)
            << "seed " << seed << " round " << round << " at " << mouse.x << "," << mouse.y;
        hits += scan >= 0 ? 1 : 0;
      }
      for (int q = 0; q < 4; ++q) {
        const PixelPoint a = random.Mouse(plan, view);
        const PixelPoint b{a.x + random.Int(-300, 300), a.y + random.Int(-300, 300)};
        for (TBoxMode mode : {TBoxMode::Inside, TBoxMode::Overlap}) {
          // b may lie on any side of a, so box corners come in any order.
          ASSERT_EQ(ElementsInBoxIndexed(plan, a, b, mode, view, index),
                    ScanElementsInBox(plan, a, b, mode, view))
              << "seed " << seed << " round " << round;
        }
      }
      for (int e = random.Int(0, 3); e > 0; --e) {
        random.Edit(plan);
      }
    }
    // Guards against random points that almost always miss, where both sides would trivially agree
    // on −1.
    EXPECT_GT(hits, 100) << "the random points must find elements often enough to mean something";
  }
}

TEST(SpatialIndex, BuildsOnceForUnchangedPlanAndViewAndAgainAfterAnyChange) {
  RandomPlan random(42);
  TRecs plan;
  random.Fill(plan, 200);
  TSpatialIndex index;
  THitView view;
  view.extent.zoom = 4;
  for (int i = 0; i < 5; ++i) {
    FindElementAtIndexed(plan, {i * 10, i * 10}, 0, plan.Count() - 1, view, index);
  }
  view.origin = {100, 100};  // the origin is applied to the query, not the grid
  FindElementAtIndexed(plan, {5, 5}, 0, plan.Count() - 1, view, index);
  // Six queries with the same plan and zoom cost a single build.
  EXPECT_EQ(index.builds(), 1);
  const TRecs& unchanged = plan;
  (void)unchanged.At(3).Rec;  // reading does not count as a change
  FindElementAtIndexed(plan, {5, 5}, 0, plan.Count() - 1, view, index);
  EXPECT_EQ(index.builds(), 1);
  plan.At(3).Rec.BegPt.X = 5;  // a writable access does
  FindElementAtIndexed(plan, {5, 5}, 0, plan.Count() - 1, view, index);
  EXPECT_EQ(index.builds(), 2);
  view.extent.zoom = 8;
  FindElementAtIndexed(plan, {5, 5}, 0, plan.Count() - 1, view, index);
  // Changing the zoom forces the third build.
  EXPECT_EQ(index.builds(), 3);
}

TEST(SpatialIndex, AClickLooksAtFewElements) {
  TRecs plan;
  // A grid of short lines 100 units apart.
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      test::Add(plan, test::Element(dtLine, {x * 100, y * 100}, {x * 100 + 50, y * 100}));
    }
  }
  TSpatialIndex index;
  THitView view;
  // Sync builds the index without a hit query, so the candidate lists can be read directly.
  index.Sync(plan, view);
  std::vector<int> candidates;
  // 5025,5000 lies on the line that starts at 5000,5000, which is row 50, column 50 and index
  // 5050. No other line is a candidate.
  index.CandidatesAt(5025, 5000, candidates);
  EXPECT_EQ(candidates, (std::vector<int>{50 * 100 + 50}));
  // The rectangle covers x 0–250 and y 0–150: columns 0 to 2 of rows 0 and 1. The earlier
  // candidate is gone, so the list is replaced rather than appended to.
  index.CandidatesIn({0, 0, 250, 150}, candidates);
  EXPECT_EQ(candidates, (std::vector<int>{0, 1, 2, 100, 101, 102}));
}

}  // namespace
}  // namespace plandera
