/*
 * Checks TElementPointFinder against FindElementPoint, the scan in list order: for random plans
 * and many pointer positions, both must give the same answer. Plans mix element types with damaged
 * records, and views vary zoom and origin. A second test edits the plan in several ways between
 * lookups, so the finder's index must be rebuilt when needed and not otherwise. A last test checks
 * that snapping moves the pointer through a TPointerWarp.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "core/model/ElementTypes.h"
#include "core/model/RecObj.h"
#include "core/model/Recs.h"
#include "core/snap/ElementPointFinder.h"
#include "core/snap/ElementSnapPoints.h"
#include "core/tools/ToolSeams.h"

namespace plandera {
namespace {

// Every type of element, with some damaged records: counts past the record's capacity, hidden
// codes, points far out, all at random.
TPlnRec RandomElement(std::mt19937& random, int spread) {
  std::uniform_int_distribution<int32_t> coord(-spread / 10, spread);
  std::uniform_int_distribution<int32_t> offset(-3000, 3000);
  std::uniform_int_distribution<int> task(0, 37);
  std::uniform_int_distribution<int> count(0, 40);
  std::uniform_int_distribution<int> percent(0, 99);
  TPlnRec rec = BlankRecord();
  rec.Task = static_cast<uint8_t>(task(random));
  if (percent(random) < 3) {
    rec.Task |= 0x80;  // a hidden element
  }
  rec.BegPt = {coord(random), coord(random)};
  rec.EndPt = {rec.BegPt.X + offset(random), rec.BegPt.Y + offset(random)};
  const int n = count(random);
  // Every slot gets a point, whatever numpts ends up saying.
  for (int i = 0; i < kMaxPoints; ++i) {
    rec.Points.pts[i] = {offset(random), offset(random)};
  }
  // 5 values in 100 claim 200 points, more than the record holds.
  rec.Points.numpts = static_cast<uint8_t>(percent(random) < 5 ? 200 : n);
  if (percent(random) < 2) {
    // 2 values in 100 put the start near the int32 limits.
    rec.BegPt = {INT32_MAX - 5, INT32_MIN + 5};
  }
  return rec;
}

// Pointers on and near element points (so answers come from anywhere in the list) and at random.
std::vector<PixelPoint> Pointers(std::mt19937& random, const TRecs& plan, const ElementPointView& view) {
  std::vector<PixelPoint> pointers;
  std::uniform_int_distribution<int> element(0, plan.Count() - 1);
  std::uniform_int_distribution<int> jiggle(-8, 8);
  std::uniform_int_distribution<int> pixel(-50, 1250);
  for (int i = 0; i < 300; ++i) {
    const TElementSnapPoints points(plan.At(element(random)).Rec);
    // Two pointers in three aim within 8 pixels of a point of a random element, cycling through
    // its points by i. The rest, and those for elements with no points, land anywhere from -50 to
    // 1250.
    if (points.count() > 0 && i % 3 != 0) {
      const PixelPoint p = ElementPointPixel(points[i % points.count()], view);
      pointers.push_back({p.x + jiggle(random), p.y + jiggle(random)});
    } else {
      pointers.push_back({pixel(random), pixel(random)});
    }
  }
  return pointers;
}

void ExpectSameAsScan(TElementPointFinder& finder, const TRecs& plan, const ElementPointView& view,
                      std::mt19937& random) {
  for (const PixelPoint p : Pointers(random, plan, view)) {
    // ASSERT stops at the first mismatch, and the message gives the pointer and the view.
    ASSERT_EQ(finder.Find(plan, p, view), FindElementPoint(plan, p, view))
        << "pointer " << p.x << "," << p.y << " zoom " << view.zoom << " origin " << view.origin.x;
  }
}

TEST(ElementPointFinder, AnswersEqualTheListOrderScanAtEveryZoomAndOrigin) {
  std::mt19937 random(23);
  struct Case {
    int zoom;
    PixelPoint origin;
    int elements;
  };
  for (const Case c : {Case{32, {}, 3000}, Case{1, {}, 2000}, Case{8, {700, 350}, 3000},
                       Case{0, {-20, 40}, 500}, Case{250, {}, 3000}}) {
    TRecs plan;
    for (int i = 0; i < c.elements; ++i) {
      // The spread grows with zoom, so elements cover about 1200 pixels at any zoom, with zoom 0
      // treated as 1.
      plan.Append(std::make_unique<TRecObj>(RandomElement(random, 1200 * std::max(c.zoom, 1))));
    }
    TElementPointFinder finder;
    ExpectSameAsScan(finder, plan, {c.zoom, c.origin}, random);
  }
}

TEST(ElementPointFinder, NeverStaleAfterChangesAndRebuildsOnlyAfterOne) {
  std::mt19937 random(5);
  TRecs plan;
  for (int i = 0; i < 2000; ++i) {
    plan.Append(std::make_unique<TRecObj>(RandomElement(random, 1200 * 32)));
  }
  const ElementPointView view{32, {}};
  TElementPointFinder finder;
  ExpectSameAsScan(finder, plan, view, random);
  // Counts index builds after the first lookups; an unchanged plan must reuse the index.
  const int builds = finder.indexBuilds();
  ExpectSameAsScan(finder, plan, view, random);
  EXPECT_EQ(finder.indexBuilds(), builds);  // nothing changed, nothing rebuilt

  std::uniform_int_distribution<int> element(0, 1999);
  for (int round = 0; round < 20; ++round) {
    switch (round % 4) {
      case 0: {  // an element moved through a writable reference
        TPlnRec& rec = plan.At(element(random)).Rec;
        rec.BegPt = {rec.BegPt.X + 400 * 32, rec.BegPt.Y - 100 * 32};
        break;
      }
      case 1:
        // Taking the random draw modulo the current count keeps the index valid as the plan
        // shrinks and grows.
        plan.DeleteElement(element(random) % plan.Count());
        break;
      case 2:
        plan.Insert(element(random) % plan.Count(),
                    std::make_unique<TRecObj>(RandomElement(random, 1200 * 32)));
        break;
      default:
        plan.Append(std::make_unique<TRecObj>(RandomElement(random, 1200 * 32)));
        break;
    }
    ExpectSameAsScan(finder, plan, view, random);
  }
  EXPECT_GT(finder.indexBuilds(), builds);
}

TEST(ElementPointFinder, MovesThePointerLikeTheScan) {
  TRecs plan;
  TPlnRec rect = BlankRecord();
  rect.Task = dtRectangle;
  // At zoom 32 the corners sit at pixels 100,100 and 200,180.
  rect.BegPt = {100 * 32, 100 * 32};
  rect.EndPt = {200 * 32, 180 * 32};
  plan.Append(std::make_unique<TRecObj>(rect));
  struct Warp : TPointerWarp {
    bool WarpCursor(PixelPoint p) override {
      to.push_back(p);
      return true;
    }
    std::vector<PixelPoint> to;
  } warp;
  TElementPointFinder finder;
  // No element point is within reach of 150,150, so nothing is returned and the pointer stays put.
  EXPECT_EQ(finder.SnapToElementPoint(plan, {150, 150}, {32, {}}, warp), std::nullopt);
  // 205,95 is 5 pixels from the corner at 200,100, so that corner is returned and the pointer is
  // warped there once.
  EXPECT_EQ(finder.SnapToElementPoint(plan, {205, 95}, {32, {}}, warp), (PixelPoint{200, 100}));
  EXPECT_EQ(warp.to, (std::vector<PixelPoint>{{200, 100}}));
}

}  // namespace
}  // namespace plandera
