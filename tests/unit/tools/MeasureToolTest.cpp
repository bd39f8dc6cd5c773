#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolFixture.h"
#include "core/measure/MeasureTools.h"
#include "core/units/DimRec.h"
#include "core/units/FormatLength.h"

namespace plandera {
namespace {

// A window that logs the floating message window and the endings of tools.
class MeasureHost : public test::RecordingHost {
 public:
  void ShowInstructions(const std::string& caption, const std::string& text) override {
    messages.push_back({caption, text});
  }
  void ToolCancelled() override { ++cancelled; }
  std::vector<std::pair<std::string, std::string>> messages;
  int cancelled = 0;
};

// The area (20) and linear-distance (21) tools in USA mode over the recording surface.
class MeasureToolTest : public test::ToolFixture {
 protected:
  MeasureToolTest() {
    engine->environment().Host = &measureHost;
    RegisterMeasureTools(*engine, total);
  }
  void SetZoom(int zoom) {
    view.Zoom = zoom;
    render.Zoom = zoom;
  }
  void ClickAll(const std::vector<PixelPoint>& points) {
    for (PixelPoint p : points) {
      Click(p.x, p.y);
    }
  }
  const TCalcMarks& Marks(int code) {
    static const TCalcMarks kNone;
    const auto* tool = dynamic_cast<const TMeasureTool*>(engine->Handler(code));
    EXPECT_NE(tool, nullptr) << code;
    return tool != nullptr ? tool->marks() : kNone;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const RecordedPrimitive& p : surface.primitives()) {
      if (p.kind == PrimitiveKind::Text) {
        texts.push_back(p.text);
      }
    }
    return texts;
  }

