#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/model/ElementTypes.h"
#include "core/model/RecObj.h"
#include "core/model/Recs.h"
#include "core/snap/ElementPointMark.h"
#include "core/snap/ElementSnapPoints.h"
#include "core/snap/SnapToElementPoint.h"
#include "core/tools/ToolSeams.h"

namespace plandera {
namespace {

constexpr int kZoom = 32;

// A record of a type with its two points, in pixels at zoom 32, and relative vertices.
TPlnRec Element(uint8_t task, PixelPoint beg, PixelPoint end, const std::vector<PixelPoint>& vertices = {}) {
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.BegPt = {beg.x * kZoom, beg.y * kZoom};
  rec.EndPt = {end.x * kZoom, end.y * kZoom};
  for (size_t i = 0; i < vertices.size(); ++i) {
    rec.Points.pts[i] = {vertices[i].x * kZoom, vertices[i].y * kZoom};
  }
  rec.Points.numpts = static_cast<uint8_t>(vertices.size());
  return rec;
}

void Add(TRecs& plan, const TPlnRec& rec) {
  plan.Append(std::make_unique<TRecObj>(rec));
}

// Records where the pointer was sent.
class RecordingWarp : public TPointerWarp {
 public:
  bool WarpCursor(PixelPoint p) override {
    warps.push_back(p);
    return true;
  }
  std::vector<PixelPoint> warps;
};

TEST(ElementSnapPoints, PointsPerTypeInTheirOrder) {
  struct Case {
    uint8_t task;
    std::vector<PlanPoint> expected;
  };
  const std::vector<PixelPoint> vertices{{0, 0}, {10, 0}, {10, 5}};
  const std::vector<Case> cases{
      {dtLine, {{32, 64}, {320, 640}}},
      {dtDimension, {{32, 64}, {320, 640}}},
      {dtOval, {{32, 64}}},
      {dtRectangle, {{32, 64}, {320, 64}, {320, 640}, {32, 640}}},
      {dtFraming, {{32, 64}, {320, 64}, {320, 640}, {32, 640}}},
      {dtPolygon, {{32, 64}, {352, 64}, {352, 224}}},
      {dtFillPoly, {{32, 64}, {352, 64}, {352, 224}}},
      {dtWall, {{32, 64}, {352, 64}, {352, 224}}},
      {dtScaledFillPoly, {{32, 64}, {352, 64}, {352, 224}}},
      {dtText, {}},
      {dtArc, {}},
      {dtDoor, {}},
      {dtHeader, {}},
  };
  for (const Case& c : cases) {
    const TElementSnapPoints points(Element(c.task, {1, 2}, {10, 20}, vertices));
    EXPECT_EQ(std::vector<PlanPoint>(points.begin(), points.end()), c.expected) << int(c.task);
  }
}

TEST(ElementSnapPoints, DamagedCountStaysInsideTheRecord) {
  TPlnRec rec = Element(dtPolygon, {1, 2}, {10, 20});
  rec.Points.numpts = 255;
  EXPECT_EQ(TElementSnapPoints(rec).count(), kMaxPoints);
}

// A small plan: a rectangle, a wall and a polygon whose vertices lie near the rectangle's
// corner, and an ellipse.
struct Scene {
  Scene() {
    Add(plan, Element(dtRectangle, {100, 100}, {200, 180}));                           // 0
    Add(plan, Element(dtWall, {300, 300}, {400, 300}, {{0, 0}, {100, 0}, {100, 8}}));  // 1
    Add(plan, Element(dtPolygon, {203, 97}, {0, 0}, {{0, 0}, {50, 50}}));  // 2, (203, 97) near 0's corner
    Add(plan, Element(dtOval, {600, 600}, {650, 640}));                    // 3
  }
  TRecs plan;
};

TEST(SnapToElementPoint, ChoosesTheFirstNearPointInListOrder) {
  Scene scene;
  const ElementPointView view{kZoom, {}};
  struct Case {
    PixelPoint pointer;
    std::optional<ElementPointHit> expected;
  };
  const std::vector<Case> cases{
      {{205, 95},
       ElementPointHit{0, {200, 100}}},  // corner (EndPt.X, BegPt.Y); element 2 is nearer but later
      {{206, 106}, ElementPointHit{0, {200, 100}}},  // 6 pixels on both axes is near
      {{207, 100}, ElementPointHit{2, {203, 97}}},   // 7 from the rectangle: the polygon's first vertex
      {{99, 185}, ElementPointHit{0, {100, 180}}},   // corner (BegPt.X, EndPt.Y)
      {{404, 309}, ElementPointHit{1, {400, 308}}},  // a wall vertex
      {{254, 146}, ElementPointHit{2, {253, 147}}},  // a polygon vertex
      {{601, 599}, ElementPointHit{3, {600, 600}}},  // the ellipse's centre
      {{650, 640}, std::nullopt},                    // the ellipse's other corner is no point
      {{150, 150}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindElementPoint(scene.plan, c.pointer, view), c.expected) << c.pointer.x << "," << c.pointer.y;
  }
}

TEST(SnapToElementPoint, MovesThePointerOnlyWhenAPointIsNear) {
  Scene scene;
  RecordingWarp warp;
  EXPECT_EQ(SnapToElementPoint(scene.plan, {150, 150}, {kZoom, {}}, warp), std::nullopt);
  EXPECT_TRUE(warp.warps.empty());
  EXPECT_EQ(SnapToElementPoint(scene.plan, {205, 95}, {kZoom, {}}, warp), (PixelPoint{200, 100}));
  EXPECT_EQ(warp.warps, (std::vector<PixelPoint>{{200, 100}}));
}

TEST(SnapToElementPoint, MagnifiedViewConvertsWithTheViewOrigin) {
  Scene scene;
  // At zoom 8 the rectangle's corner (200, 100) at zoom 32 is pixel (800, 400); the view
  // shows from (700, 350) on, so it sits at (100, 50) of the bitmap.
  const ElementPointView view{8, {700, 350}};
  EXPECT_EQ(FindElementPoint(scene.plan, {104, 47}, view), (ElementPointHit{0, {100, 50}}));
  EXPECT_EQ(FindElementPoint(scene.plan, {205, 95}, view), std::nullopt);
}

TEST(SnapToElementPoint, ReadsElementsAsTheyAreNow) {
  Scene scene;
  const ElementPointView view{kZoom, {}};
  ASSERT_EQ(FindElementPoint(scene.plan, {205, 95}, view)->index, 0);
  // The rectangle moves away just before the key: the polygon's vertex is chosen.
  TPlnRec& rect = scene.plan.At(0).Rec;
  rect.BegPt = {rect.BegPt.X + 500 * kZoom, rect.BegPt.Y.value()};
  rect.EndPt = {rect.EndPt.X + 500 * kZoom, rect.EndPt.Y.value()};
  EXPECT_EQ(FindElementPoint(scene.plan, {205, 95}, view), (ElementPointHit{2, {203, 97}}));
  EXPECT_EQ(FindElementPoint(scene.plan, {705, 95}, view), (ElementPointHit{0, {700, 100}}));
  scene.plan.DeleteElement(0);
  EXPECT_EQ(FindElementPoint(scene.plan, {705, 95}, view), std::nullopt);
}

TEST(SnapToElementPoint, ZeroZoomAndExtremePointsAreSafe) {
  TRecs plan;
  TPlnRec rec = BlankRecord();
  rec.Task = dtLine;
  rec.BegPt = {INT32_MAX, INT32_MIN};
  rec.EndPt = {5, 5};
  Add(plan, rec);
  EXPECT_EQ(FindElementPoint(plan, {INT32_MAX, INT32_MIN}, {0, {-10, 10}}),
            (ElementPointHit{0, {INT32_MAX, INT32_MIN}}));
  EXPECT_EQ(FindElementPoint(plan, {3, 7}, {0, {}}), (ElementPointHit{0, {5, 5}}));
}

TEST(ElementPointMark, SquareOnThePointChosenOnlyWhileMarkingIsOn) {
  Scene scene;
  SnapGridSettings grid;
  const ElementPointView view{kZoom, {}};
  TElementPointFinder finder;
  EXPECT_EQ(MarkedElementPoint(grid, &scene.plan, {205, 95}, view, finder), std::nullopt);
  grid.MarkElementPoints = true;
  EXPECT_EQ(MarkedElementPoint(grid, &scene.plan, {205, 95}, view, finder), (PixelPoint{200, 100}));
  EXPECT_EQ(MarkedElementPoint(grid, &scene.plan, {150, 150}, view, finder), std::nullopt);
  EXPECT_EQ(MarkedElementPoint(grid, nullptr, {205, 95}, view, finder), std::nullopt);
  // 7 × 7: three pixels either side of the point (right and bottom lie outside).
  EXPECT_EQ(ElementPointSquare({200, 100}), (PixelRect{197, 97, 204, 104}));
  EXPECT_EQ(ElementPointSquare({INT32_MAX, INT32_MIN}).right, INT32_MAX);
}

}  // namespace
}  // namespace plandera
