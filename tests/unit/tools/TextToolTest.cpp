/*
 * Tests the text entry tools: the quick-text editing state on its own, then the block Text tool
 * and the quick-text tool driven through the tool engine of the shared fixture. The block tool
 * stores one record per non-empty line, stepping each line by the font height in a direction set
 * by its degree value, and draws a ghost of the turned lines on a surface it asks its factory for.
 * The quick tool opens a pending line one font height above the click, edits it key by key, and
 * stores it on Enter or a click before continuing on the line below. Plan coordinates are pixel
 * coordinates plus the view origin, times the fixture zoom of 4.
 */
#include <memory>

#include "ToolFixture.h"
#include "core/elements/TextBuilder.h"
#include "core/elements/TextElement.h"
#include "core/model/ElementTypes.h"
#include "core/tools/QuickTextTool.h"
#include "core/tools/TextTool.h"

namespace plandera::test {
namespace {

// Each case starts the state at a text and caret, applies its keys in turn and checks text and
// caret after every key. Backspace or Left at caret 0 changes nothing, and so do Delete and Right
// at the end.
TEST(QuickTextState, Keys) {
  struct Step {
    const char* key;  // a character, or "BS", "DEL", "L", "R"
    const char* text;
    int caret;
  };
  struct Case {
    const char* start;
    int caret;
    std::vector<Step> steps;
  } cases[] = {
      {"", 0, {{"a", "a", 1}, {"b", "ab", 2}, {"L", "ab", 1}, {"c", "acb", 2}}},
      {"abcd", 2, {{"BS", "acd", 1}, {"DEL", "ad", 1}, {"L", "ad", 0}, {"L", "ad", 0}, {"BS", "ad", 0}}},
      {"abcd", 4, {{"DEL", "abcd", 4}, {"R", "abcd", 4}, {"BS", "abc", 3}}},
      {"ab",
       1,
       {{"\xE2\x86\x92", "a?b", 2},
        {"\xC3\xA9",
         "a?\xE9"
         "b",
         3}}},
      {"abc", 99, {{"x", "abcx", 4}}},  // a caret past the end counts as the end
  };
  // In the fourth case each typed key moves the caret by one whatever its byte length, as the
  // expected carets 2 and 3 show.
  for (const Case& c : cases) {
    TQtObj qt;
    qt.Text = c.start;
    qt.Caret = c.caret;
    for (const Step& s : c.steps) {
      // The key is copied into a std::string so the key names compare with ==; any other key is
      // typed as text.
      const std::string key = s.key;
      if (key == "BS") {
        qt.Backspace();
      } else if (key == "DEL") {
        qt.Delete();
      } else if (key == "L") {
        qt.Left();
      } else if (key == "R") {
        qt.Right();
      } else {
        qt.Type(key);
      }
      EXPECT_EQ(qt.Text, s.text) << c.start << " after " << key;
      EXPECT_EQ(qt.Caret, s.caret) << c.start << " after " << key;
    }
  }
}

// At 219 characters one more fits, making 220. The next Type reports TooLong with Changed false
// and leaves the text as it was, still ending in the b.
TEST(QuickTextState, HoldsAt220CharactersAndSaysSo) {
  TQtObj qt;
  qt.Text = std::string(219, 'a');
  qt.Caret = 219;
  EXPECT_FALSE(qt.Type("b").TooLong);
  const TQtObj::Edit edit = qt.Type("c");
  EXPECT_TRUE(edit.TooLong);
  EXPECT_FALSE(edit.Changed);
  EXPECT_EQ(qt.Text.size(), 220u);
  EXPECT_EQ(qt.Text.back(), 'b');
  EXPECT_EQ(qt.CaretCharacter(), "d");  // past the end the caret is as wide as "d"
}

class TextToolTest : public ToolFixture {
 protected:
  // Both tools and both builders share one TNewText, so what either tool stages is what the
  // builders store. The text tool's factory makes the recording surface its ghost is drawn on, and
  // the quick tool's font hook always answers the same font.
  TextToolTest() {
    newText = std::make_shared<TNewText>();
    builders.Register(kToolText, std::make_shared<TTextBuilder>(newText));
    builders.Register(kToolFastText, std::make_shared<TTextBuilder>(newText));
    textTool = std::make_shared<TTextTool>(
        newText, [](int w, int h) { return std::make_unique<RecordingSurface>(w, h); });
    quick = std::make_shared<TQuickTextTool>(newText, [] { return FontSetting{"Arial", 0x800000, 10}; });
    engine->RegisterTool(kToolText, textTool);
    engine->RegisterTool(kToolFastText, quick);
  }
  // Gives the stored record of the i-th plan element.
  const TPlnRec& Rec(int i) { return plan.At(i).Rec; }

