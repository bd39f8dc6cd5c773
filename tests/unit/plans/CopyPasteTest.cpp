/*
 * Tests the copy buffer commands. CopyToBuffer and CutToBuffer fill a TCopyList from the
 * selection, PasteFromBuffer appends the buffered copies to a plan centred on the visible area,
 * and MakeACopy does both in one step. The checks follow which element order is kept and how the
 * Modified flag, selection and TPlanSnapshot change. They also cover which layer pasted elements
 * land on, what is said when buffer and plan differ in unit mode, and the menu captions built from
 * buffer and selection.
 */
#include <gtest/gtest.h>

#include "PlansTestSupport.h"
#include "core/model/ElementTypes.h"
#include "core/plans/CopyPaste.h"

namespace plandera {
namespace {

using test::ScriptedPrompter;

// A line on a layer, registered as a tool would.
void AddLine(TRecs& plan, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
             const std::string& layer = "Base Layer") {
  auto element = test::MakeElement(dtLine, layer);
  element->Rec.BegPt = {x1, y1};
  element->Rec.EndPt = {x2, y2};
  plan.Layers().RegisterName(layer);
  plan.Append(std::move(element));
}

// A plan of `count` lines, line i at x = 10·i, with Base Layer active.
void FillPlan(TRecs& plan, int count) {
  for (int i = 0; i < count; ++i) {
    AddLine(plan, 10 * i, 0, 10 * i + 5, 5);
  }
  plan.Layers().MakeFirstActive();
}

// Begin-point x of each buffered copy, in buffer order.
std::vector<int32_t> BegXs(const TCopyList& buffer) {
  std::vector<int32_t> xs;
  for (int i = 0; i < buffer.Count(); ++i) {
    xs.push_back(buffer.At(i).BegPt.X);
  }
  return xs;
}

// Begin-point x of each element, in plan order.
std::vector<int32_t> BegXs(const TRecs& plan) {
  std::vector<int32_t> xs;
  for (int i = 0; i < plan.Count(); ++i) {
    xs.push_back(plan.At(i).Rec.BegPt.X);
  }
  return xs;
}

// A selection holding the given indices in the given order.
TSelectedNumList Selected(std::initializer_list<int> indices) {
  TSelectedNumList selection;
  for (int index : indices) {
    selection.Add(index);
  }
  return selection;
}

TEST(CopyPasteTest, CopyKeepsListOrderAndCutLeavesTheElementsInTheBufferOnly) {
  TRecs plan;
  FillPlan(plan, 10);
  ScriptedPrompter prompter;
  TCopyList buffer;
  TPlanSnapshot snapshot;
  TSelectedNumList selection = Selected({5, 2, 9});

  // Selection order is 5, 2, 9, but the buffer follows plan order, unlike a saved clip file, which
  // keeps selection order.
  ASSERT_TRUE(CopyToBuffer(plan, selection, buffer, 1, prompter));
  EXPECT_EQ(BegXs(buffer), (std::vector<int32_t>{20, 50, 90}));
  EXPECT_EQ(buffer.metricMode(), 1);
  EXPECT_EQ(plan.Count(), 10);
  EXPECT_FALSE(plan.Modified);

  // Reset so the checks below show that it is Cut that marks the plan.
  plan.Modified = false;
  ASSERT_TRUE(CutToBuffer(plan, selection, buffer, 0, snapshot, prompter));
  EXPECT_EQ(BegXs(buffer), (std::vector<int32_t>{20, 50, 90}));
  // Elements 2, 5 and 9 are removed, and the remaining seven keep their order.
  EXPECT_EQ(BegXs(plan), (std::vector<int32_t>{0, 10, 30, 40, 60, 70, 80}));
  EXPECT_EQ(selection.Count(), 0);
  EXPECT_TRUE(plan.Modified);
  EXPECT_TRUE(snapshot.AlteredSinceSnapshot);
  EXPECT_TRUE(prompter.shown().empty());
}

TEST(CopyPasteTest, NothingSelected) {
  TRecs plan;
  FillPlan(plan, 3);
  ScriptedPrompter prompter;
  TCopyList buffer;
  buffer.AddCopy(plan.At(0).Rec);
  TPlanSnapshot snapshot;
  TSelectedNumList selection;

  // Copy with nothing selected says so and returns false without touching the buffer.
  EXPECT_FALSE(CopyToBuffer(plan, selection, buffer, 0, prompter));
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "No Elements Selected");
  EXPECT_EQ(prompter.last().text, "no drawing elements selected");
  EXPECT_EQ(buffer.Count(), 1) << "the buffer keeps what it had";

