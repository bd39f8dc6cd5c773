/*
 * Tests the geometric record transforms: turning, mirroring, scaling and shifting. Each test
 * checks how one type's reference points, relative points and angle fields change, and many cases
 * compare fields read at fixed byte offsets. The local helpers build ellipses, pre-drawn figures
 * and walls in the layout the transforms read, and FixedMeasure stands in for text measuring so
 * that mirrored texts have a known size. The last test checks that a result beyond ±2^28 is
 * refused and that the refused record keeps all of its bytes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EditingTestSupport.h"
#include "core/editing/RecordTransforms.h"
#include "core/elements/Wall.h"
#include "core/model/ElementTypes.h"

namespace plandera {
namespace {

using test::Element;
using test::PictureElement;
using test::TextElement;

// 2^28 = 268435456. The transforms accept coordinates up to this magnitude and no further, and
// reaching it exactly is still allowed.
constexpr int32_t kRange = 1 << 28;

// A text measure that answers one size for every text and font.
class FixedMeasure final : public TextBoxMeasure {
 public:
  FixedMeasure(int w, int h) : size_{w, h} {}
  // The string and font arguments are ignored, so every text measures as the same size in pixels.
  TTextSize Measure(const std::string&, int) const override { return size_; }

 private:
  TTextSize size_;
};

TPlnRec Rectangle(TPoint32 beg, TPoint32 end) {
  const int32_t w = end.X - beg.X, h = end.Y - beg.Y;
  return Element(dtRectangle, beg, end, {{0, 0}, {w, 0}, {w, h}, {0, h}});
}

// The centre is stored in both points, the radii in pts[0] and the turn in degrees in pts[1].X,
// which the cases read at byte offset 66.
TPlnRec Ellipse(TPoint32 centre, int rx, int ry, int turn) {
  return Element(dtOval, centre, centre, {{rx, ry}, {turn, 0}});
}

TPlnRec Figure(TPoint32 at, int turn, int scaleX = 100, int scaleY = 100) {
  // pts[0] holds (1,2) so that the scale cases can show it passes through unchanged, pts[1] holds
  // the two scales and pts[2].X the turn, read at offset 74.
  return Element(dtUndefined, at, at, {{1, 2}, {scaleX, scaleY}, {turn, 0}});
}

TPlnRec Wall(TPoint32 a, TPoint32 b, int thickness, int32_t unitsPerInch = 32) {
  TPlnRec rec = Element(dtWall, a, b);
  // The outline comes from WallOutline with a depth of thickness × units per inch (6 × 32 = 192),
  // and is stored relative to a.
  const std::array<TPoint32, 4> outline = WallOutline(a, b, static_cast<double>(thickness) * unitsPerInch);
  for (int i = 0; i < 4; ++i) {
    rec.Points.pts[i] = {outline[i].X - a.X, outline[i].Y - a.Y};
  }
  // pts[4] and pts[5] lie past numpts 4, so the transforms must carry them along as settings, not
  // as points: pts[5].X is the thickness in inches.
  rec.Points.pts[4] = {16, 2};
  rec.Points.pts[5] = {thickness, 0};
  rec.Points.numpts = 4;
  return rec;
}

std::vector<TPoint32> Points(const TPlnRec& rec, int count) {
  return std::vector<TPoint32>(rec.Points.pts, rec.Points.pts + count);
}

void ExpectSameBytes(const TPlnRec& a, const TPlnRec& b) {
  // Comparing the whole record as bytes catches a change in any field, not only in the points.
  EXPECT_EQ(ToBytes(a), ToBytes(b));
}

TEST(TurnRecord, EndsTurnAboutTheCentre) {
  struct Case {
    const char* what;
    int degrees;
    TPoint32 beg, end;
  };
  // A line (0,0)–(100,0) about its middle (50,0): a quarter turn swaps its extents.
  const Case cases[] = {
      {"clockwise quarter", 90, {50, -50}, {50, 50}},
      {"counter-clockwise quarter (270)", 270, {50, 50}, {50, -50}},
      {"half", 180, {100, 0}, {0, 0}},
      {"whole", 360, {0, 0}, {100, 0}},
  };
  for (const Case& c : cases) {
    TPlnRec rec = Element(dtLine, {0, 0}, {100, 0});
    ASSERT_TRUE(TurnRecord(rec, c.degrees, {50, 0})) << c.what;
    EXPECT_EQ(rec.BegPt, c.beg) << c.what;
    EXPECT_EQ(rec.EndPt, c.end) << c.what;
  }
}

TEST(TurnRecord, AngleFieldsByType) {
  struct Case {
    const char* what;
    TPlnRec rec;
    int degrees;
    int field;  // byte offset of the angle
    int32_t expected;
  };
  const Case cases[] = {
      {"text 30 lowers Deg by 300, wrapping", TextElement({0, 0}, 100, 20, 0), 30, 94, 3300},
      {"text 30 from 45°", TextElement({0, 0}, 100, 20, 450), 30, 94, 150},
      {"text 270", TextElement({0, 0}, 100, 20, 900), 270, 94, 1800},
      {"ellipse wraps above 360", Ellipse({0, 0}, 10, 5, 350), 30, 66, 20},
      {"ellipse", Ellipse({0, 0}, 10, 5, 0), 90, 66, 90},
      {"figure wraps", Figure({0, 0}, 300), 90, 74, 30},
      {"figure 360 kept", Figure({0, 0}, 315), 45, 74, 360},
  };
  for (const Case& c : cases) {
    TPlnRec rec = c.rec;
    ASSERT_TRUE(TurnRecord(rec, c.degrees, {0, 0})) << c.what;
    EXPECT_EQ(ReadInt32At(rec, c.field), c.expected) << c.what;
  }
}

TEST(TurnRecord, TextNeedsItsExtentMeasuredAgain) {
  TPlnRec rec = TextElement({0, 0}, 100, 20, 0);
  // The turn sets Fill.Index to -1, whatever value it held before.
  rec.Fill.Index = -10000;
  ASSERT_TRUE(TurnRecord(rec, 30, {0, 0}));
  EXPECT_EQ(rec.Fill.Index.value(), -1);
}

TEST(TurnRecord, RelativePointsTurnAboutBegPt) {
  TPlnRec rect = Rectangle({0, 0}, {40, 20});
  // The corner (0,0) turns 90° about (20,10) to (30,-10), since each offset (dx,dy) becomes
  // (-dy,dx). The relative corners turn the same way about BegPt, so (40,20) becomes (-20,40).
  ASSERT_TRUE(TurnRecord(rect, 90, {20, 10}));
  EXPECT_EQ(rect.BegPt, (TPoint32{30, -10}));
  EXPECT_EQ(Points(rect, 4), (std::vector<TPoint32>{{0, 0}, {0, 40}, {-20, 40}, {-20, 0}}));

  // A wall turns its outline and keeps its thickness and settings.
  TPlnRec wall = Wall({0, 0}, {100, 0}, 6);
  ASSERT_TRUE(TurnRecord(wall, 90, {0, 0}));
  EXPECT_EQ(Points(wall, 4), (std::vector<TPoint32>{{0, 0}, {0, 100}, {-192, 100}, {-192, 0}}));
  EXPECT_EQ(wall.Points.pts[5].X.value(), 6);
  EXPECT_EQ(wall.Points.pts[4], (TPoint32{16, 2}));

  // Thirty degrees: each coordinate rounded.
  TPlnRec poly = Element(dtPolygon, {0, 0}, {0, 0}, {{0, 0}, {100, 0}, {0, 100}});
  ASSERT_TRUE(TurnRecord(poly, 30, {0, 0}));
  // At 30° the point (100,0) goes to (86.6,50) and (0,100) to (-50,86.6), each rounded to the
  // nearest unit.
  EXPECT_EQ(Points(poly, 3), (std::vector<TPoint32>{{0, 0}, {87, 50}, {-50, 87}}));
}

TEST(TurnRecord, PictureKeepsItsSizeAndItsBoxGrows) {
  struct Case {
    int degrees;
    TPoint32 beg, end;
  };
  // A 200 × 100 picture at (0,0)–(200,100), turned about its middle (100,50).
  const Case cases[] = {
      {90, {50, -50}, {150, 150}},
      {45, {-6, -56}, {206, 156}},  // the box of the turned picture: 212 × 212
      {180, {0, 0}, {200, 100}},
  };
  for (const Case& c : cases) {
    TPlnRec rec = PictureElement({0, 0}, {200, 100}, 0);
    ASSERT_TRUE(TurnRecord(rec, c.degrees, {100, 50})) << c.degrees;
    EXPECT_EQ(rec.Points.pts[0].X.value(), c.degrees);
    EXPECT_EQ(rec.BegPt, c.beg) << c.degrees;
    EXPECT_EQ(rec.EndPt, c.end) << c.degrees;
    // Only the box and the turn in pts[0].X change; the stored width and height stay 200 × 100.
    EXPECT_EQ(ReadInt32At(rec, kPictureWidthOffset), 200);
    EXPECT_EQ(ReadInt32At(rec, kPictureHeightOffset), 100);
  }
}

TEST(SetPictureTurn, RebuildsTheBoxAndAppliesTheScale) {
  TPlnRec rec = PictureElement({0, 0}, {200, 100}, 0, 50, 100);
  ASSERT_TRUE(SetPictureTurn(rec, 450));  // brought into 0 … 360: 90
  EXPECT_EQ(rec.Points.pts[0].X.value(), 90);
  // The centre (100,50) stays, and with the 50% scale across the new box comes out 50 wide and 200
  // tall.
  EXPECT_EQ(rec.BegPt, (TPoint32{75, -50}));
  EXPECT_EQ(rec.EndPt, (TPoint32{125, 150}));
}

TEST(MirrorRecord, ByType) {
  struct Case {
    const char* what;
    TPlnRec rec;
    MirrorAxis axis;
    TPoint32 beg, end;
    int field;  // byte offset of a changed value, or 0
    int32_t value;
  };
  // With 100 as the axis value, mirroring sends x to 100 - x (Horizontal) or y to 100 - y
  // (Vertical), as the line rows show: (10,0) becomes (90,0).
  const auto H = MirrorAxis::Horizontal;
  const auto V = MirrorAxis::Vertical;
  // Offsets 58, 66, 74 and 78 are pts[0].X, pts[1].X, pts[2].X and pts[2].Y. Ellipse turns become
  // 360 - turn, so 30 → 330 and 0 → 360. Figures mirrored vertically become 180 - turn: 45 → 135,
  // 90 → 90, 0 → 180 and -45 → 225.
  const Case cases[] = {
      {"line", Element(dtLine, {10, 0}, {30, 5}), H, {90, 0}, {70, 5}, 0, 0},
      {"line vertically", Element(dtLine, {10, 0}, {30, 5}), V, {10, 100}, {30, 95}, 0, 0},
      {"dimension", Element(dtDimension, {10, 0}, {30, 5}), H, {90, 0}, {70, 5}, 0, 0},
      {"picture", PictureElement({10, 20}, {50, 40}, 30), H, {90, 20}, {50, 40}, 58, 30},
      {"ellipse", Ellipse({10, 10}, 8, 4, 30), H, {90, 10}, {90, 10}, 66, 330},
      {"ellipse vertically", Ellipse({10, 10}, 8, 4, 0), V, {10, 90}, {10, 90}, 66, 360},
      {"figure 45", Figure({10, 10}, 45), H, {90, 10}, {90, 10}, 74, 315},
      {"figure 45 vertically", Figure({10, 10}, 45), V, {10, 90}, {10, 90}, 74, 135},
      {"figure 90 vertically stays", Figure({10, 10}, 90), V, {10, 90}, {10, 90}, 74, 90},
      {"figure 90", Figure({10, 10}, 90), H, {90, 10}, {90, 10}, 74, 270},
      {"figure 0 vertically", Figure({10, 10}, 0), V, {10, 90}, {10, 90}, 74, 180},
      {"figure 30 stays", Figure({10, 10}, 30), H, {90, 10}, {90, 10}, 74, 30},
      {"figure 315 vertically", Figure({10, 10}, -45), V, {10, 90}, {10, 90}, 74, 225},
      {"polygon keeps its reference point",
       Element(dtPolygon, {10, 10}, {0, 0}, {{0, 0}, {20, 0}, {20, 10}}),
       H,
       {10, 10},
       {0, 0},
       66,
       60},
      {"door vertically",
       Element(dtDoor, {10, 10}, {40, 10}, {{0, 0}, {30, 0}, {0, 30}}),
       V,
       {10, 10},
       {40, 10},
       78,
       50},
  };
  for (const Case& c : cases) {
    TPlnRec rec = c.rec;
    ASSERT_TRUE(MirrorRecord(rec, c.axis, 100, {})) << c.what;
    EXPECT_EQ(rec.BegPt, c.beg) << c.what;
    EXPECT_EQ(rec.EndPt, c.end) << c.what;
    if (c.field != 0) {
      EXPECT_EQ(ReadInt32At(rec, c.field), c.value) << c.what;
    }
  }
}

TEST(MirrorRecord, ToolOnlyTypesStayAsTheyAre) {
  // These types are still reported as done, but not a byte of their records changes.
  for (uint8_t task : {uint8_t{11}, uint8_t{15}, uint8_t{33}, uint8_t{37}, uint8_t{200}}) {
    const TPlnRec before = Element(task, {10, 0}, {30, 5}, {{1, 2}});
    TPlnRec rec = before;
    ASSERT_TRUE(MirrorRecord(rec, MirrorAxis::Horizontal, 100, {}));
    ExpectSameBytes(rec, before);
  }
}

TEST(MirrorRecord, WallNegatesItsThicknessAndStaysOnTheMirroredSide) {
  for (MirrorAxis axis : {MirrorAxis::Horizontal, MirrorAxis::Vertical}) {
    // Mirroring about 400 sends x to 400 - x. The stored thickness turns negative (-6) so that the
    // wall's box lands on the mirrored side.
    TPlnRec wall = Wall({0, 0}, {100, 0}, 6);
    const TBox before = WallBox(wall, 32);
    ASSERT_TRUE(MirrorRecord(wall, axis, 400, {.unitsPerInch = 32}));
    EXPECT_EQ(wall.Points.pts[5].X.value(), -6);
    const TBox after = WallBox(wall, 32);
    if (axis == MirrorAxis::Horizontal) {
      EXPECT_EQ(wall.BegPt, (TPoint32{400, 0}));
      EXPECT_EQ(wall.EndPt, (TPoint32{300, 0}));
      EXPECT_EQ(after, (TBox{400 - before.x2, before.y1, 400 - before.x1, before.y2}));
    } else {
      EXPECT_EQ(after, (TBox{before.x1, 400 - before.y2, before.x2, 400 - before.y1}));
    }
    // The stored corners agree with the box the thickness gives.
    TBoxBuilder corners;
    for (int i = 0; i < 4; ++i) {
      corners.Add(wall.AbsPt(i));
    }
    EXPECT_EQ(corners.box(), after);
  }
}

TEST(MirrorRecord, WallTakesItsDrawnLineFromItsPoints) {
  // A wall whose BegPt lags behind its drawn line: the line BegPt + pts[0] → BegPt + pts[1] counts.
  TPlnRec wall = Wall({0, 0}, {100, 0}, 6);
  wall.BegPt = {-10, 0};
  wall.Points.pts[0] = {10, 0};
  wall.Points.pts[1] = {110, 0};
  // The drawn line runs from (0,0) to (100,0) and is mirrored about 0 to (0,0)–(-100,0). BegPt
  // moves to the line's start, and the points are stored again relative to it.
  ASSERT_TRUE(MirrorRecord(wall, MirrorAxis::Horizontal, 0, {}));
  EXPECT_EQ(wall.BegPt, (TPoint32{0, 0}));
  EXPECT_EQ(wall.EndPt, (TPoint32{-100, 0}));
  EXPECT_EQ(wall.Points.pts[0], (TPoint32{0, 0}));
  EXPECT_EQ(wall.Points.pts[1], (TPoint32{-100, 0}));
}

TEST(MirrorRecord, TextMovesBackByItsMeasuredSize) {
  // A measured size of 40 × 15 pixels gives 40 × 32 = 1280 units across and a half height of 8 ×
  // 32 = 256 units.
  const FixedMeasure measure(40, 15);  // pixels; half the height rounds to 8
  struct Case {
    const char* what;
    int deg;
    MirrorAxis axis;
    TPoint32 beg;
    int32_t deg_after;
  };
  // Mirroring horizontally sends BegPt.X to 1000 - 100 and then moves it back by the width, or by
  // half the height when the text stands at 90°. Mirroring vertically adds to 1000 - 200 instead.
  // The angle is brought into 0 … 3600 (4000 → 400, -900 → 2700) but is otherwise kept.
  const Case cases[] = {
      {"horizontal: width", 0, MirrorAxis::Horizontal, {1000 - 100 - 40 * 32, 200}, 0},
      {"horizontal at 90°: half the height", 900, MirrorAxis::Horizontal, {1000 - 100 - 8 * 32, 200}, 900},
      {"vertical: half the height", 0, MirrorAxis::Vertical, {100, 1000 - 200 + 8 * 32}, 0},
      {"vertical at 270°: width", 2700, MirrorAxis::Vertical, {100, 1000 - 200 + 40 * 32}, 2700},
      {"angle brought into 0 … 3600", 4000, MirrorAxis::Horizontal, {1000 - 100 - 40 * 32, 200}, 400},
      {"negative angle", -900, MirrorAxis::Horizontal, {1000 - 100 - 8 * 32, 200}, 2700},
  };
  for (const Case& c : cases) {
    TPlnRec rec = TextElement({100, 200}, 50, 10, c.deg);
    const TPoint32 extent{rec.EndPt.X - rec.BegPt.X, rec.EndPt.Y - rec.BegPt.Y};
    ASSERT_TRUE(MirrorRecord(rec, c.axis, 1000, {.unitsPerInch = 32, .textMeasure = &measure})) << c.what;
    EXPECT_EQ(rec.BegPt, c.beg) << c.what;
    EXPECT_EQ(rec.Text.Recfont.Deg.value(), c.deg_after) << c.what;
    // EndPt is mirrored too, so the stored extent flips sign along the axis.
    const int32_t along =
        c.axis == MirrorAxis::Horizontal ? rec.BegPt.X - rec.EndPt.X : rec.BegPt.Y - rec.EndPt.Y;
    EXPECT_EQ(along, c.axis == MirrorAxis::Horizontal ? extent.X.value() : extent.Y.value()) << c.what;
  }
}

TEST(MirrorRecord, TextWithoutMeasureUsesItsStoredExtent) {
  TPlnRec rec = TextElement({100, 200}, 640, 320, 0);  // 20 × 10 pixels at 32 units per inch
  ASSERT_TRUE(MirrorRecord(rec, MirrorAxis::Horizontal, 1000, {.unitsPerInch = 32}));
  // Without a measure the stored extent is used: 900 - 640 across, and half of 320, which is 160 =
  // 5 × 32, down.
  EXPECT_EQ(rec.BegPt, (TPoint32{900 - 640, 200}));
  rec = TextElement({100, 200}, 640, 320, 0);
  ASSERT_TRUE(MirrorRecord(rec, MirrorAxis::Vertical, 1000, {.unitsPerInch = 32}));
  EXPECT_EQ(rec.BegPt, (TPoint32{100, 800 + 5 * 32}));
}

TEST(ScaleRecord, ByType) {
  // Doubling across and halving down about (0,0), then moving the centre to (1000,1000).
  const RecordScale scale{2.0f, 0.5f, {0, 0}, {1000, 1000}};
  struct Case {
    const char* what;
    TPlnRec rec;
    TPoint32 beg, end;
    std::vector<TPoint32> pts;
  };
  // Ellipse radii 30 and 20 become 60 and 10 with the turn kept. The polygon keeps both reference
  // points, and its relative points become scaled plan positions minus the unchanged BegPt:
  // (10,10) goes to (1020,1005), which is (1010,995) from BegPt.
  const Case cases[] = {
      {"line", Element(dtLine, {10, 10}, {20, 40}), {1020, 1005}, {1040, 1020}, {}},
      {"text keeps its font", TextElement({10, 10}, 10, 30, 0), {1020, 1005}, {1040, 1020}, {}},
      {"ellipse radii", Ellipse({10, 10}, 30, 20, 45), {1020, 1005}, {1020, 1005}, {{60, 10}, {45, 0}}},
      {"rectangle",
       Rectangle({10, 10}, {30, 50}),
       {1020, 1005},
       {1060, 1025},
       {{0, 0}, {40, 0}, {40, 20}, {0, 20}}},
      {"polygon keeps BegPt and EndPt",
       Element(dtPolygon, {10, 10}, {7, 7}, {{0, 0}, {10, 0}, {0, 10}}),
       {10, 10},
       {7, 7},
       {{1010, 995}, {1030, 995}, {1010, 1000}}},
      {"figure moves without scaling",
       Figure({10, 10}, 0, 100, 80),
       {1010, 1010},
       {1010, 1010},
       {{1, 2}, {200, 40}, {0, 0}}},
      {"figure across exchanges the factors",
       Figure({10, 10}, 90, 100, 80),
       {1010, 1010},
       {1010, 1010},
       {{1, 2}, {50, 160}, {90, 0}}},
      {"picture scale",
       PictureElement({10, 10}, {30, 50}, 0),
       {1020, 1005},
       {1060, 1025},
       {{0, 0}, {200, 50}}},
  };
  for (const Case& c : cases) {
    TPlnRec rec = c.rec;
    ASSERT_TRUE(ScaleRecord(rec, scale, 32)) << c.what;
    EXPECT_EQ(rec.BegPt, c.beg) << c.what;
    EXPECT_EQ(rec.EndPt, c.end) << c.what;
    EXPECT_EQ(Points(rec, static_cast<int>(c.pts.size())), c.pts) << c.what;
  }
}

TEST(ScaleRecord, TurnedRectangleBecomesUpright) {
  TPlnRec rec = Rectangle({0, 0}, {100, 100});
  ASSERT_TRUE(TurnRecord(rec, 45, {50, 50}));
  ASSERT_NE(rec.Points.pts[1].Y.value(), 0);  // turned
  // Scaling by 1 about the centre still rebuilds the turned corners as an upright rectangle
  // spanning BegPt to EndPt.
  ASSERT_TRUE(ScaleRecord(rec, {1.0f, 1.0f, {50, 50}, {50, 50}}, 32));
  const int32_t dx = rec.EndPt.X - rec.BegPt.X, dy = rec.EndPt.Y - rec.BegPt.Y;
  EXPECT_EQ(Points(rec, 4), (std::vector<TPoint32>{{0, 0}, {dx, 0}, {dx, dy}, {0, dy}}));
}

TEST(ScaleRecord, ZeroWidthCollapsesOntoTheNewCentre) {
  // A zero factor across puts every X on the new centre's 300, while the down factor 1 with
  // centres 50 → 60 only adds 10 to each Y.
  const RecordScale scale{0.0f, 1.0f, {50, 50}, {300, 60}};
  TPlnRec line = Element(dtLine, {0, 0}, {100, 100});
  ASSERT_TRUE(ScaleRecord(line, scale, 32));
  EXPECT_EQ(line.BegPt, (TPoint32{300, 10}));
  EXPECT_EQ(line.EndPt, (TPoint32{300, 110}));
  TPlnRec poly = Element(dtPolygon, {0, 0}, {0, 0}, {{0, 0}, {100, 0}, {50, 80}});
  ASSERT_TRUE(ScaleRecord(poly, scale, 32));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(poly.AbsPt(i).X.value(), 300);
  }
}

TEST(ScaleRecord, WallRebuildsItsOutline) {
  TPlnRec wall = Wall({0, 0}, {100, 0}, 6);
  // Tripling across moves EndPt to (300,0) and rebuilds the outline from the 6-inch thickness, 192
  // units deep.
  ASSERT_TRUE(ScaleRecord(wall, {3.0f, 1.0f, {0, 0}, {0, 0}}, 32));
  EXPECT_EQ(wall.EndPt, (TPoint32{300, 0}));
  EXPECT_EQ(Points(wall, 4), (std::vector<TPoint32>{{0, 0}, {300, 0}, {300, 192}, {0, 192}}));
  EXPECT_EQ(wall.Points.pts[5].X.value(), 6);
}

TEST(ShiftRecord, MovesBothPointsAndTheRelativeOnesFollow) {
  TPlnRec rec = Element(dtPolygon, {10, 20}, {30, 40}, {{0, 0}, {5, 5}, {9, 0}});
  // Both reference points move by (-15,100), and the relative points, which are stored from BegPt,
  // stay as they were.
  ASSERT_TRUE(ShiftRecord(rec, -15, 100));
  EXPECT_EQ(rec.BegPt, (TPoint32{-5, 120}));
  EXPECT_EQ(rec.EndPt, (TPoint32{15, 140}));
  EXPECT_EQ(Points(rec, 3), (std::vector<TPoint32>{{0, 0}, {5, 5}, {9, 0}}));
}

// Every operation refuses a result beyond ±2^28 and leaves the record as it was.
TEST(RecordTransforms, RefusalsLeaveTheRecordUntouched) {
  struct Case {
    const char* what;
    TPlnRec rec;
    std::function<bool(TPlnRec&)> op;
  };
  const Case cases[] = {
      {"turn beyond the range", Element(dtLine, {0, 0}, {kRange, 0}),
       [](TPlnRec& r) {
         return TurnRecord(r, 90, {kRange, kRange});
       }},
      {"turned polygon point beyond", Element(dtPolygon, {0, 0}, {0, 0}, {{0, 0}, {kRange, 0}, {0, 5}}),
       [](TPlnRec& r) {
         return TurnRecord(r, 45, {-kRange / 2, 0});
       }},
      {"huge resize would wrap 32 bits", Element(dtLine, {0, 0}, {1000, 1000}),
       [](TPlnRec& r) {
         return ScaleRecord(r, {1e7f, 1e7f, {0, 0}, {0, 0}}, 32);
       }},
      {"resize of ellipse radii", Ellipse({0, 0}, 1000, 10, 0),
       [](TPlnRec& r) {
         return ScaleRecord(r, {1e6f, 1.0f, {0, 0}, {0, 0}}, 32);
       }},
      {"shift past the edge", Element(dtLine, {0, 0}, {kRange, 0}),
       [](TPlnRec& r) { return ShiftRecord(r, 1, 0); }},
      {"shift of a far relative point", Element(dtPolygon, {0, 0}, {0, 0}, {{0, 0}, {kRange, 0}, {0, 5}}),
       [](TPlnRec& r) { return ShiftRecord(r, 1, 0); }},
      {"absurd shift", Element(dtLine, {0, 0}, {1, 1}),
       [](TPlnRec& r) { return ShiftRecord(r, INT64_MAX, 0); }},
      {"mirror across a far axis", Element(dtLine, {0, 0}, {10, 0}),
       [](TPlnRec& r) { return MirrorRecord(r, MirrorAxis::Horizontal, int64_t{3} * kRange, {}); }},
      {"wall mirrored beyond", Wall({0, 0}, {100, 0}, 6),
       [](TPlnRec& r) { return MirrorRecord(r, MirrorAxis::Vertical, kRange + 1, {}); }},
      {"picture turned beyond", PictureElement({kRange - 100, 0}, {kRange, 10000}, 0),
       [](TPlnRec& r) {
         return TurnRecord(r, 90, {kRange - 50, 5000});
       }},
  };
  for (const Case& c : cases) {
    TPlnRec rec = c.rec;
    EXPECT_FALSE(c.op(rec)) << c.what;
    ExpectSameBytes(rec, c.rec);
  }
  // The edge of the range itself is allowed.
  TPlnRec edge = Element(dtLine, {0, 0}, {kRange - 1, 0});
  // kRange - 1 + 1 = kRange is accepted, which shows the bound includes the value itself.
  EXPECT_TRUE(ShiftRecord(edge, 1, 0));
  EXPECT_EQ(edge.EndPt.X.value(), kRange);
}

}  // namespace
}  // namespace plandera