  MeasureHost measureHost;
  std::shared_ptr<TAreaTotal> total = std::make_shared<TAreaTotal>();
};

const std::vector<PixelPoint> kSquare{{10, 10}, {110, 10}, {110, 110}, {10, 110}};

TEST_F(MeasureToolTest, SquareOfHundredPixelsGivesItsAreaAtEachZoom) {
  struct Case {
    int zoom;
    const char* area;
    double value;
  };
  // 10000 square pixels x 32^2 / 32^2 / 144; four times as much at twice the zoom.
  for (const Case c : {Case{32, "69.44 sq ft", 10000.0 / 144.0}, Case{64, "277.78 sq ft", 40000.0 / 144.0}}) {
    SetZoom(c.zoom);
    total->Total = 0;
    measureHost.messages.clear();
    ASSERT_TRUE(StartAreaCalculation(*engine));
    EXPECT_EQ(engine->prompt(), kAreaPrompt);
    ClickAll(kSquare);
    EXPECT_EQ(engine->prompt(), "");  // cleared by the first mark
    EXPECT_EQ(Marks(kToolCalcArea).Count(), 4);
    Click(10, 110);  // the last corner again
    EXPECT_NEAR(total->Total, c.value, 1e-9) << c.zoom;
    EXPECT_DOUBLE_EQ(render.LastArea, total->Total);
    ASSERT_EQ(measureHost.messages.size(), 1u);
    EXPECT_EQ(measureHost.messages[0].first, "Area Calculation");
    EXPECT_EQ(measureHost.messages[0].second, std::string("\r\n") + c.area + "\r\n\r\nTotal: " + c.area);
    EXPECT_EQ(Marks(kToolCalcArea).Count(), 0);
    EXPECT_EQ(engine->tool(), kToolCalcArea);
    EXPECT_EQ(engine->prompt(), kAreaNextPrompt);
    EXPECT_EQ(plan.Count(), 0);  // measuring adds nothing to the plan
  }
  const std::vector<std::string> texts = Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "69.44 sq ft"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Total: 277.78 sq ft"), texts.end());
}

TEST_F(MeasureToolTest, ClickOnTheFirstCornerAddsAMarkAndOnlyTheLastFinishes) {
  SetZoom(32);
  StartAreaCalculation(*engine);
  ClickAll({{0, 0}, {120, 0}, {120, 120}, {0, 0}});
  EXPECT_EQ(Marks(kToolCalcArea).Count(), 4);
  EXPECT_TRUE(measureHost.messages.empty());
  Click(0, 0);
  // The repeated first corner adds nothing to the triangle's 7200 square pixels.
  EXPECT_NEAR(total->Total, 7200.0 / 144.0, 1e-9);
}

TEST_F(MeasureToolTest, MarksAndLegsComeOffTheImageAgain) {
  SetZoom(32);
  StartAreaCalculation(*engine);
  ClickAll({{10, 10}, {50, 10}});
  MoveTo(70, 40);
  EXPECT_TRUE(engine->bandShown());
  // Another tool: the two crosses (two strokes each) and the leg between them are drawn a
  // second time with the inverting pen, which takes them off the image.
  engine->SetTool(kLineTool);
  int crossStrokes = 0;
  int legStrokes = 0;
  for (const RecordedPrimitive& p : InvertingDraws()) {
    crossStrokes += p.pen.color == RGBColor(255, 0, 0) ? 1 : 0;
    legStrokes += p.pen.color == RGBColor(0, 255, 0) && p.pen.style == psSolid ? 1 : 0;
  }
  EXPECT_EQ(crossStrokes, 8);
  EXPECT_EQ(legStrokes, 2);
  EXPECT_FALSE(engine->bandShown());
  EXPECT_EQ(Marks(kToolCalcArea).Count(), 0);
  // Esc ends the tool: the default tool, the message window closed.
  StartAreaCalculation(*engine);
  ClickAll({{10, 10}, {50, 10}});
  engine->Escape({70, 40});
  EXPECT_EQ(engine->tool(), engine->defaultTool());
  EXPECT_EQ(measureHost.cancelled, 1);
  EXPECT_EQ(Marks(kToolCalcArea).Count(), 0);
}

TEST_F(MeasureToolTest, TotalDialogAddsToTheTotalOrStartsAgain) {
  SetZoom(32);
  StartAreaCalculation(*engine);
  ClickAll(kSquare);
  Click(10, 110);
  // Add to this calculation: the total grows.
  prompter.QueueChoice(0);
  ASSERT_TRUE(StartAreaCalculation(*engine));
  EXPECT_EQ(prompter.last().heading, "Current Total Area");
  EXPECT_EQ(prompter.last().text, "The current Total Area calculation is 69.44.");
  ClickAll(kSquare);
  Click(10, 110);
  EXPECT_NEAR(total->Total, 2 * 10000.0 / 144.0, 1e-9);
  EXPECT_EQ(measureHost.messages.back().second, "\r\n69.44 sq ft\r\n\r\nTotal: 138.89 sq ft");
  // Start a new calculation: from 0 again.
  prompter.QueueChoice(1);
  ASSERT_TRUE(StartAreaCalculation(*engine));
  EXPECT_EQ(total->Total, 0.0);
  ClickAll(kSquare);
  Click(10, 110);
  EXPECT_EQ(measureHost.messages.back().second, "\r\n69.44 sq ft\r\n\r\nTotal: 69.44 sq ft");
  // Cancel: the tool is not chosen and the total stays.
  engine->SetTool(kLineTool);
  prompter.QueueChoice(2);
  EXPECT_FALSE(StartAreaCalculation(*engine));
  EXPECT_EQ(engine->tool(), kLineTool);
  EXPECT_NEAR(total->Total, 10000.0 / 144.0, 1e-9);
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

TEST_F(MeasureToolTest, HundredCornersCloseWithTheFirstAndMoreAreIgnored) {
  SetZoom(32);
  StartAreaCalculation(*engine);
  // 25 corners along each side of a square of 100 pixels, clockwise from the top left.
  std::vector<PixelPoint> corners;
  for (int i = 0; i < 25; ++i)
    corners.push_back({4 * i, 0});
  for (int i = 0; i < 25; ++i)
    corners.push_back({100, 4 * i});
  for (int i = 0; i < 25; ++i)
    corners.push_back({100 - 4 * i, 100});
  for (int i = 0; i < 25; ++i)
    corners.push_back({0, 100 - 4 * i});
  ClickAll(corners);
  EXPECT_EQ(Marks(kToolCalcArea).Count(), 100);
  Click(50, 50);  // no room for a 101st mark
  EXPECT_EQ(Marks(kToolCalcArea).Count(), 100);
  EXPECT_TRUE(measureHost.messages.empty());
  Click(0, 4);  // the last corner
  EXPECT_NEAR(total->Total, 10000.0 / 144.0, 1e-9);
}

TEST_F(MeasureToolTest, RightButtonByUsage) {
  SetZoom(32);
  engine->options().TraditionalRightButton = true;
  // Two marks: cleared, the tool ends.
  StartAreaCalculation(*engine);
  ClickAll({{10, 10}, {50, 10}});
  Click(50, 50, TMouseButton::Right);
  EXPECT_EQ(engine->tool(), engine->defaultTool());
  EXPECT_EQ(total->Total, 0.0);
  // Three marks: the polygon is finished, the tool stays.
  StartAreaCalculation(*engine);
  ClickAll({{0, 0}, {120, 0}, {120, 120}});
  Click(60, 60, TMouseButton::Right);
  EXPECT_NEAR(total->Total, 7200.0 / 144.0, 1e-9);
  EXPECT_EQ(engine->tool(), kToolCalcArea);
  // Conventional usage: the marks are dropped and the image menu opens; the tool stays.
  engine->options().TraditionalRightButton = false;
  ClickAll({{0, 0}, {120, 0}, {120, 120}});
  EXPECT_EQ(Press(60, 60, TMouseButton::Right).Outcome, TPressOutcome::ImageMenu);
  Release(60, 60, TMouseButton::Right);
  EXPECT_EQ(Marks(kToolCalcArea).Count(), 0);
  EXPECT_EQ(engine->tool(), kToolCalcArea);
  EXPECT_NEAR(total->Total, 7200.0 / 144.0, 1e-9);
}

TEST_F(MeasureToolTest, LinearDistanceRoundsEachLegToAPixel) {
  SetZoom(32);
  ASSERT_TRUE(StartLinearDistances(*engine));
  EXPECT_EQ(engine->prompt(), kDistancePrompt);
  // Four diagonal steps of 1.414 pixels count 1 each: 4 pixels, not the 5.66 of the path;
  // then a leg of 30 x 40 pixels counts 50.
  ClickAll({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {34, 44}});
  EXPECT_EQ(Marks(kToolCalcDistance).Count(), 6);
  Click(34, 44);
  ASSERT_FALSE(prompter.shown().empty());
  EXPECT_EQ(prompter.last().heading, "Total length");
  EXPECT_EQ(prompter.last().text,
            "Total Length is: " + FormatLength(units, 54 * 32, kFeetAndInches, kMetres));
  EXPECT_EQ(engine->tool(), engine->defaultTool());
  EXPECT_EQ(Marks(kToolCalcDistance).Count(), 0);
  // A second click on the first point of a path does not finish it.
  StartLinearDistances(*engine);
  Click(5, 5);
  Click(5, 5);
  EXPECT_EQ(Marks(kToolCalcDistance).Count(), 2);
}

TEST_F(MeasureToolTest, NoDrawingButtonStaysDownWhileMeasuring) {
  engine->ToolButtonClick(TToolButton::RectCMD);
  ASSERT_TRUE(engine->pressedButton());
  StartAreaCalculation(*engine);
  EXPECT_FALSE(engine->pressedButton());
  engine->ToolButtonClick(TToolButton::RectCMD);
  StartLinearDistances(*engine);
  EXPECT_FALSE(engine->pressedButton());
}

TEST_F(MeasureToolTest, NoPlanNoTool) {
  engine->SetPlan(nullptr);
  EXPECT_FALSE(StartAreaCalculation(*engine));
  EXPECT_FALSE(StartLinearDistances(*engine));
}

}  // namespace
}  // namespace plandera
