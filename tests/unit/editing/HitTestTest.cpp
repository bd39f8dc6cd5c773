/*
 * Tests hit testing of plan elements against a mouse point in pixels. A table of cases per element
 * type sits just inside and just outside each type's tolerance, and other tests cover turned and
 * scaled picture outlines and records with extreme values. Further tests cover the common type of
 * a selection, the alteration bar chosen from it, and the duplicate-free selected-number list.
 * Element records come from the shared test helpers, which place them on "Base Layer".
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "EditingTestSupport.h"
#include "core/editing/HitTest.h"
#include "core/editing/SelectionQueries.h"
#include "core/elements/PictureHit.h"
#include "core/model/LayerObj.h"

namespace plandera {
namespace {

using test::Element;
using test::OnLayer;
using test::PictureElement;
using test::TextElement;

// At zoom z one pixel spans z plan units: in the zoom-4 case the mouse at (352,250) maps to
// (1408,1000). The 32 units per inch matter only for texts that do not scale with the plan.
THitView View(int zoom, PixelPoint origin = {}, bool textsScale = true) {
  THitView view;
  view.extent.zoom = zoom;
  view.extent.unitsPerInch = 32;
  view.extent.textsScaleWithPlan = textsScale;
  view.origin = origin;
  return view;
}

struct HitCase {
  std::string what;
  TPlnRec rec;
  PixelPoint mouse;
  bool hit;
  // Cases that give no view of their own are tested at zoom 1 with no origin offset.
  THitView view = View(1);
};

TPlnRec Rectangle(TPoint32 beg, int w, int h, uint8_t task = dtRectangle) {
  // Axis-aligned corners relative to beg; the task argument lets the same shape act as a hide
  // area.
  return Element(task, beg, {beg.X + w, beg.Y + h}, {{0, 0}, {w, 0}, {w, h}, {0, h}});
}

std::vector<HitCase> HitTable() {
  const TPlnRec line = Element(dtLine, {0, 0}, {1000, 0});
  // Radii 400 and 200 about (1000,1000): the hit band reaches 4 pixels either side of the outline,
  // so x 1396–1404 hits on the horizontal axis and 1395 or 1405 miss.
  const TPlnRec ellipse = Element(dtOval, {1000, 1000}, {0, 0}, {{400, 200}, {0, 0}});
  const TPlnRec turnedEllipse = Element(dtOval, {1000, 1000}, {0, 0}, {{400, 200}, {90, 0}});
  // A zero-size ellipse still hits within 4 pixels: (1004,1000) is 4 away, but (1003,1003) is
  // about 4.24 away and misses.
  const TPlnRec dot = Element(dtOval, {1000, 1000}, {0, 0}, {{0, 0}, {0, 0}});
  // Text at (1000,1000) with a stored size of 3200 × 640 covers up to (4200,1640), and its edges
  // count as inside.
  const TPlnRec text = TextElement({1000, 1000}, 3200, 640, 0);
  const TPlnRec text90 = TextElement({1000, 1000}, 3200, 640, 900);
  // With texts fixed on screen at zoom 64 the size grows by 64/32 = 2, to 6400 × 1280. The mouse
  // (199,101) maps to (12736,6464), inside x 6400–12800. When the text scales, its stored 3200
  // ends at 9600 and the same point misses.
  const TPlnRec screenText = TextElement({6400, 6400}, 3200, 640, 0);
  const TPlnRec door = Element(dtDoor, {100, 100}, {200, 100}, {{0, 0}, {100, 0}, {0, -100}});
  // A half circle above the centre (0, 0), radius 100.
  const TPlnRec arc = Element(dtArc, {0, 0}, {0, 0}, {{100, 0}, {-100, 0}, {0, -100}});
  // A pre-drawn figure hits within a ±20-unit square around its point: (1020,980) hits and
  // (1021,1000) misses.
  const TPlnRec figure = Element(dtUndefined, {1000, 1000}, {1000, 1000});
  const TPlnRec picture = PictureElement({100, 100}, {300, 200}, 0);
  const TPlnRec turnedPicture = PictureElement({100, 100}, {300, 200}, 90);
  const TPlnRec scaledPicture = PictureElement({100, 100}, {300, 200}, 0, 50, 100);
  // In absolute terms the control points are (100,100), (150,100), (300,100) and (350,150). Hits
  // need each axis within 4 of one of the first two: (104,104) hits while (105,100) misses, and
  // the later points never hit.
  const TPlnRec curve = Element(dtBezier, {100, 100}, {0, 0}, {{0, 0}, {50, 0}, {200, 0}, {250, 50}});
  // The wall's faces lie at y 100 and 106, so y 98 and y 108 are each 2 pixels off a face.
  const TPlnRec wall = Element(dtWall, {100, 100}, {300, 100}, {{0, 0}, {200, 0}, {200, 6}, {0, 6}});
  // Lines on a hidden layer, with type 16 or with type 130 never hit, although the mouse lies
  // right on them.
  TPlnRec hidden = OnLayer(line, "Hidden");
  TPlnRec dropped = line;
  dropped.Task = dtHeader;
  TPlnRec highBit = line;
  highBit.Task = 130;
  return {
      {"line within 1 pixel", line, {500, 1}, true},
      {"line 2 pixels off", line, {500, 2}, false},
      {"line beyond its end", line, {1002, 0}, false},
      {"line at zoom 10 with a view origin", line, {45, 1}, true, View(10, {5, 0})},
      {"line at zoom 10, 2 pixels off", line, {45, 2}, false, View(10, {5, 0})},
      {"zero-length line", Element(dtLine, {50, 50}, {50, 50}), {50, 50}, false},
      {"dimension within 1 pixel", Element(dtDimension, {0, 0}, {0, 1000}), {1, 400}, true},
      {"ellipse outer band edge", ellipse, {1404, 1000}, true},
      {"ellipse beyond the band", ellipse, {1405, 1000}, false},
      {"ellipse on the inner edge", ellipse, {1396, 1000}, true},
      {"ellipse inside the band", ellipse, {1395, 1000}, false},
      {"ellipse centre", ellipse, {1000, 1000}, false},
      {"ellipse band is 4 pixels at zoom 4", ellipse, {352, 250}, true, View(4)},
      {"the same point at zoom 1 is beyond", ellipse, {1408, 1000}, false},
      {"turned ellipse: its long axis is vertical", turnedEllipse, {1000, 1402}, true},
      {"turned ellipse: not where the unturned one was", turnedEllipse, {1402, 1000}, false},
      {"zero-size ellipse keeps its 4-pixel disc", dot, {1004, 1000}, true},
      {"zero-size ellipse beyond the disc", dot, {1003, 1003}, false},
      {"text inside", text, {2000, 1200}, true},
      {"text corner (edges hit)", text, {4200, 1640}, true},
      {"text above its box", text, {2000, 999}, false},
      {"text turned 90: inside the turned box", text90, {1300, 0}, true},
      {"text turned 90: not inside the unturned box", text90, {2000, 1200}, false},
      {"fixed-size text at zoom 64 covers zoom/UnitsPerInch more",
       screenText,
       {199, 101},
       true,
       View(64, {}, false)},
      {"texts that scale keep their stored size", screenText, {199, 101}, false, View(64, {}, true)},
      {"door line within 2", door, {150, 102}, true},
      {"door line 3 off", door, {150, 103}, false},
      {"door leaf within 2", door, {98, 50}, true},
      {"arc ring just outside", arc, {72, -72}, true},
      {"arc ring beyond", arc, {75, -75}, false},
      {"arc ring just inside", arc, {68, -68}, true},
      {"arc ring too far in", arc, {67, -67}, false},
      {"arc ring outside its box", arc, {0, -103}, false},
      {"arc: the missing half of its circle", arc, {0, 103}, false},
      {"figure square corner", figure, {1020, 980}, true},
      {"figure square beyond", figure, {1021, 1000}, false},
      {"picture edge within 6", picture, {200, 106}, true},
      {"picture edge 7 off", picture, {200, 107}, false},
      {"picture middle", picture, {200, 150}, false},
      {"turned picture: turned outline", turnedPicture, {150, 150}, true},
      {"turned picture: not its unturned edge", turnedPicture, {100, 150}, false},
      {"scaled picture: the narrower outline", scaledPicture, {150, 150}, true},
      {"scaled picture: not the stored rectangle", scaledPicture, {100, 150}, false},
      {"curve near its first point", curve, {104, 104}, true},
      {"curve 5 from its first point", curve, {105, 100}, false},
      {"curve near its second point", curve, {154, 100}, true},
      {"curve never near its later points", curve, {300, 100}, false},
      {"rectangle edge", Rectangle({100, 100}, 200, 100), {200, 102}, true},
      {"rectangle edge 3 off", Rectangle({100, 100}, 200, 100), {200, 103}, false},
      {"rectangle inside", Rectangle({100, 100}, 200, 100), {200, 150}, false},
      {"rectangle closing edge", Rectangle({100, 100}, 200, 100), {98, 150}, true},
      {"hide area edge", Rectangle({100, 100}, 200, 100, dtHide), {300, 120}, true},
      {"wall face", wall, {200, 98}, true},
      {"wall far face", wall, {200, 108}, true},
      {"hidden layer", hidden, {500, 0}, false},
      {"Task 16", dropped, {500, 0}, false},
      {"Task 130 (bit 7 set)", highBit, {500, 0}, false},
  };
}

TEST(HitTest, EveryTypeJustInsideAndOutsideItsTolerance) {
  // Only "Hidden" is made invisible; the records built by the helpers live on "Base Layer".
  TLayerObj layers;
  layers.RegisterName("Base Layer");
  layers.RegisterName("Hidden");
  layers.SetVisible("Hidden", false);
  for (const HitCase& c : HitTable()) {
    EXPECT_EQ(HitTest(c.rec, layers, c.mouse, c.view), c.hit) << c.what;
  }
}

TEST(HitTest, TurnedPictureOutlineFollowsTheTurnAndScale) {
  // 200 × 100 about the centre (200, 150), turned 90°: 100 wide and 200 tall.
  const std::array<PixelPoint, 4> turned = PictureOutline(PictureElement({100, 100}, {300, 200}, 90), 1);
  EXPECT_EQ(turned[0], (PixelPoint{250, 50}));
  EXPECT_EQ(turned[2], (PixelPoint{150, 250}));
  const std::array<PixelPoint, 4> half =
      PictureOutline(PictureElement({100, 100}, {300, 200}, 0, 50, 200), 2);
  EXPECT_EQ(half[0], (PixelPoint{75, 25}));
  EXPECT_EQ(half[2], (PixelPoint{125, 125}));
}

TEST(HitTest, RecordsFromFilesNeverOverflowOrHang) {
  TLayerObj layers;
  const int32_t big = std::numeric_limits<int32_t>::max();
  const int32_t low = std::numeric_limits<int32_t>::min();
  std::vector<TPlnRec> faulty = {
      Element(dtLine, {low, low}, {big, big}),
      Element(dtOval, {big, low}, {0, 0}, {{big, low}, {big, 0}}),
      TextElement({low, big}, big, big, low),
      Element(dtArc, {big, big}, {0, 0}, {{big, low}, {low, big}, {big, big}}),
      PictureElement({low, low}, {big, big}, 45, big, low),
      Element(dtPolygon, {big, big}, {0, 0}, {{big, big}, {low, low}, {big, low}}),
  };
  TPlnRec manyPoints = Element(dtFillPoly, {0, 0}, {0, 0}, {{0, 0}, {10, 0}});
  manyPoints.Points.numpts = 255;  // more than the record holds
  faulty.push_back(manyPoints);
  // Every damaged record goes through the hit test and the extent at zooms up to the int32 maximum
  // and with an extreme view origin; all that is required is a return with an ordered box.
  for (int zoom : {1, 7, 1 << 20, big}) {
    for (const TPlnRec& rec : faulty) {
      HitTest(rec, layers, {600, 600}, View(zoom, {big, low}));
      if (std::optional<TBox> box = ElementExtent(rec, layers, View(zoom).extent)) {
        EXPECT_LE(box->x1, box->x2);
        EXPECT_LE(box->y1, box->y2);
      }
    }
  }
  // The damaged count reads no further than the record's 33 points.
  EXPECT_TRUE(HitTest(manyPoints, layers, {5, 1}, View(1)));
  EXPECT_FALSE(HitTest(manyPoints, layers, {5, 3}, View(1)));
}

TEST(SelectionQueries, CommonTypeAndTheAlterationBar) {
  struct Case {
    std::vector<uint8_t> types;
    int common;
    const char* glyph;  // nullptr: the special button is hidden
    bool colorAndLineStyle;
  };
  // 16 stands for "no common type". It results from an empty selection and from types that do not
  // group together in either order. Rectangle, ellipse, fill polygon and polygon share the
  // rectangle's type and its FILLSPEC button.
  const std::vector<Case> cases = {
      {{}, 16, nullptr, true},
      {{dtWall, dtWall}, dtWall, "WALLSPEC", true},
      {{dtRectangle, dtOval, dtFillPoly, dtPolygon}, dtRectangle, "FILLSPEC", true},
      {{dtLine, dtOval}, 16, nullptr, true},
      {{dtOval, dtLine}, 16, nullptr, true},
      {{dtFraming, dtScaledFillPoly}, 16, nullptr, true},
      {{dtScaledFillPoly}, dtScaledFillPoly, "FRAMESPEC", true},
      {{dtText}, dtText, "TEXTSPEC", true},
      {{dtUndefined}, dtUndefined, "FIGSPEC", true},
      {{dtImage, dtImage}, dtImage, nullptr, false},
  };
  for (const Case& c : cases) {
    TRecs plan;
    TSelectedNumList selection;
    for (uint8_t t : c.types) {
      // test::Add answers the new record's index, which is what the selection holds.
      selection.Add(test::Add(plan, Element(t, {0, 0}, {10, 10})));
    }
    // An index with no record behind it must not change the common type.
    selection.Add(500);  // gone from the plan: skipped
    const int common = CommonSelectionType(plan, selection);
    EXPECT_EQ(common, c.common);
    const TAlterationBarSetup bar = AlterationBarFor(common);
    EXPECT_EQ(bar.special.has_value(), c.glyph != nullptr) << common;
    if (c.glyph != nullptr && bar.special) {
      EXPECT_EQ(bar.special->glyph, c.glyph);
    }
    EXPECT_EQ(bar.colorAndLineStyle, c.colorAndLineStyle);
  }
}

TEST(SelectedNumList, NeverTwiceAndPositionsFollowDeletion) {
  TSelectedNumList list;
  // Add answers false for a value already held, so 7 is kept only once.
  EXPECT_TRUE(list.Add(7));
  EXPECT_TRUE(list.Add(3));
  EXPECT_FALSE(list.Add(7));
  EXPECT_TRUE(list.Add(9));
  EXPECT_EQ(list.Count(), 3);
  // Positions outside 0 … Count-1 answer kNoElement instead of failing.
  EXPECT_EQ(list.At(-1), kNoElement);
  EXPECT_EQ(list.At(3), kNoElement);
  EXPECT_EQ(list.IndexOf(9), 2);
  EXPECT_EQ(list.IndexOf(4), -1);
  // Delete takes a position, not a value: position 0 removes 7, and position 5 is outside the list
  // and removes nothing.
  list.Delete(0);
  list.Delete(5);  // outside: nothing
  EXPECT_EQ(list.items(), (std::vector<int>{3, 9}));
  EXPECT_EQ(list.IndexOf(9), 1);
  EXPECT_FALSE(list.Contains(7));
  // After its removal 7 can be added again, and it goes to the end at position 2.
  EXPECT_TRUE(list.Add(7));
  EXPECT_EQ(list.IndexOf(7), 2);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.Contains(3));
}

}  // namespace
}  // namespace plandera
