/*
 * Tests the print layout arithmetic and the page printing built on it. ComputePrintState takes
 * printer metrics, margins, a plan extent in plan units, drawing units and a chosen scale, where 0
 * means fill the page. It returns the printed size in inches, the centring offsets, printer pixels
 * per plan unit, the effective scale and which scale buttons fit. Letter and Feet build inputs
 * whose expected inches can be worked by hand. Later tests cover scale texts, margin clamping and
 * storage, preview layout, and PrintPage, PrintContext and PrintFillingPage drawing onto a
 * RecordingSurface without changing the plan's records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "RenderRecords.h"
#include "core/elements/Extents.h"
#include "core/model/SelectedNumList.h"
#include "core/printing/PrintJob.h"
#include "core/printing/PrintPreview.h"
#include "core/printing/PrintState.h"
#include "core/render/ElementDrawers.h"
#include "core/render/RecordingSurface.h"
#include "core/settings/Settings.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

using test::Add;
using test::Line;

// Twelve inches of 32 plan units each. The factor cases below divide dpi by the scale and by 32 to
// get printer pixels per plan unit.
constexpr int kFoot = 12 * 32;  // USA plan units

// Letter paper on a 100-dpi printer, portrait or landscape.
TPrinterMetrics Letter(bool landscape = false, int dpi = 100) {
  // The page size equals the physical size, so there is no unprintable offset. 8.5" is written as
  // 17 * dpi / 2 to keep it integral.
  TPrinterMetrics m;
  m.DpiX = m.DpiY = dpi;
  m.PhysWidth = m.PageWidth = landscape ? 11 * dpi : 17 * dpi / 2;
  m.PhysHeight = m.PageHeight = landscape ? 17 * dpi / 2 : 11 * dpi;
  return m;
}

// Default-constructed units, which these tests use as the USA mode.
DrawingUnits Usa() {
  return DrawingUnits{};
}

DrawingUnits Metric() {
  DrawingUnits units;
  ApplyDrawingMode(units, DrawingMode::Metric);
  return units;
}

// Extent from the origin, with feet converted to plan units and truncated toward zero.
TPrintExtent Feet(double w, double h) {
  return {0, 0, static_cast<std::int64_t>(w * kFoot), static_cast<std::int64_t>(h * kFoot)};
}

TEST(PrintState, TableOfPagesScalesAndFactors) {
  struct Case {
    const char* name;
    TPrinterMetrics printer;
    TPrintExtent extent;
    DrawingUnits units;
    int scale;
    bool quarterInchButton;  // the first scale button (1/4" per Ft or 1:25) is enabled
    int effective;
    double printedW, printedH, ox, oy, fx;
  };
  const Case cases[] = {
      // 40' x 30' at 1/4" per foot is 10" x 7.5": too wide for portrait Letter inside 0.5" margins,
      // exactly the available 10" x 7.5" in landscape.
      {"portrait 1/4", Letter(), Feet(40, 30), Usa(), 48, false, 48, 10, 7.5, -1.25, 1.25, 100.0 / 48 / 32},
      {"landscape 1/4", Letter(true), Feet(40, 30), Usa(), 48, true, 48, 10, 7.5, 0, 0, 100.0 / 48 / 32},
      // Filling with a plan twice as wide as high: the width decides, the height is centred.
      {"fill wide", Letter(), Feet(40, 20), Usa(), 0, false, 64, 7.5, 3.75, 0, 3.125, 7.5 / 480 * 100 / 32},
      // A tall plan: the height decides and the width is centred.
      {"fill tall", Letter(), Feet(10, 40), Usa(), 0, true, 48, 2.5, 10, 2.5, 0, 10.0 / 480 * 100 / 32},
      // Metric 1:100 at 600 dpi: 600 / 100 / 25 x 25/25.4 printer pixels per millimetre; 12 m of plan
      // prints 120 mm wide.
      {"metric 1:100",
       Letter(false, 600),
       {0, 0, 12000, 9000},
       Metric(),
       100,
       false,
       100,
       120 / 25.4,
       90 / 25.4,
       (7.5 - 120 / 25.4) / 2,
       (10 - 90 / 25.4) / 2,
       600.0 / 100 / 25 * 25 / 25.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TPrintState s = ComputePrintState(c.printer, TPrintMargins{}, c.extent, c.units, c.scale);
    EXPECT_EQ(s.ScaleEnabled[0], c.quarterInchButton);
    // Fill is reported exactly when the requested scale is 0, even where the effective scale comes
    // out equal to a button's.
    EXPECT_EQ(s.Fill, c.scale == 0);
    EXPECT_EQ(s.Scale, c.effective);
    EXPECT_NEAR(s.PrintedWidth, c.printedW, 1e-9);
    EXPECT_NEAR(s.PrintedHeight, c.printedH, 1e-9);
    EXPECT_NEAR(s.CentreX, c.ox, 1e-9);
    EXPECT_NEAR(s.CentreY, c.oy, 1e-9);
    EXPECT_NEAR(s.FactorX, c.fx, 1e-12);
    EXPECT_NEAR(s.FactorY, c.fx, 1e-12);  // square printer pixels
  }
}

TEST(PrintState, WhichScaleButtonsFitOnLetter) {
  // 40' x 30' portrait: 1/4" (10" wide) does not fit the 7.5" width; 1/8" and smaller do.
  TPrintState s = ComputePrintState(Letter(), TPrintMargins{}, Feet(40, 30), Usa(), 0);
  // At 1/8" per foot the same plan is 5" x 3.75", which fits; only the 1/4" button is off.
  EXPECT_EQ(s.ScaleEnabled, (std::array<bool, 5>{false, true, true, true, true}));
  EXPECT_DOUBLE_EQ(s.AvailableWidth, 7.5);
  EXPECT_DOUBLE_EQ(s.AvailableHeight, 10);
  // A plan of no size counts as one inch each way.
  s = ComputePrintState(Letter(), TPrintMargins{}, {5, 5, 5, 5}, Usa(), 0);
  EXPECT_DOUBLE_EQ(s.PlanWidth, 1);
  EXPECT_DOUBLE_EQ(s.PlanHeight, 1);
  // Filling 7.5" with 1" of plan would enlarge it, and the reported effective scale is 1.
  EXPECT_EQ(s.Scale, 1);
}

TEST(PrintState, NonsensePrinterValuesAndHugeMarginsStayFinite) {
  TPrinterMetrics broken;  // no resolution, no page
  TPrintMargins huge{40, 40, 40, 40};
  for (const int scale : {0, 48}) {
    const TPrintState s =
        ComputePrintState(broken, huge, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, Usa(), scale);
    for (const double v : {s.FactorX, s.FactorY, s.CentreX, s.CentreY, s.PrintedWidth, s.PrintedHeight}) {
      EXPECT_TRUE(std::isfinite(v));
    }
    EXPECT_GT(s.FactorX, 0);
    EXPECT_GE(s.Scale, 1);
  }
}

TEST(PrintState, ScaleLabelShowsPlanSizeAndEffectiveScale) {
  DrawingUnits units = Usa();
  // 37 x 7.5" of plan on 7.5" of paper, filled: `1" : 37"`.
  TPrintState s = ComputePrintState(Letter(), TPrintMargins{}, {0, 0, 37 * 240, 2 * kFoot}, units, 0);
  EXPECT_EQ(s.Scale, 37);
  EXPECT_EQ(s.ScaleText, "1\" : 37\"");
  const std::string label = PrintScaleLabel(s, units);
  EXPECT_EQ(label.substr(0, 13), "Plan Width = ");
  EXPECT_NE(label.find("   Plan Height = "), std::string::npos);
  // The last 13 characters are five spaces followed by the 8-character scale text.
  EXPECT_EQ(label.substr(label.size() - 13), "     1\" : 37\"");
  s = ComputePrintState(Letter(true), TPrintMargins{}, Feet(40, 30), units, 48);
  // At 48 in USA units the text is the per-foot fraction rather than the ratio.
  EXPECT_EQ(s.ScaleText, "1/4\" per Foot");
}

TEST(PrintScales, CaptionsAndTexts) {
  EXPECT_EQ(ScaleButtonCaption(DrawingMode::Usa, 0), "1/4\" per Ft");
  EXPECT_EQ(ScaleButtonCaption(DrawingMode::Usa, 2), "3/32\" per Ft");
  EXPECT_EQ(ScaleButtonCaption(DrawingMode::Metric, 4), "1:200");
  // Metric has only buttons 0..4, so index 5 gets an empty caption.
  EXPECT_EQ(ScaleButtonCaption(DrawingMode::Metric, 5), "");
  struct Case {
    DrawingMode mode;
    int scale;
    const char* text;
    const char* manual;
  };
  const Case cases[] = {
      {DrawingMode::Usa, 48, "1/4\" per Foot", "1\" : 48\""},
      {DrawingMode::Usa, 96, "1/8\" per Foot", "1\" : 96\""},
      {DrawingMode::Usa, 128, "1\" : 128\"", "1\" : 128\""},
      {DrawingMode::Usa, 384, "1/32\" per Foot", "1\" : 384\""},
      {DrawingMode::Metric, 100, "1:100", "1:100"},
      {DrawingMode::Metric, 75, "1 : 75", "1:75"},
      {DrawingMode::Metric, 333, "1 : 333", "1:333"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintScaleText(c.mode, c.scale), c.text) << c.scale;
    EXPECT_EQ(ManualScaleLabel(c.mode, c.scale), c.manual) << c.scale;
  }
}

TEST(PrintMargins, PulledBackToLeaveAnInchAndStoredInHundredths) {
  TPrintMargins m;
  m.Top = 10;  // 10 + 0.5 + 1 exceeds 11": back to 9.5
  // 11 - 0.5 bottom - 1 spare inch = 9.5.
  EXPECT_DOUBLE_EQ(CheckMargin(m, TMarginSide::Top, 8.5, 11).Top, 9.5);
  m = {};
  m.Right = 8;
  // 8.5 - 0.5 left - 1 = 7.
  EXPECT_DOUBLE_EQ(CheckMargin(m, TMarginSide::Right, 8.5, 11).Right, 7);
  m = {};
  m.Left = -2;
  EXPECT_DOUBLE_EQ(CheckMargin(m, TMarginSide::Left, 8.5, 11).Left, 0);
  m = {0.75, 0.5, 1.25, 2};
  // Only the side named is checked: bottom 2 + top 0.75 + 1 is well within 11.
  EXPECT_EQ(CheckMargin(m, TMarginSide::Bottom, 8.5, 11), m);  // fits: unchanged

  PaperMarginSettings stored;
  // Aggregate order is Top, Left, ..., Bottom. 0.754 becomes 75 hundredths, so it reads back as
  // 0.75.
  StoreMargins({0.754, 1, 0.25, 2.5}, stored);
  EXPECT_EQ(stored.Top, 75);
  EXPECT_EQ(stored.Bottom, 250);
  const TPrintMargins back = MarginsFromSettings(stored);
  EXPECT_DOUBLE_EQ(back.Top, 0.75);
  EXPECT_DOUBLE_EQ(back.Left, 1);
  // Converting a margin to its edit box text and back loses at most 1e-4.
  EXPECT_NEAR(MarginFromBox(MarginToBox(0.5, true), true), 0.5, 1e-4);
}

TEST(PrintPreview, PaperFitsWithFiftyPixelsToSpareAndPlanCentredOrNot) {
  const TPrintState s = ComputePrintState(Letter(), TPrintMargins{}, Feet(40, 20), Usa(), 0);
  TPreviewLayout centred = LayoutPreview(s, TPrintMargins{}, 96, true);
  EXPECT_DOUBLE_EQ(centred.Factor, 0.28);  // 11" x 96 x 0.29 would leave less than 50 of 350
  // 8.5 x 96 x 0.28 = 228.48 and 11 x 96 x 0.28 = 295.68, rounded to 228 and 296, leaving 54 of
  // 350 free.
  EXPECT_EQ(centred.Paper.Width(), 228);
  EXPECT_EQ(centred.Paper.Height(), 296);
  EXPECT_EQ(centred.Paper.left, (350 - 228) / 2);
  EXPECT_EQ(centred.Margins.left - centred.Paper.left, 13);  // 0.5 x 96 x 0.28
  EXPECT_EQ(centred.Plan.left, centred.Margins.left);        // the width fills
  EXPECT_GT(centred.Plan.top, centred.Margins.top);
  TPreviewLayout topLeft = LayoutPreview(s, TPrintMargins{}, 96, false);
  // Without centring, the plan sits at the top margin at the same size.
  EXPECT_EQ(topLeft.Plan.top, topLeft.Margins.top);
  EXPECT_EQ(topLeft.Plan.Height(), centred.Plan.Height());
  EXPECT_EQ(PaperSizeText(s, false), "8.5\"  x  11.0\"");
  // 8.5 x 25.4 = 215.9 and 11 x 25.4 = 279.4, rounded to whole millimetres.
  EXPECT_EQ(PaperSizeText(s, true), "216mm  x  279mm");
}

TEST(PrintPage, PlacesTheExtentAtThePrintOriginWithItsOwnContext) {
  TRecs plan;
  Add(plan, Line(1000, 2000, 1000 + 40 * kFoot, 2000));
  Add(plan, Line(1000, 2000, 1000, 2000 + 20 * kFoot));
  const TPlnRec before = plan.At(0).Rec;
  // With no selection, the subject is the whole plan, and its extent starts at the records'
  // smallest coordinates, here (1000, 2000).
  const auto subject = PrintSubject(plan, nullptr, ExtentContext{});
  ASSERT_TRUE(subject);
  EXPECT_EQ(subject->Extent.Left, 1000);
  TPrintJob job;
  job.State = ComputePrintState(Letter(true), job.Margins, subject->Extent, Usa(), 48);
  job.Centre = false;
  TRenderContext window;
  window.Zoom = 32;
  window.ViewOrigin = {7, 9};
  int gridCalls = 0;
  PixelRect gridClip;
  // Counts snap grid hook calls and keeps the last clip it was given.
  window.Hooks.SnapGrid = [&](TSurface&, const PixelRect& clip) {
    ++gridCalls;
    gridClip = clip;
  };
  test::ScriptedPrompter prompter;
  RecordingSurface page(1100, 850, 100);
  PrintPage(plan, page, *subject, job, window, prompter);
  EXPECT_EQ(gridCalls, 0);  // only when "Print Snap Grid" is on
  const auto& p = page.primitives();
  ASSERT_EQ(p.size(), 2u);
  // 40' at 1/4" per foot is 10" = 1000 printer pixels, from the 0.5" margin.
  EXPECT_EQ(p[0].points, (std::vector<PixelPoint>{{0, 0}, {1000, 0}}));
  // Not centred: the origin is the 0.5" margin at 100 dpi, and points are measured from the
  // extent's corner.
  EXPECT_EQ(p[0].viewportOrigin, (PixelPoint{50, 50}));
  EXPECT_EQ(plan.At(0).Rec.BegPt, before.BegPt);
  // The window context keeps its zoom and is not left printing.
  EXPECT_EQ(window.Zoom, 32);
  EXPECT_FALSE(window.Printing);

  job.Centre = true;
  job.SnapGrid = true;
  // At 1/8" per foot the plan prints 5" x 2.5" on the 10" x 7.5" area, so centring adds 250 pixels
  // each way.
  job.State = ComputePrintState(Letter(true), job.Margins, subject->Extent, Usa(), 96);
  page.Clear();
  PrintPage(plan, page, *subject, job, window, prompter);
  EXPECT_EQ(gridCalls, 1);
  EXPECT_EQ(page.primitives()[0].viewportOrigin,
            (PixelPoint{50 + 250, 50 + 250}));  // (10 - 5) / 2, (7.5 - 2.5) / 2
  // The clip is the 1100-pixel page in viewport coordinates: -300 to 1100 - 300 = 800.
  EXPECT_EQ(gridClip.left, -300);
  EXPECT_EQ(gridClip.right, 800);
  // 40' at 1/8" per foot is 5", so 500 pixels.
  EXPECT_EQ(page.primitives()[0].points[1], (PixelPoint{500, 0}));
}

TEST(PrintPage, SelectionAndFailedDrawingLeaveThePlanAsItWas) {
  TElementDrawers drawers;
  // Every line draw throws; the test expects PrintPage to return normally and leave the records
  // unchanged.
  drawers.Register(dtLine, [](TDrawCall&) { throw std::runtime_error("broken"); });
  TRecs plan;
  Add(plan, Line(500, 500, 900, 500));
  Add(plan, Line(100, 100, 200, 300));
  std::vector<std::array<uint8_t, kRecordSize>> before;
  for (int i = 0; i < plan.Count(); ++i) {
    before.push_back(ToBytes(plan.At(i).Rec));
  }
  TSelectedNumList selection;
  EXPECT_FALSE(PrintSubject(plan, &selection, ExtentContext{}));  // nothing selected
  selection.Add(1);
  const auto subject = PrintSubject(plan, &selection, ExtentContext{});
  ASSERT_TRUE(subject);
  EXPECT_EQ(subject->Extent.Left, 100);
  // The subject's extent covers only selected record 1: x from 100, y down to 300.
  EXPECT_EQ(subject->Extent.Bottom, 300);
  TPrintJob job;
  job.State = ComputePrintState(Letter(), job.Margins, subject->Extent, Usa(), 0);
  TRenderContext window;
  window.Drawers = &drawers;
  test::ScriptedPrompter prompter;
  RecordingSurface page(850, 1100, 100);
  PrintPage(plan, page, *subject, job, window, prompter);
  for (int i = 0; i < plan.Count(); ++i) {
    EXPECT_EQ(ToBytes(plan.At(i).Rec), before[static_cast<size_t>(i)]) << i;
  }
  EXPECT_FALSE(PrintSubject(TRecs{}, nullptr, ExtentContext{}));  // an empty plan prints nothing
}

TEST(PrintPage, ContextCarriesScaleTextAndDimensionFactor) {
  TPrintJob job;
  job.State = ComputePrintState(Letter(true), job.Margins, Feet(40, 30), Usa(), 48);
  TRenderContext window;
  window.Zoom = 16;
  const TRenderContext ctx = PrintContext(window, job, nullptr);
  // The print context has its own zoom of 1, whatever the window's zoom is.
  EXPECT_EQ(ctx.Zoom, 1);
  EXPECT_EQ(ctx.PrintScaleText, "1/4\" per Foot");
  EXPECT_DOUBLE_EQ(ctx.PrintScaleFontFactor, 0.48);
  // The same factor ComputePrintState gave, narrowed to float.
  EXPECT_FLOAT_EQ(ctx.PrintFactorX, static_cast<float>(100.0 / 48 / 32));
}

TEST(PrintPage, FillingThePageOfTheSurface) {
  TRecs plan;
  Add(plan, Line(-500, 300, -500 + 40 * kFoot, 300));
  Add(plan, Line(-500, 300, -500, 300 + 10 * kFoot));
  test::ScriptedPrompter prompter;
  RecordingSurface page(850, 1100, 100);
  PrintFillingPage(plan, page, Usa(), TRenderContext{}, prompter);
  const auto& p = page.primitives();
  ASSERT_EQ(p.size(), 2u);
  // 40' is 480", filling 7.5" at scale 64; the 10' height prints 120 / 64 = 1.875".
  EXPECT_EQ(p[0].points, (std::vector<PixelPoint>{{0, 0}, {750, 0}}));  // 7.5" wide
  // 40' x 10' printed 7.5" x 1.875", centred in 10" of height: 0.5" + 4.0625".
  EXPECT_EQ(p[0].viewportOrigin, (PixelPoint{50, 456}));
  RecordingSurface untouched(850, 1100, 100);
  // An empty plan produces no primitives at all.
  PrintFillingPage(*std::make_unique<TRecs>(), untouched, Usa(), TRenderContext{}, prompter);
  EXPECT_TRUE(untouched.primitives().empty());
}

}  // namespace
}  // namespace plandera