  prompter.Clear();
  EXPECT_FALSE(CutToBuffer(plan, selection, buffer, 0, snapshot, prompter));
  EXPECT_TRUE(prompter.shown().empty()) << "Cut with nothing selected does nothing, silently";
  EXPECT_EQ(plan.Count(), 3);
  EXPECT_FALSE(snapshot.AlteredSinceSnapshot);
}

// Where a pasted line lands: its extent's centre goes to the middle of the visible part.
struct PlacingCase {
  const char* name;
  TPoint32 beg, end;
  VisibleArea area;
  TPoint32 expectedBeg;
};

TEST(CopyPasteTest, PasteCentresTheGroupOnTheVisiblePart) {
  // In every case, the target is the last two area values halved (rounding down) plus the fourth
  // and fifth. The group's centre is divided by the first value, the zoom, and the second and
  // third are subtracted. The gap between the two, times the zoom, is added to each point, so the
  // move is a whole multiple of the zoom. Example, "magnified": the gap (55, 22) times 4 is (220,
  // 88), which moves (400, 400) to (620, 488).
  const PlacingCase cases[] = {
      // centre (200,300) → screen (200,300) → target (400,300)
      {"plain", {100, 200}, {301, 401}, {1, 0, 0, 0, 0, 800, 600}, {300, 200}},
      // odd extents: centre (10+31/2, 20+13/2) = (25,26) → screen (8,8) at zoom 3; target (80,37)
      {"odd extents, zoom 3, scrolled", {10, 20}, {41, 33}, {3, 0, 0, 30, 12, 101, 51}, {226, 107}},
      // the extent's right and bottom start at 0: (-150..0, -90..0), centre (-75,-45),
      // screen (-37,-22) truncated toward zero at zoom 2; target (100,50)
      {"negative", {-150, -90}, {-51, -31}, {2, 0, 0, 0, 0, 200, 100}, {124, 54}},
      // magnified view: centre (440,420) → (110,105) − origin (5,7) = (105,98); target (160,120)
      {"magnified", {400, 400}, {480, 440}, {4, 5, 7, 10, 20, 300, 200}, {620, 488}},
  };
  for (const PlacingCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRecs source;
    AddLine(source, c.beg.X, c.beg.Y, c.end.X, c.end.Y);
    TCopyList buffer;
    ScriptedPrompter prompter;
    ASSERT_TRUE(CopyToBuffer(source, Selected({0}), buffer, 0, prompter));

    TRecs plan;
    // The target plan already has one element, so the pasted line ends up at index 1.
    FillPlan(plan, 1);
    TSelectedNumList selection;
    TPlanSnapshot snapshot;
    PasteOptions options;
    options.area = c.area;
    ASSERT_TRUE(PasteFromBuffer(plan, selection, buffer, snapshot, prompter, options));
    ASSERT_EQ(plan.Count(), 2);
    const TPlnRec& pasted = plan.At(1).Rec;
    EXPECT_EQ(pasted.BegPt, c.expectedBeg);
    // Both ends move by the same amount, so the line keeps its size.
    EXPECT_EQ(pasted.EndPt.X.value() - pasted.BegPt.X.value(), c.end.X.value() - c.beg.X.value());
    EXPECT_EQ(pasted.EndPt.Y.value() - pasted.BegPt.Y.value(), c.end.Y.value() - c.beg.Y.value());
    EXPECT_EQ(plan.At(0).Rec.BegPt, (TPoint32{0, 0})) << "elements already there stay";
  }
}

TEST(CopyPasteTest, PasteSelectsTheGroupAndMarksThePlan) {
  TRecs plan;
  FillPlan(plan, 4);
  ScriptedPrompter prompter;
  TCopyList buffer;
  TPlanSnapshot snapshot;
  TSelectedNumList selection = Selected({3, 1});
  ASSERT_TRUE(CopyToBuffer(plan, selection, buffer, 0, prompter));
  plan.Modified = false;
  snapshot.AlteredSinceSnapshot = false;

  ASSERT_TRUE(PasteFromBuffer(plan, selection, buffer, snapshot, prompter, {}));
  EXPECT_EQ(plan.Count(), 6);
  // With four elements in the plan, the two copies are appended at 4 and 5 and replace the earlier
  // selection {3, 1}.
  EXPECT_EQ(selection.items(), (std::vector<int>{4, 5}));
  EXPECT_TRUE(plan.Modified);
  EXPECT_TRUE(snapshot.AlteredSinceSnapshot);
  EXPECT_TRUE(snapshot.BelongsTo(plan));
  EXPECT_EQ(snapshot.records().size(), 4u) << "the snapshot is taken before the group is appended";
  EXPECT_EQ(buffer.Count(), 2) << "the buffer keeps its copies for the next paste";

  TCopyList empty;
  // An empty buffer pastes nothing and returns false.
  EXPECT_FALSE(PasteFromBuffer(plan, selection, empty, snapshot, prompter, {}));
  EXPECT_EQ(plan.Count(), 6);
}

TEST(CopyPasteTest, LayerRules) {
  TRecs source;
  AddLine(source, 0, 0, 10, 10, "Walls");
  AddLine(source, 0, 0, 10, 10, "Furniture");
  ScriptedPrompter prompter;
  TCopyList buffer;
  ASSERT_TRUE(CopyToBuffer(source, Selected({0, 1}), buffer, 0, prompter));

  // With keepLayersOnPaste, the copies keep their source layer names, which get registered in the
  // target. Without it, they go to the active layer and the source names stay unregistered. Either
  // way the active layer stays Notes.
  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "keep layers" : "active layer");
    TRecs plan;
    AddLine(plan, 0, 0, 1, 1, "Base Layer");
    AddLine(plan, 0, 0, 1, 1, "Notes");
    plan.Layers().MakeOnlyActive(plan.Layers().IndexOfName("Notes"));
    TSelectedNumList selection;
    TPlanSnapshot snapshot;
    PasteOptions options;
    options.keepLayersOnPaste = keep;
    ASSERT_TRUE(PasteFromBuffer(plan, selection, buffer, snapshot, prompter, options));
    EXPECT_EQ(plan.ElementLayerName(2), keep ? "Walls" : "Notes");
    EXPECT_EQ(plan.ElementLayerName(3), keep ? "Furniture" : "Notes");
    EXPECT_EQ(plan.Layers().IndexOfName("Walls") >= 0, keep);
    EXPECT_EQ(plan.Layers().IndexOfName("Furniture") >= 0, keep);
    EXPECT_EQ(plan.Layers().ActiveName(), "Notes");
  }
}

