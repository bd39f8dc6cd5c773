/*
 * Exercises AddElementFromTool with the plain builders, which returns the new element's index or
 * −1 when the element is refused. The fixture's Add packs a tool type, two screen points and a
 * view into a request with a fixed pen and brush, and the tests trace how screen points become
 * plan units, which common fields each stored record takes, how rectangles and polygons are
 * normalised, and how a later builder decides the stored type.
 */
#include <gtest/gtest.h>

#include "core/elements/AddElement.h"
#include "core/elements/PlainBuilders.h"
#include "core/model/ElementTypes.h"

namespace plandera {
namespace {

class AddElementTest : public ::testing::Test {
 protected:
  AddElementTest() {
    RegisterPlainBuilders(builders_);
    // Every test starts from an empty, unmodified plan, so indices begin at 0.
    plan_.ClearPlan();
  }

  int Add(int type, TPoint32 anchor, TPoint32 end, TViewParams view = {}) {
    TAddRequest request;
    request.type = type;
    request.input.anchor = anchor;
    request.input.end = end;
    request.input.view = view;
    // The pen reads as width, style and colour, as the checks on ln.width, ln.Style and ln.color
    // show.
    request.pen = {3, 2, 0x00FF00};
    request.brushColor = 0x0000FF;
    return AddElementFromTool(plan_, builders_, request);
  }