  std::shared_ptr<TNewText> newText;
  std::shared_ptr<TTextTool> textTool;
  std::shared_ptr<TQuickTextTool> quick;
};

// The dialog answer picks the Text tool on the button click, and one press places the whole block
// before the engine returns to the default tool. With degree 2700 each line steps 13 pixels
// leftwards, so the third line starts at 400 - 2 * 13 = 374.
TEST_F(TextToolTest, ThreeTopToBottomLinesGoLeftwardsALineHeightApart) {
  textTool->SetBlock(TTextBlock{{"one", "", "three"}, FontSetting{"Arial", 0x0000FF, 10}, 2700});
  host.dialogAnswer = kToolText;
  engine->ToolButtonClick(TToolButton::TextCMD);
  ASSERT_EQ(engine->tool(), kToolText);
  MoveTo(400, 300);
  Press(400, 300);
  // 10 points = 13 pixels high; the empty line keeps its place but stores nothing.
  ASSERT_EQ(plan.Count(), 2);
  EXPECT_EQ(Rec(0).BegPt, P(400 * kZoom, 300 * kZoom));
  EXPECT_EQ(Rec(1).BegPt, P((400 - 2 * 13) * kZoom, 300 * kZoom));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Rec(i).Task, dtText);
    EXPECT_EQ(Rec(i).Text.Recfont.Deg, 2700);
    EXPECT_EQ(Rec(i).Text.Recfont.BkColor, 0x0000FF);
    EXPECT_EQ(Rec(i).Fill.Index, kTextExtentFromDialog);
  }
  EXPECT_EQ(Rec(1).Text.txt.Text(), "three");
  // The end point is the start plus the measured extent, 5 characters of 7 pixels across and 13
  // pixels down, each multiplied by 32.
  EXPECT_EQ(Rec(1).EndPt, P((400 - 26) * kZoom + 5 * 7 * 32, 300 * kZoom + 13 * 32));
  EXPECT_EQ(engine->tool(), engine->defaultTool());
}

// LinePositions returns one point per line, starting at the given point and stepping by the given
// height: downwards for 3600, rightwards for 900 and leftwards for 2700.
TEST_F(TextToolTest, LinePositionsByDirection) {
  const PixelPoint c{100, 100};
  EXPECT_EQ(TTextTool::LinePositions(c, 3600, 10, 3),
            (std::vector<PixelPoint>{{100, 100}, {100, 110}, {100, 120}}));
  EXPECT_EQ(TTextTool::LinePositions(c, 900, 10, 2), (std::vector<PixelPoint>{{100, 100}, {110, 100}}));
  EXPECT_EQ(TTextTool::LinePositions(c, 2700, 10, 2), (std::vector<PixelPoint>{{100, 100}, {90, 100}}));
}

// For each direction a fresh tool with a capturing factory is registered, and selecting it builds
// the ghost. Its width and height swap when the lines are turned, and each written line carries
// the degree modulo 3600 as its escapement. For 900 the rect ends at the pointer's y, so its top
// is 100 - 49 = 51; for 2700 it ends at the pointer's x, so its left is 200 - 26 = 174.
TEST_F(TextToolTest, TheGhostHoldsTheLinesTurnedAndSitsByItsCornerAtThePointer) {
  struct Case {
    int deg;
    int width, height;               // "Bedroom": 7 characters of 7 pixels; two lines of 13
    std::vector<PixelPoint> lineAt;  // where each line is written in the ghost
    PixelRect at;                    // where the ghost goes for the pointer at (200, 100)
  } cases[] = {{3600, 49, 26, {{0, 0}, {0, 13}}, {200, 100, 249, 126}},
               {900, 26, 49, {{0, 49}, {13, 49}}, {200, 51, 226, 100}},
               {2700, 26, 49, {{26, 0}, {13, 0}}, {174, 100, 200, 149}}};
  for (const Case& c : cases) {
    std::shared_ptr<RecordingSurface> ghost;
    auto tool = std::make_shared<TTextTool>(newText, [&ghost](int w, int h) {
      ghost = std::make_shared<RecordingSurface>(w, h);
      return ghost;
    });
    engine->RegisterTool(kToolText, tool);
    tool->SetBlock(TTextBlock{{"Hall", "Bedroom"}, FontSetting{"Arial", 0, 10}, c.deg});
    engine->SetTool(kToolText);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->PageWidth(), c.width) << c.deg;
    EXPECT_EQ(ghost->PageHeight(), c.height) << c.deg;
    std::vector<PixelPoint> written;
    for (const RecordedPrimitive& p : ghost->primitives()) {
      if (p.kind == PrimitiveKind::Text) {
        written.push_back(p.points.at(0));
        EXPECT_EQ(p.font.escapement, c.deg % 3600);
      }
    }
    EXPECT_EQ(written, c.lineAt) << c.deg;
    EXPECT_EQ(TTextTool::GhostRect({200, 100}, c.deg, c.width, c.height), c.at) << c.deg;
  }
}