TEST(CopyPasteTest, PlanWithoutActiveLayerGetsOne) {
  TRecs source;
  AddLine(source, 0, 0, 10, 10, "Walls");
  ScriptedPrompter prompter;
  TCopyList buffer;
  ASSERT_TRUE(CopyToBuffer(source, Selected({0}), buffer, 0, prompter));
  for (bool keep : {true, false}) {
    // With no layer at all, paste creates one at index 0 and makes it active. That layer is the
    // copy's own when layers are kept, otherwise Base Layer.
    TRecs plan;  // no layer at all
    TSelectedNumList selection;
    TPlanSnapshot snapshot;
    PasteOptions options;
    options.keepLayersOnPaste = keep;
    ASSERT_TRUE(PasteFromBuffer(plan, selection, buffer, snapshot, prompter, options));
    EXPECT_EQ(plan.ElementLayerName(0), keep ? "Walls" : "Base Layer");
    EXPECT_EQ(plan.Layers().ActiveIndex(), 0);
    EXPECT_FALSE(plan.Layers().ActiveName().empty());
  }
}

TEST(CopyPasteTest, IntoAPlanOfTheOtherModeKeepsCoordinatesAndSaysSoOnce) {
  TRecs metricPlan;
  AddLine(metricPlan, 100, 100, 200, 200);
  AddLine(metricPlan, 300, 100, 400, 200);
  ScriptedPrompter prompter;
  TCopyList buffer;
  ASSERT_TRUE(CopyToBuffer(metricPlan, Selected({0, 1}), buffer, 1, prompter));

  struct ModeCase {
    uint8_t planMode;
    std::vector<std::string> said;
  };
  // A metric buffer pasted into a mode-0 plan gives one kFromMetricPlan message, and into a mode-1
  // plan none. Coordinates are not converted in either case.
  for (const ModeCase& c : {ModeCase{0, {kFromMetricPlan}}, ModeCase{1, {}}}) {
    TRecs plan;
    TSelectedNumList selection;
    TPlanSnapshot snapshot;
    ScriptedPrompter told;
    PasteOptions options;
    options.metricMode = c.planMode;
    ASSERT_TRUE(PasteFromBuffer(plan, selection, buffer, snapshot, told, options));
    std::vector<std::string> said;
    for (const auto& shown : told.shown()) {
      said.push_back(shown.heading);
    }
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(plan.At(1).Rec.BegPt.X.value() - plan.At(0).Rec.BegPt.X.value(), 200) << "sizes are kept";
    EXPECT_EQ(plan.At(0).Rec.EndPt.X.value() - plan.At(0).Rec.BegPt.X.value(), 100);
  }
  ScriptedPrompter told;
  // With the two modes the other way round, the other message is shown.
  TellWhenModesDiffer(0, 1, told);
  ASSERT_EQ(told.shown().size(), 1u);
  EXPECT_EQ(told.last().heading, kFromUsaPlan);
}