  TElementBuilders builders_;
  TRecs plan_;
};

TEST_F(AddElementTest, NewElementGetsTheCommonFieldsInPlanUnits) {
  plan_.Layers().RegisterName("Walls");
  plan_.Layers().MakeOnlyActive(plan_.Layers().IndexOfName("Walls"));
  // Zoom 32, and the second field is added to each screen point before scaling, so (1, 2) becomes
  // (11 × 32, 22 × 32).
  TViewParams view{32, {10, 20}, 1200, 1200};
  int index = Add(dtLine, {1, 2}, {3, 4}, view);
  ASSERT_EQ(index, 0);
  TPlnRec rec = plan_.ElementCopy(index);
  EXPECT_EQ(rec.Task, dtLine);
  EXPECT_EQ(rec.Kind, 1);
  EXPECT_EQ(rec.BegPt, (TPoint32{11 * 32, 22 * 32}));
  EXPECT_EQ(rec.EndPt, (TPoint32{13 * 32, 24 * 32}));
  EXPECT_EQ(rec.ln.width, 3);
  EXPECT_EQ(rec.ln.Style, 2);
  EXPECT_EQ(rec.ln.color, 0x00FF00);
  // Mode 4 comes from the add path; the request carries no mode.
  EXPECT_EQ(rec.ln.Mode, 4);
  EXPECT_EQ(rec.Layer.id, 1);
  EXPECT_EQ(rec.Layer.Lname.Bytes(), "Walls");
  EXPECT_EQ(rec.Fill.color, 0x0000FF);
  EXPECT_EQ(rec.Fill.Index, -1);
  EXPECT_TRUE(plan_.Modified);
  EXPECT_EQ(ElementCountText(plan_.Count()), "1 element");

  plan_.Layers().MakeOnlyActive(-1);  // no active layer: new elements go to "Base Layer"
  ASSERT_EQ(Add(dtLine, {1, 2}, {3, 4}), 1);
  EXPECT_EQ(plan_.ElementLayerName(1), "Base Layer");
}

TEST_F(AddElementTest, RefusedElementsAreDroppedSilently) {
  EXPECT_EQ(Add(dtLine, {50, 50}, {50, 50}), -1);            // a line of length zero
  EXPECT_EQ(Add(dtRectangle, {100, 100}, {1500, 400}), -1);  // 300 pixels beyond the bitmap
  EXPECT_EQ(Add(18, {1, 1}, {5, 5}), -1);                    // a tool that stores nothing
  EXPECT_EQ(plan_.Count(), 0);
  EXPECT_FALSE(plan_.Modified);
  EXPECT_EQ(ElementCountText(plan_.Count()), "0 elements");
  // The same rectangle is accepted under another view, so the bitmap check depends on the view in
  // the request.
  EXPECT_EQ(Add(dtRectangle, {100, 100}, {1500, 400}, TViewParams{1, {0, 40}, 1200, 1200}), 0);

  TAddRequest clone;
  clone.type = dtLine;
  clone.input.end = {9, 9};
  // With the clone tool active even a valid line is refused and the plan keeps its one element.
  clone.cloneToolActive = true;
  EXPECT_EQ(AddElementFromTool(plan_, builders_, clone), -1);
  EXPECT_EQ(plan_.Count(), 1);
}

TEST_F(AddElementTest, RectangleAndHideAreNormalised) {
  for (int type : {int{dtRectangle}, int{dtHide}}) {
    // The corners are dragged right to left; the default view maps screen points one to one.
    int index = Add(type, {300, 200}, {100, 250});
    ASSERT_GE(index, 0) << type;
    TPlnRec rec = plan_.ElementCopy(index);
    EXPECT_EQ(rec.Task, type);
    // BegPt becomes the corner with the smallest x and y and EndPt the largest, and the four
    // vertices, relative to BegPt, run clockwise on the screen: 200 wide, 50 high.
    EXPECT_EQ(rec.BegPt, (TPoint32{100, 200}));
    EXPECT_EQ(rec.EndPt, (TPoint32{300, 250}));
    EXPECT_EQ(rec.Points.numpts, 4);
    EXPECT_EQ(rec.Pt(0), (TPoint32{0, 0}));
    EXPECT_EQ(rec.Pt(1), (TPoint32{200, 0}));
    EXPECT_EQ(rec.Pt(2), (TPoint32{200, 50}));
    EXPECT_EQ(rec.Pt(3), (TPoint32{0, 50}));
  }
}

TEST_F(AddElementTest, PolygonVerticesRelativeToTheFirst) {
  TAddRequest request;
  request.type = dtPolygon;
  request.input.view = TViewParams{2, {0, 0}, 1200, 1200};
  request.input.points = {{10, 10}, {20, 10}};
  request.input.anchor = {10, 10};
  request.input.end = {20, 10};
  EXPECT_EQ(AddElementFromTool(plan_, builders_, request), -1);  // two vertices
  request.input.points.push_back({15, 30});
  ASSERT_EQ(AddElementFromTool(plan_, builders_, request), 0);
  TPlnRec rec = plan_.ElementCopy(0);
  // At zoom 2 the first vertex (10, 10) becomes BegPt (20, 20) and later ones are offsets from it:
  // (15, 30) gives (5 × 2, 20 × 2) = (10, 40).
  EXPECT_EQ(rec.BegPt, (TPoint32{20, 20}));
  EXPECT_EQ(rec.Points.numpts, 3);
  EXPECT_EQ(rec.Pt(1), (TPoint32{20, 0}));
  EXPECT_EQ(rec.Pt(2), (TPoint32{10, 40}));
  // Forty vertices, one moved off the rest, are accepted but stored only up to kMaxPoints.
  request.input.points.assign(40, {5, 5});
  request.input.points[1] = {6, 6};
  ASSERT_EQ(AddElementFromTool(plan_, builders_, request), 1);
  EXPECT_EQ(plan_.ElementCopy(1).Points.numpts, kMaxPoints);
}

// A later element type plugs in its own builder; here one that stores its
// elements under another type, as quick text does.
class StoresAsText final : public TElementBuilder {
 public:
  void Build(TPlnRec& rec, const TBuildInput& /*input*/) const override {
    rec.Task = dtText;
    rec.Kind = 0;
    rec.Text.txt.SetText("Hello");
  }
};

class StoresAsHeader final : public TElementBuilder {
 public:
  void Build(TPlnRec& rec, const TBuildInput& /*input*/) const override { rec.Task = dtHeader; }
};

TEST_F(AddElementTest, LaterTypesPlugInTheirBuilders) {
  builders_.Register(kToolQuickText, std::make_shared<StoresAsText>());
  // Tool 40 gets a builder that stores dtHeader, so refusal follows the stored Task, not the tool
  // number.
  builders_.Register(40, std::make_shared<StoresAsHeader>());
  int index = Add(kToolQuickText, {5000, 5000}, {5000, 5000});  // text: valid on one point, anywhere
  ASSERT_EQ(index, 0);
  // The plan records the Task the builder wrote, dtText, not the tool number it was registered
  // under.
  EXPECT_EQ(plan_.ElementType(0), dtText);
  EXPECT_EQ(plan_.ElementCopy(0).Text.txt.Text(), "Hello");
  EXPECT_EQ(Add(40, {1, 1}, {9, 9}), -1);  // type 16 never joins a plan
}

}  // namespace
}  // namespace plandera
