/*
 * Tests how rulers are spaced, ticked, labelled, zeroed and drawn. In USA mode a pixel stands for
 * zoom / 32 inches, so 16 pixels are 4 inches at zoom 8. In metric mode a pixel stands for zoom /
 * 1000 metres, so 100 pixels are 2.5 at zoom 25. The expected positions and texts follow from
 * this. RulerTicks takes the zero pixel and the canvas end, and the drawing tests check the fills,
 * lines and texts that DrawRuler records.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ViewPrinters.h"
#include "core/render/RecordingSurface.h"
#include "core/view/Hairs.h"
#include "core/view/RulerDrawing.h"
#include "core/view/RulerScale.h"
#include "core/view/RulerZero.h"

namespace plandera {
namespace {

DrawingUnits Units(DrawingMode mode) {
  DrawingUnits units;
  ApplyDrawingMode(units, mode);
  return units;
}

using Labels = std::vector<std::pair<int, std::string>>;

// The labelled ticks of a ruler as (position, text).
Labels LabelsOf(const std::vector<RulerTick>& ticks) {
  Labels labels;
  for (const RulerTick& tick : ticks) {
    // Unlabelled ticks have kind None and are left out, so only labelled positions are compared.
    if (tick.Label.Kind != RulerLabelKind::None) {
      labels.emplace_back(tick.Position, tick.Label.Text);
    }
  }
  return labels;
}

TEST(Ruler, SpacingByModeAndZoomBand) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  const struct {
    int zoom, step, every;
  } cases[] = {{1, 16, 2},    {3, 16, 2},    {4, 8, 2},     {15, 8, 2}, {16, 12, 2},
               {1000, 12, 2}, {1001, 12, 4}, {2048, 12, 4}, {0, 12, 4}};
  // USA: the step is 16 below zoom 4, 8 up to 15 and 12 from 16; there is a label every 2 ticks up
  // to zoom 1000 and every 4 beyond that, where zoom 0 also lands.
  for (const auto& c : cases) {
    const RulerSpacing spacing = RulerSpacingFor(usa, c.zoom);
    EXPECT_EQ(spacing.Step, c.step) << c.zoom;
    EXPECT_EQ(spacing.LabelEvery, c.every) << c.zoom;
  }
  const RulerSpacing metric = RulerSpacingFor(Units(DrawingMode::Metric), 7);
  EXPECT_EQ(metric.Step, 10);
  EXPECT_EQ(metric.LabelEvery, 10);
}

TEST(Ruler, UsaZoom8LabelsEvery16PixelsFeetAndInches) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  // Step 8 from a zero at 96 up to 300 gives (296 − 96) / 8 + 1 = 26 ticks, every second one
  // labelled; at zoom 8, 48 pixels make a foot.
  const std::vector<RulerTick> ticks = RulerTicks(usa, 8, 96, 300);
  ASSERT_EQ(ticks.size(), 26u);  // 96, 104 ... 296
  EXPECT_EQ(ticks[1].Position, 104);
  EXPECT_EQ(ticks[1].Label.Kind, RulerLabelKind::None);
  EXPECT_EQ(LabelsOf(ticks), (Labels{{96, "0"},
                                     {112, "4\""},
                                     {128, "8\""},
                                     {144, "1'"},
                                     {160, "4\""},
                                     {176, "8\""},
                                     {192, "2'"},
                                     {208, "4\""},
                                     {224, "8\""},
                                     {240, "3'"},
                                     {256, "4\""},
                                     {272, "8\""},
                                     {288, "4'"}}));
  // Tick 6 (pixel 144) is a whole foot and tick 2 (pixel 112) is inches.
  EXPECT_EQ(ticks[6].Label.Kind, RulerLabelKind::Feet);
  EXPECT_EQ(ticks[2].Label.Kind, RulerLabelKind::Inches);
}

TEST(Ruler, UsaZoom20LabelsOnlyWholeFeet) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  const std::vector<RulerTick> ticks = RulerTicks(usa, 20, 0, 400);
  // Candidates come every 24 pixels, which is 15 inches, but only whole feet are written: 96
  // pixels is 60 inches.
  EXPECT_EQ(LabelsOf(ticks), (Labels{{0, "0"}, {96, "5'"}, {192, "10'"}, {288, "15'"}, {384, "20'"}}));
  EXPECT_EQ(ticks.size(), 34u);  // every 12 pixels
}

TEST(Ruler, LabelTexts) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  const DrawingUnits metric = Units(DrawingMode::Metric);
  const struct {
    const DrawingUnits& units;
    int zoom, distance;
    RulerLabelKind kind;
    const char* text;
  } cases[] = {
      {usa, 7, 16, RulerLabelKind::Inches, "4\""},   // 3.5 inches, halves to even
      {usa, 7, 48, RulerLabelKind::Inches, "10\""},  // 10.5 inches
      {usa, 7, 272, RulerLabelKind::Feet, "5'"},     // 4' 11.5" rounds to the next foot
      {usa, 32, 24, RulerLabelKind::Feet, "2'"},          {usa, 16, 24, RulerLabelKind::Feet, "1'"},
      {usa, 16, 48, RulerLabelKind::Feet, "2'"},          {usa, 16, 36, RulerLabelKind::None, ""},
      {usa, 2048, 48, RulerLabelKind::Feet, "256'"},      {metric, 25, 100, RulerLabelKind::Metres, "2.5"},
      {metric, 1, 100, RulerLabelKind::Metres, "0.1"},    {metric, 5, 100, RulerLabelKind::Metres, "0.5"},
      {metric, 750, 100, RulerLabelKind::Metres, "75.0"},
  };
  for (const auto& c : cases) {
    // Inches are distance × zoom / 32, e.g. 16 × 7 / 32 = 3.5, and metres are distance × zoom /
    // 1000, e.g. 100 × 750 / 1000 = 75.0; 36 pixels at zoom 16 is 18 inches, not a whole foot, so
    // it gets no label.
    const RulerLabel label = RulerLabelAt(c.units, c.zoom, c.distance);
    EXPECT_EQ(label.Kind, c.kind) << c.zoom << " " << c.distance;
    EXPECT_EQ(label.Text, c.text) << c.zoom << " " << c.distance;
  }
}

TEST(Ruler, TicksStartAtTheZeroMarkWhateverItIs) {
  const DrawingUnits metric = Units(DrawingMode::Metric);
  const std::vector<RulerTick> ticks = RulerTicks(metric, 25, -95, 120);
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.front().Position, 5);  // k = 10 of a zero 95 pixels before the edge
  EXPECT_EQ(ticks.front().Label.Text, "2.5");
  // A zero beyond the end of the canvas gives no ticks at all.
  EXPECT_TRUE(RulerTicks(metric, 25, 5000, 1200).empty());
}

TEST(RulerZero, PixelsEchoAndAccept) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  // 24 inches at zoom 8 is 24 × 32 / 8 = 96 pixels; at zoom 5 it is 153.6, which comes back as
  // 153.
  EXPECT_EQ(RulerZeroPixel(usa, 24, 8), 96);
  EXPECT_EQ(RulerZeroPixel(usa, 24, 5), 153);
  EXPECT_EQ(RulerZeroEcho(usa, 24), "2' 0\"  at current drawing size");
  EXPECT_EQ(RulerZeroEcho(Units(DrawingMode::Metric), 10), "25.0cm  at current drawing size");

  ViewState view = NewViewState(usa);
  view.DrawingArea = 64;
  // The derived values keep the input, except that 150 comes back as 100, and each base is derived
  // × 32 / DrawingArea: 24 × 32 / 64 = 12 and 100 × 32 / 64 = 50.
  AcceptRulerZero(view, usa, 24, 150);
  EXPECT_EQ(view.Rulers.DerivedTop, 24);
  EXPECT_EQ(view.Rulers.DerivedLeft, 100);
  EXPECT_EQ(view.Rulers.BaseTop, 12);
  EXPECT_EQ(view.Rulers.BaseLeft, 50);
  view.DrawingArea = 96;
  // −3 comes back as 0, and 9 × 32 / 96 = 3.
  AcceptRulerZero(view, usa, -3, 9);
  EXPECT_EQ(view.Rulers.DerivedTop, 0);
  EXPECT_EQ(view.Rulers.BaseLeft, 3);
}

std::vector<const RecordedPrimitive*> Texts(const RecordingSurface& surface) {
  std::vector<const RecordedPrimitive*> texts;
  for (const RecordedPrimitive& p : surface.primitives()) {
    if (p.kind == PrimitiveKind::Text) {
      texts.push_back(&p);
    }
  }
  return texts;
}

TEST(RulerDrawing, TopRulerTicksLabelsAndColours) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  ViewState view = NewViewState(usa);
  SetZoom(view, usa, 8);
  view.Scroll = {40, 70};
  RecordingSurface surface;
  // The top ruler is scrolled to (40, 70): its window origin takes only the horizontal 40, and its
  // ticks are 2 pixels long at the bottom edge.
  DrawRuler(surface, usa, view, RulerCanvas{true, 20, 25, 300});

  const auto& primitives = surface.primitives();
  ASSERT_FALSE(primitives.empty());
  EXPECT_EQ(primitives.front().kind, PrimitiveKind::FillRect);
  EXPECT_EQ(primitives.front().brush.color, kWhite);
  EXPECT_EQ(primitives.front().windowOrigin, (PixelPoint{40, 0}));
  int ticks = 0;
  for (const RecordedPrimitive& p : primitives) {
    if (p.kind == PrimitiveKind::Line) {
      ++ticks;
      EXPECT_EQ(p.points[0].y, 18);
      EXPECT_EQ(p.points[1].y, 20);
      EXPECT_EQ(p.pen.mode, pmCopy);
    }
  }
  EXPECT_EQ(ticks, 26);  // zero at 96, every 8 pixels up to 300

  const auto texts = Texts(surface);
  ASSERT_EQ(texts.size(), 13u);
  EXPECT_EQ(texts[0]->text, "0");
  EXPECT_EQ(texts[1]->text, "4\"");
  EXPECT_EQ(texts[1]->font.color, kRulerInchColour);
  EXPECT_EQ(texts[3]->text, "1'");
  EXPECT_EQ(texts[3]->font.color, kRulerFeetColour);
  EXPECT_GT(texts[3]->font.height, texts[1]->font.height);  // 8 points against 7
  const int width = surface.TextWidth("1'");
  EXPECT_EQ(texts[3]->points[0].x, 25 + 144 - width / 2);  // centred, shifted by the left ruler
  // Drawing leaves kHairPen selected on the surface.
  EXPECT_EQ(surface.Pen(), kHairPen);
}

TEST(RulerDrawing, LeftRulerRotatesAndZeroAtTheEdge) {
  const DrawingUnits metric = Units(DrawingMode::Metric);
  ViewState view = NewViewState(metric);
  view.Rulers.DerivedTop = 0;
  view.Rulers.DerivedLeft = 0;
  view.Scroll = {40, 70};
  RecordingSurface surface;
  // With both zero marks at 0, the first label sits at the canvas edge; labels come every 100
  // pixels at zoom 25, so 0, 100 and 200 fit within 250.
  DrawRuler(surface, metric, view, RulerCanvas{false, 24, 99, 250});
  const auto texts = Texts(surface);
  ASSERT_EQ(texts.size(), 3u);  // 0, 2.5 and 5.0 metres
  EXPECT_EQ(texts[0]->text, "0");
  EXPECT_EQ(texts[0]->points[0], (PixelPoint{1, 5}));
  EXPECT_EQ(texts[1]->text, "2.5");
  EXPECT_EQ(texts[2]->text, "5.0");
  for (const auto* text : texts) {
    // An escapement of 900 tenths of a degree turns the text to run vertically, and the window
    // origin follows only the vertical scroll.
    EXPECT_EQ(text->font.escapement, 900);
    EXPECT_EQ(text->windowOrigin, (PixelPoint{0, 70}));
  }
  for (const RecordedPrimitive& p : surface.primitives()) {
    if (p.kind == PrimitiveKind::Line) {
      EXPECT_EQ(p.points[0].x, 22);
      EXPECT_EQ(p.points[1].x, 24);
    }
  }
}

}  // namespace
}  // namespace plandera