TEST(CopyPasteTest, MakeACopyAppendsTheCopyAndSelectsIt) {
  TRecs plan;
  FillPlan(plan, 3);
  ScriptedPrompter prompter;
  TCopyList buffer;
  TPlanSnapshot snapshot;
  TSelectedNumList selection = Selected({2, 0});
  plan.Modified = false;
  // The selection {2, 0} is copied into the buffer and pasted back, so the buffer ends with two
  // copies and the new pair at 3 and 4 is selected.
  ASSERT_TRUE(MakeACopy(plan, selection, buffer, snapshot, prompter, {}));
  EXPECT_EQ(plan.Count(), 5);
  EXPECT_EQ(selection.items(), (std::vector<int>{3, 4}));
  EXPECT_EQ(buffer.Count(), 2);
  EXPECT_TRUE(plan.Modified);
  EXPECT_TRUE(snapshot.AlteredSinceSnapshot);
}

TEST(CopyPasteTest, Captions) {
  TRecs plan;
  AddLine(plan, 0, 0, 1, 1);
  // Index 0 is a line, 1 a wall and 2 a text, for the captions below.
  plan.Append(test::MakeElement(dtWall));
  plan.Append(test::MakeElement(dtText));

  TCopyList buffer;
  EXPECT_EQ(PasteCaption(buffer, true), (MenuCaption{"&Paste From Buffer", false}));
  buffer.AddCopy(plan.At(1).Rec);
  // One buffered copy names its type; the second argument only decides whether the caption is
  // enabled.
  EXPECT_EQ(PasteCaption(buffer, true), (MenuCaption{"&Paste Wall from Buffer", true}));
  EXPECT_EQ(PasteCaption(buffer, false), (MenuCaption{"&Paste Wall from Buffer", false}));
  buffer.AddCopy(plan.At(2).Rec);
  // Two or more copies give the group caption.
  EXPECT_EQ(PasteCaption(buffer, true), (MenuCaption{" Paste Group from Buffer", true}));

  struct SelectionCase {
    const char* name;
    std::vector<int> selected;
    std::string s;
    bool enabled;
  };
  const SelectionCase cases[] = {
      {"nothing", {}, " selected group", false},
      {"one valid", {1}, " Wall", true},
      {"one valid and one invalid", {7, 2}, " Text", true},
      {"several", {0, 1}, " selected group", true},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSelectedNumList selection;
    for (int index : c.selected) {
      selection.Add(index);
    }
    // Index 7 names no element and is ignored, so {7, 2} captions like a single Text. An empty
    // selection gives the group wording, disabled.
    const SelectionCaptions captions = SelectionCaptionsFor(plan, selection);
    EXPECT_EQ(captions.cut, (MenuCaption{"Cu&t  " + c.s + "  to Buffer", c.enabled}));
    EXPECT_EQ(captions.copy, (MenuCaption{"&Copy  " + c.s + "  to Buffer", c.enabled}));
    EXPECT_EQ(captions.makeCopy, (MenuCaption{"&Make a Copy of the " + c.s, c.enabled}));
  }
}

}  // namespace
}  // namespace plandera