// The button starts the quick tool and the first click opens a pending line. Four keys and a
// backspace leave "Not", which Enter stores with the measured extent of 3 characters of 7 pixels.
TEST_F(TextToolTest, QuickTextIsSavedByEnterAndContinuesBelow) {
  engine->ToolButtonClick(TToolButton::FastTextCMD);
  ASSERT_EQ(engine->tool(), kToolFastText);
  Click(100, 200);
  EXPECT_TRUE(quick->pending());
  EXPECT_EQ(engine->prompt(), kQuickTextPrompt);
  EXPECT_EQ(engine->cursor(), TToolCursor::Text);
  // 10 points: 13 pixels; the text's top lies one font height above the click.
  EXPECT_EQ(quick->state().X, 100 * kZoom);
  EXPECT_EQ(quick->state().Y, (200 - 13) * kZoom);
  for (const char* c : {"N", "o", "t", "x"}) {
    quick->Character(*engine, c);
  }
  quick->Key(*engine, TQuickKey::Backspace);
  quick->Key(*engine, TQuickKey::Enter);
  ASSERT_EQ(plan.Count(), 1);
  const TPlnRec& rec = Rec(0);
  EXPECT_EQ(rec.Task, dtText);
  EXPECT_EQ(rec.Kind, 0);
  EXPECT_EQ(rec.Text.txt.Text(), "Not");
  EXPECT_EQ(rec.Text.Recfont.Deg, 0);
  EXPECT_EQ(rec.Text.Recfont.FontColor, 0x800000);
  EXPECT_EQ(rec.Fill.Index, kTextExtentMeasured);
  EXPECT_EQ(rec.BegPt, P(100 * kZoom, (200 - 13) * kZoom));
  EXPECT_EQ(rec.EndPt, P(100 * kZoom + 3 * 7 * 32, (200 - 13) * kZoom + 13 * 32));
  // The next line starts the height of "H" plus the font height further down; a click saves too.
  EXPECT_EQ(quick->state().Y, (200 - 13 + 26) * kZoom);
  EXPECT_TRUE(quick->state().Text.empty());
  quick->Character(*engine, "b");
  Click(500, 500);
  ASSERT_EQ(plan.Count(), 2);
  EXPECT_EQ(Rec(1).BegPt, P(100 * kZoom, (200 - 13 + 26) * kZoom));
  // Enter on an empty line stores nothing; Esc drops the line in progress and ends the tool.
  quick->Key(*engine, TQuickKey::Enter);
  quick->Character(*engine, "z");
  engine->Escape({0, 0});
  EXPECT_EQ(plan.Count(), 2);
  EXPECT_FALSE(quick->pending());
  EXPECT_NE(engine->tool(), kToolFastText);
}

// With the origin at (50, 60) the click's plan point is (10 + 50, 100 + 60 - 13) times the zoom.
// After one key the engine's surface holds the typed text and a filled caret rectangle 3 pixels
// high in the highlight colour.
TEST_F(TextToolTest, QuickTextAddsTheViewOriginAndPaintsItsCaret) {
  view.Origin = {50, 60};
  engine->SetTool(kToolFastText);
  Click(10, 100);
  EXPECT_EQ(quick->state().X, (10 + 50) * kZoom);
  EXPECT_EQ(quick->state().Y, (100 + 60 - 13) * kZoom);
  surface.Clear();
  quick->Character(*engine, "W");
  bool text = false;
  bool caret = false;
  for (const RecordedPrimitive& p : surface.primitives()) {
    text = text || (p.kind == PrimitiveKind::Text && p.text == "W");
    caret = caret ||
            (p.kind == PrimitiveKind::FillRect && p.brush.color == kHighlightColor && p.rect.Height() == 3);
  }
  EXPECT_TRUE(text);
  EXPECT_TRUE(caret);
}

// Of 230 keys only 220 characters are kept, and the prompter shows the too-long notice once, not
// once for each of the 10 refused keys.
TEST_F(TextToolTest, Quick220CharactersGiveOneNotice) {
  engine->SetTool(kToolFastText);
  Click(10, 100);
  for (int i = 0; i < 230; ++i) {
    quick->Character(*engine, "a");
  }
  EXPECT_EQ(quick->state().Text.size(), 220u);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Text too long");
}

}  // namespace
}  // namespace plandera::test
