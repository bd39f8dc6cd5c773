/*
 * Tests how placed figures are drawn, sized, boxed and expanded. A Scene loads three copies of one
 * small line library under different keys into a master list, points a render context at it, and
 * records what DrawFigure paints so the tests can read the lines back in pixels. A figure in a
 * plan is a dtUndefined record: its first point holds the library key and figure index, its second
 * the x and y scale in percent, and its third the turn. The extent and expansion tests build such
 * records by hand, then check the box, the added records, the selection and the callbacks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/figures/DrawFigure.h"
#include "core/figures/ExpandFigures.h"
#include "core/figures/FigureExtent.h"
#include "core/figures/FigurePlacement.h"
#include "core/figures/MasterFigList.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawPlan.h"
#include "core/render/RecordingSurface.h"
#include "core/render/RenderContext.h"
#include "support/ScriptedPrompter.h"
#include "unit/render/RenderRecords.h"

namespace plandera {
namespace {

using test::Line;
using test::NewElement;

// The palette index used for white here. A figure's own colour replaces the colours of its records
// but leaves this one white.
constexpr int32_t kWhite = 15;

// The centre goes in both BegPt and EndPt and the radii in the first point. Unequal radii give an
// ellipse, which the ghost drawing treats differently from a circle.
TPlnRec Oval(int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t color = 0) {
  TPlnRec rec = NewElement(dtOval, color);
  rec.BegPt = {cx, cy};
  rec.EndPt = {cx, cy};
  rec.Points.pts[0] = {rx, ry};
  rec.Points.pts[1] = {0, 0};
  rec.Points.numpts = 2;
  return rec;
}

TPlnRec TextRec(int32_t x, int32_t y, const std::string& text, int32_t size) {
  TPlnRec rec = NewElement(dtText);
  rec.BegPt = {x, y};
  rec.EndPt = {x, y};
  rec.Text.Recfont.Name.SetText("Arial");
  rec.Text.Recfont.Size = size;
  rec.Text.Recfont.Deg = 3600;
  rec.Text.txt.SetText(text);
  return rec;
}

// Records given this layer make expansion add a "Furniture" layer to the plan.
TPlnRec OnFigureLayer(TPlnRec rec) {
  rec.Layer.Lname.SetBytes("Furniture");
  return rec;
}

// A library of one figure 200 x 100 plan units at index 0: a line across its top, a white
// line down its left side, the terminator, and a line after it that must never show.
std::unique_ptr<TFigLibrary> LineLibrary(int32_t key) {
  auto library = std::make_unique<TFigLibrary>();
  library->Key = key;
  library->Name = "Test";
  TFig& fig = library->Figs[0];
  fig.Name = "Box (200 x 100)";
  fig.Width = 200;
  fig.Height = 100;
  // The top line has colour 9 and the side line is white, so the colour tests can tell the two
  // apart.
  fig.Records = {OnFigureLayer(Line(0, 0, 200, 0, 9)), OnFigureLayer(Line(0, 0, 0, 100, kWhite))};
  // The dtHeader record ends what is drawn. The line at y = 50 after it is not on the figure layer
  // and must not appear in any drawing, though expansion still copies all four records.
  TPlnRec end = NewElement(dtHeader);
  fig.Records.push_back(end);
  fig.Records.push_back(Line(0, 50, 200, 50));
  return library;
}

struct Scene {
  TMasterFigList figures;
  TRenderContext ctx;
  RecordingSurface surface;

  // Each key brings different scaling rules in the tests below. Zoom 1 makes pixels equal plan
  // units unless a test changes it.
  Scene() {
    figures.Append(LineLibrary(1));
    figures.Append(LineLibrary(9));   // symbols
    figures.Append(LineLibrary(21));  // millimetres
    ctx.Figures = &figures;
    ctx.Drawers = &PlanAndFigureDrawers();
    ctx.Zoom = 1;
  }
  std::vector<RecordedPrimitive> Draw(const TFigureDrawing& figure) {
    // Clearing first makes each call return only the primitives of this one figure.
    surface.Clear();
    DrawFigure(surface, ctx, figure);
    return surface.primitives();
  }
};

TFigureDrawing At(int32_t key, int x, int y) {
  TFigureDrawing figure;
  figure.Key = key;
  figure.Point = {x, y};
  return figure;
}

// The end points of the recorded lines, in order.
std::vector<std::pair<PixelPoint, PixelPoint>> Lines(const std::vector<RecordedPrimitive>& primitives) {
  std::vector<std::pair<PixelPoint, PixelPoint>> lines;
  for (const RecordedPrimitive& p : primitives) {
    // Only two-point lines count; ellipses, texts and other kinds are skipped.
    if (p.kind == PrimitiveKind::Line && p.points.size() == 2) {
      lines.emplace_back(p.points[0], p.points[1]);
    }
  }
  return lines;
}

TEST(DrawFigureTest, PlacesEachRecordByTheInsertionPointLessHalfTheBoxUpToTheTerminator) {
  Scene scene;
  scene.ctx.Zoom = 2;
  const auto lines = Lines(scene.Draw(At(1, 300, 400)));
  // I = (600, 800) plan units, H = (100, 50): the top line runs (500, 750) → (700, 750).
  ASSERT_EQ(lines.size(), 2u);
  // Only two lines are recorded, because the line past the terminator is skipped. Zoom 2 halves
  // each plan point, so (500, 750) lands on (250, 375).
  EXPECT_EQ(lines[0].first, (PixelPoint{250, 375}));
  EXPECT_EQ(lines[0].second, (PixelPoint{350, 375}));
  EXPECT_EQ(lines[1].first, (PixelPoint{250, 375}));
  EXPECT_EQ(lines[1].second, (PixelPoint{250, 425}));
  EXPECT_FALSE(scene.ctx.DrawingFigure) << "the figure switch is put back";
}

TEST(DrawFigureTest, RecordsTakeTheFigureColourButWhiteStaysWhite) {
  Scene scene;
  TFigureDrawing figure = At(1, 300, 300);
  figure.Colour = 4;  // palette index: navy
  const auto drawn = scene.Draw(figure);
  // The first line's own colour 9 gives way to the figure colour 4, recorded as 0x800000. The
  // kWhite line keeps 0xFFFFFF.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].pen.color, 0x800000u);
  EXPECT_EQ(drawn[1].pen.color, 0xFFFFFFu);
}

TEST(DrawFigureTest, ScalesTurnsAndClampsAsTheTable) {
  struct Case {
    const char* what;
    int32_t key;
    int zoom;
    int requested;
    bool metric;
    double scale;
    int32_t turn;
    int length;  // of the top line, plan units; negative: it runs right to left
  };
  // Lengths follow from the 200-unit top line. Scale 2 doubles it, and a turn of 180 or -180
  // reverses it, while 720 is whole turns. A symbol at requested zoom 16 draws at half size but
  // keeps its size at 64. Furniture in metric shrinks to 200 * 25 / 32 = 156, the millimetre
  // library keeps 200, and scale 0 becomes 1 %, or 2 units.
  const Case cases[] = {
      {"stored size", 1, 1, 1, false, 1.0, 0, 200},
      {"double size", 1, 1, 1, false, 2.0, 0, 400},
      {"turned half way round", 1, 1, 1, false, 1.0, 180, -200},
      {"turned minus 180 is the same", 1, 1, 1, false, 1.0, -180, -200},
      {"a whole turn draws upright", 1, 1, 1, false, 1.0, 720, 200},
      {"a symbol at zoom 16 is half size", 9, 16, 16, false, 1.0, 0, 100},
      {"a symbol at zoom 64 keeps its size", 9, 64, 64, false, 1.0, 0, 200},
      {"a symbol at a magnified working zoom follows the requested one", 9, 4, 16, false, 1.0, 0, 100},
      {"furniture in metric is 25/32", 1, 1, 1, true, 1.0, 0, 156},
      {"a millimetre library keeps its size in metric", 21, 1, 1, true, 1.0, 0, 200},
      {"a scale of 0 counts as 1 %", 1, 1, 1, false, 0.0, 0, 2},
  };
  for (const Case& c : cases) {
    Scene scene;
    scene.ctx.Zoom = c.zoom;
    scene.ctx.RequestedZoom = c.requested;
    scene.ctx.Mode = c.metric ? DrawingMode::Metric : DrawingMode::Usa;
    // Every case turns on metric figure scaling with 32 units per inch; only the metric cases
    // expect it to change a length.
    scene.ctx.ScaleFiguresToMetric = true;
    scene.ctx.Units.UnitsPerInch = 32;
    TFigureDrawing figure = At(c.key, 600, 600);
    figure.ScaleX = c.scale;
    figure.ScaleY = c.scale;
    figure.Turn = c.turn;
    const auto lines = Lines(scene.Draw(figure));
    ASSERT_FALSE(lines.empty()) << c.what;
    // The top line is centred on x = 600 (the insertion point) and its length follows the scale.
    const int width = lines[0].second.x - lines[0].first.x;
    // Pixel width times zoom gives plan units. Each end may be off by up to a pixel, so up to 2 *
    // zoom units of difference are allowed.
    EXPECT_NEAR(width * c.zoom, c.length, 2 * c.zoom) << c.what;
    EXPECT_NEAR((lines[0].first.x + lines[0].second.x) / 2, 600, 1) << c.what;
  }
}

TEST(DrawFigureTest, FiguresOfMissingLibrariesOrIndicesDrawNothing) {
  Scene scene;
  // Library 25 is not loaded and key 0 matches none of the three keys. Indices 24 and -1 are out
  // of range.
  for (const auto& [key, index] : {std::pair{25, 0}, std::pair{0, 0}, std::pair{1, 24}, std::pair{1, -1}}) {
    TFigureDrawing figure = At(key, 100, 100);
    figure.Index = index;
    EXPECT_TRUE(scene.Draw(figure).empty()) << key << "/" << index;
  }
  // With no master list at all, the draw also records nothing.
  scene.ctx.Figures = nullptr;
  EXPECT_TRUE(scene.Draw(At(1, 100, 100)).empty()) << "no libraries loaded";
}

TEST(DrawFigureTest, TheGhostLeavesOutTextsAndTurnedEllipses) {
  TMasterFigList figures;
  auto library = std::make_unique<TFigLibrary>();
  library->Key = 1;
  TFig& fig = library->Figs[3];
  fig.Width = 100;
  fig.Height = 100;
  // The first oval is a 40 by 20 ellipse, the second a circle of radius 30, and the third record a
  // text.
  fig.Records = {Oval(50, 50, 40, 20), Oval(50, 50, 30, 30), TextRec(10, 10, "Sofa", 8)};
  figures.Append(std::move(library));
  struct Case {
    bool rubber;
    int32_t turn;
    int ellipses;
    int texts;
  };
  // While the figure is dragged (Rubber), texts are never drawn and the ellipse only appears at
  // right-angle turns; 450 reduces to 90. A placed figure draws all three.
  const Case cases[] = {
      {true, 30, 1, 0},   // only the circle
      {true, 90, 2, 0},   // a right angle draws both ellipses
      {true, 450, 2, 0},  // 450 is 90
      {false, 30, 2, 1},  // placed, everything shows
  };
  for (const Case& c : cases) {
    TRenderContext ctx;
    ctx.Figures = &figures;
    ctx.Drawers = &PlanAndFigureDrawers();
    RecordingSurface surface;
    TFigureDrawing figure = At(1, 200, 200);
    figure.Index = 3;
    figure.Turn = c.turn;
    figure.Rubber = c.rubber;
    DrawFigure(surface, ctx, figure);
    int ellipses = 0;
    int texts = 0;
    for (const RecordedPrimitive& p : surface.primitives()) {
      // An ellipse may be recorded as an ellipse, polygon, polyline or Bezier, so all four kinds
      // count toward the shapes.
      ellipses += p.kind == PrimitiveKind::Ellipse || p.kind == PrimitiveKind::Polygon ||
                          p.kind == PrimitiveKind::Polyline || p.kind == PrimitiveKind::Bezier
                      ? 1
                      : 0;
      texts += p.kind == PrimitiveKind::Text ? 1 : 0;
    }
    EXPECT_EQ(ellipses, c.ellipses) << "rubber " << c.rubber << " turn " << c.turn;
    // Text is compared only as present or absent.
    EXPECT_EQ(texts > 0 ? 1 : 0, c.texts) << "rubber " << c.rubber << " turn " << c.turn;
  }
}

TEST(DrawFigureTest, AFigureElementDrawsThroughThePlanAndPrintsBolder) {
  Scene scene;
  TRecs plan;
  // Colour 2, figure library 1, index 0, at 50 % scale with no turn. DrawPlan draws this record
  // through the figure drawers in ctx.Drawers.
  TPlnRec element = NewElement(dtUndefined, 2);
  element.BegPt = {1000, 1000};
  element.Points.pts[0] = {1, 0};
  element.Points.pts[1] = {50, 50};
  element.Points.pts[2] = {0, 0};
  test::Add(plan, element);
  DrawPlan(plan, scene.surface, scene.ctx);
  const auto lines = Lines(scene.surface.primitives());
  ASSERT_EQ(lines.size(), 2u);
  // At zoom 1 and half scale, the 200 by 100 box becomes 100 by 50. The top line therefore runs 50
  // either side of x = 1000, at y = 1000 - 25.
  EXPECT_EQ(lines[0].first, (PixelPoint{950, 975}));
  EXPECT_EQ(lines[0].second, (PixelPoint{1050, 975}));

  scene.surface.Clear();
  scene.ctx.Printing = true;
  // A printing boldness of 14 still gives a pen width of 10.
  scene.ctx.PrintLineBoldness = 14;  // used up to 10
  TFigureDrawing figure = At(1, 100, 100);
  DrawFigure(scene.surface, scene.ctx, figure);
  ASSERT_FALSE(scene.surface.primitives().empty());
  EXPECT_EQ(scene.surface.primitives()[0].pen.width, 10);
}

TEST(FigurePlacementTest, StoredValuesAreClampedWhereTheyAreUsed) {
  // The percent is divided by 100 and clamped to 0.01..1000. So 250 gives 2.5, zero and negatives
  // give 0.01, and anything from 100000 up gives 1000.
  const std::pair<int32_t, double> scales[] = {{100, 1.0}, {0, 0.01},        {-500, 0.01},
                                               {250, 2.5}, {100000, 1000.0}, {2147483647, 1000.0}};
  for (const auto& [percent, scale] : scales) {
    EXPECT_DOUBLE_EQ(FigureScaleOfPercent(percent), scale) << percent;
  }
  // Turns are reduced into 0..359. -45 becomes 315, and INT_MIN leaves a remainder of -128, which
  // becomes 232.
  const std::pair<int32_t, int32_t> turns[] = {
      {0, 0}, {360, 0}, {405, 45}, {-45, 315}, {-2147483647 - 1, 232}};
  for (const auto& [stored, turn] : turns) {
    EXPECT_EQ(FigureTurn(stored), turn) << stored;
  }
}

TEST(FigurePlacementTest, ASmallerFigureHasSmallerTextAndALargerOneKeepsItsFont) {
  // Half scale halves the 10-point font to 5, while scales of 1 and 2 both keep 10.
  for (const auto& [scale, size] : {std::pair{0.5, 5}, std::pair{2.0, 10}, std::pair{1.0, 10}}) {
    TFig fig;
    fig.Width = 100;
    fig.Height = 100;
    TPlnRec text = TextRec(10, 10, "Bed", 10);
    ASSERT_TRUE(PlaceFigureRecord(text, PlacementOf(fig, {1000, 1000}, scale, scale, 0, 32)));
    EXPECT_EQ(int32_t{text.Text.Recfont.Size}, size) << scale;
  }
}

TEST(FigureExtentTest, TheBoxOfThePlacedRecords) {
  TMasterFigList figures;
  figures.Append(LineLibrary(1));
  ExtentContext context;
  struct Case {
    int32_t scale;
    int32_t turn;
    TBox box;
  };
  // Boxes are listed left, top, right, bottom around (1000, 1000). At 100 % the 200 by 100 figure
  // spans 900..1100 by 950..1050, at 200 % it spans twice that, and a 90-degree turn swaps width
  // and height.
  const Case cases[] = {
      {100, 0, {900, 950, 1100, 1050}},
      {200, 0, {800, 900, 1200, 1100}},
      {100, 90, {950, 900, 1050, 1100}},
  };
  for (const Case& c : cases) {
    TPlnRec element = NewElement(dtUndefined);
    element.BegPt = {1000, 1000};
    element.Points.pts[0] = {1, 0};
    element.Points.pts[1] = {c.scale, c.scale};
    element.Points.pts[2] = {c.turn, 0};
    const std::optional<TBox> box = FigureExtent(element, figures, context);
    ASSERT_TRUE(box) << c.scale << "/" << c.turn;
    EXPECT_EQ(*box, c.box) << c.scale << "/" << c.turn;
    // Pointing the same element at library 25 gives no box at all.
    element.Points.pts[0] = {25, 0};
    EXPECT_FALSE(FigureExtent(element, figures, context)) << "no library 25";
  }
  // The context's figure boxes reach the same answer.
  context.figureBox = FigureBoxes(figures, context);
  // The function stored in figureBox takes only the element and must match the 100 % box found
  // above.
  TPlnRec element = NewElement(dtUndefined);
  element.BegPt = {1000, 1000};
  element.Points.pts[0] = {1, 0};
  element.Points.pts[1] = {100, 100};
  EXPECT_EQ(context.figureBox(element), (TBox{900, 950, 1100, 1050}));
}

// A plan holding a line and one figure of library `key`, index 0, at (1000, 1000) in colour 2.
void MakePlanWithFigure(TRecs& plan, int32_t key) {
  test::Add(plan, Line(0, 0, 10, 10));
  TPlnRec element = NewElement(dtUndefined, 2);
  element.BegPt = {1000, 1000};
  element.Points.pts[0] = {key, 0};
  element.Points.pts[1] = {100, 100};
  element.Points.pts[2] = {0, 0};
  test::Add(plan, element);
}

TEST(ExpandFiguresTest, TheFigureBecomesItsRecordsWithTheirOwnColoursAndLayer) {
  TMasterFigList figures;
  figures.Append(LineLibrary(1));
  TRecs plan;
    MakePlanWithFigure(plan, 1);
  TSelectedNumList selection;
  selection.Add(1);
  int counted = 0;
  TFigureExpansion e;
  e.Plan = &plan;
  e.Figures = &figures;
  e.Selection = &selection;
  e.Zoom = 1;
  // RefreshCount only counts calls; expanding this one figure is expected to call it once.
  e.RefreshCount = [&] { ++counted; };
  // No prompter is set here, and the call still succeeds.
  ASSERT_TRUE(ExpandSelectedFigures(e, false, true));
  // The figure is dropped later; every record of its list follows.
  EXPECT_EQ(plan.At(1).Rec.Task, dtHeader);
  // The plan grows from 2 to 6 records. Slot 1 becomes a dtHeader, and all four records of the
  // figure's list, terminator and trailing line included, are added from index 2, placed around
  // (1000, 1000).
  ASSERT_EQ(plan.Count(), 6);
  EXPECT_EQ(plan.At(2).Rec.Task, dtLine);
  EXPECT_EQ(plan.At(2).Rec.BegPt, (TPoint32{900, 950}));
  EXPECT_EQ(plan.At(2).Rec.EndPt, (TPoint32{1100, 950}));
  // The records keep colours 9 and white instead of taking the element's colour 2.
  EXPECT_EQ(int32_t{plan.At(2).Rec.ln.color}, 9);
  EXPECT_EQ(int32_t{plan.At(3).Rec.ln.color}, kWhite);
  EXPECT_TRUE(plan.Modified);
  EXPECT_GE(plan.Layers().IndexOfName("Furniture"), 0);
  // The selection now holds the old slot and the four new records.
  EXPECT_EQ(selection.items(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(counted, 1);
}

TEST(ExpandFiguresTest, TheQuestionNamesOneOrManyAndNoStops) {
  struct Case {
    int figures;
    Answer answer;
    bool expanded;
    std::string text;
  };
  const std::string one =
      "This will expand the selected pre-drawn figure into its separate drawing elements.\n\rYou will no "
      "longer be able to manipulate each figure as a unit\n\r\n\r Continue?";
  const std::string many =
      "This will expand the selected pre-drawn figures into their separate drawing elements.\n\rYou will no "
      "longer be able to manipulate the figures as a unit\n\r\n\r Continue?";
  // The question is shown once whatever the number of selected figures, with plural wording for
  // two. Answering No leaves the plan as it was and keeps the selection.
  const Case cases[] = {
      {1, Answer::Yes, true, one}, {2, Answer::Yes, true, many}, {1, Answer::No, false, one}};
  for (const Case& c : cases) {
    TMasterFigList figures;
    figures.Append(LineLibrary(1));
    TRecs plan;
    MakePlanWithFigure(plan, 1);
    TSelectedNumList selection;
    selection.Add(1);
    if (c.figures == 2) {
      // The second figure is a copy of the first, added at index 2 and also selected.
      test::Add(plan, plan.At(1).Rec);
      selection.Add(2);
    }
    const int before = plan.Count();
    test::ScriptedPrompter prompter;
    prompter.QueueAnswer(c.answer);
    bool released = false;
    TFigureExpansion e;
    e.Plan = &plan;
    e.Figures = &figures;
    e.Selection = &selection;
    e.Prompts = &prompter;
    // ReleaseSelection is expected to run only when the figures are expanded.
    e.ReleaseSelection = [&] { released = true; };
    EXPECT_EQ(ExpandSelectedFigures(e, true, false), c.expanded);
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.shown()[0].heading, "Expand Figure");
    EXPECT_EQ(prompter.shown()[0].text, c.text);
    EXPECT_EQ(plan.Count() > before, c.expanded);
    EXPECT_EQ(released, c.expanded);
  }
}

TEST(ExpandFiguresTest, SymbolsExpandAsShownAndMissingLibrariesStayFigures) {
  struct Case {
    int32_t key;
    int requested;
    int32_t topLineLength;  // plan units; 0: not expanded
  };
  // RequestedZoom changes only symbol library 9: at 64 its 200-unit top line stays 200, and at 16
  // it halves to 100, as when drawn. A figure of library 25 returns false and stays a dtUndefined
  // record in a plan of 2.
  const Case cases[] = {
      {9, 64, 200},  // never larger than stored
      {9, 16, 100},  // half size, as on screen
      {1, 16, 200},  // furniture is not a symbol
      {25, 32, 0},   // no library 25
  };
  for (const Case& c : cases) {
    TMasterFigList figures;
    figures.Append(LineLibrary(1));
    figures.Append(LineLibrary(9));
    TRecs plan;
    MakePlanWithFigure(plan, c.key);
    TFigureExpansion e;
    e.Plan = &plan;
    e.Figures = &figures;
    e.RequestedZoom = c.requested;
    e.Zoom = 1;
    const bool expanded = ExpandFigureAt(e, 1);
    EXPECT_EQ(expanded, c.topLineLength > 0) << c.key;
    if (!expanded) {
      EXPECT_EQ(plan.At(1).Rec.Task, dtUndefined);
      EXPECT_EQ(plan.Count(), 2);
      continue;
    }
    // Record 2 is the first added record, the top line.
    EXPECT_EQ(plan.At(2).Rec.EndPt.X - plan.At(2).Rec.BegPt.X, c.topLineLength) << c.key;
  }
}

TEST(ExpandFiguresTest, AWholePlanExpandsEveryFigureOnce) {
  TMasterFigList figures;
  figures.Append(LineLibrary(1));
  TRecs plan;
    MakePlanWithFigure(plan, 1);
  // The plan holds a line, two copies of the figure, and at index 3 a figure whose key 0 matches
  // no library.
  test::Add(plan, plan.At(1).Rec);
  TPlnRec missing = plan.At(1).Rec;
  missing.Points.pts[0] = {0, 0};
  test::Add(plan, missing);
  std::vector<bool> busy;
  TFigureExpansion e;
  e.Plan = &plan;
  e.Figures = &figures;
  e.BusyCursor = [&](bool on) { busy.push_back(on); };
  // Only the two figures of library 1 expand, each adding 4 records. The figure with no library
  // still sits at index 3, so the new records are not placed between the existing ones.
  EXPECT_EQ(ExpandAllFigures(e), 2);
  EXPECT_EQ(plan.Count(), 4 + 2 * 4);
  EXPECT_EQ(plan.At(3).Rec.Task, dtUndefined) << "a figure of no library stays";
  // The busy cursor is turned on once and off once for the whole plan.
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  // Slots 1 and 2 are no longer figures and the repeated 1 adds nothing, so none expand.
  EXPECT_EQ(ExpandFiguresAt(e, {1, 1, 2}), 0) << "already expanded";
}

}  // namespace
}  // namespace plandera
