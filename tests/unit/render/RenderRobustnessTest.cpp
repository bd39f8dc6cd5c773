/*
 * Checks that rendering survives arbitrary data. The first test builds 400 records from random
 * bytes plus two extreme ones, with a selection that includes indices outside the plan. It then
 * draws and prints under views with extreme zoom, origin, factors and boldness, expecting DrawPlan
 * to return Drawn and no printed pen to exceed width 100. The second test expands 2000 random
 * macro texts and expects each to grow by no more than 64 bytes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "RenderRecords.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawPlan.h"
#include "core/render/PrintPlan.h"
#include "core/render/RecordingSurface.h"
#include "core/render/TextMacros.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

// Records read from a damaged file can hold anything; drawing them must
// neither crash nor overflow (the sanitizer build checks the arithmetic).
TEST(RenderRobustness, RandomRecordsDrawAndPrintUnderExtremeViews) {
  // A fixed seed makes every run use the same records.
  std::mt19937 random(20261213);
  TRecs plan;
  TSelectedNumList selection;
  for (int i = 0; i < 400; ++i) {
    TRecordBytes bytes;
    for (auto& b : bytes) {
      b = static_cast<uint8_t>(random());
    }
    // Mostly the types drawn here, with wild values everywhere else.
    const uint8_t kTasks[] = {dtLine, dtRectangle, dtPolygon, dtHide, dtClone};
    // Every seventh record keeps its random task byte; the others get one of the five drawn types.
    bytes[0] = i % 7 == 0 ? bytes[0] : kTasks[random() % 5];
    plan.Append(std::make_unique<TRecObj>(FromBytes(bytes)));
    // Indices from -50 to 449 include negatives and numbers past the 402 records.
    selection.Add(static_cast<int>(random() % 500) - 50);
  }
  TPlnRec extreme = test::Box(dtRectangle, INT_MAX, INT_MIN, INT_MIN, INT_MAX);
  plan.Append(std::make_unique<TRecObj>(extreme));
  // Colour -1, width INT_MIN and style 200 on a line across the full coordinate range.
  plan.Append(std::make_unique<TRecObj>(test::Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX, -1, INT_MIN, 200)));
  plan.Layers().SetVisible("x", false);

  struct View {
    int zoom;
    PixelPoint origin;
    float fx;
    int boldness;
  };
  const View views[] = {{1, {0, 0}, 1.0f, 0},
                        {0, {INT_MAX, INT_MIN}, 1e30f, 10},
                        {-5, {-7, 3}, -3.5f, INT_MAX},
                        {INT_MAX, {1, 1}, 0.0001f, INT_MIN},
                        {32, {0, 0}, 1e9f, 3}};
  for (const View& v : views) {
    TRenderContext ctx;
    ctx.Zoom = v.zoom;
    ctx.ViewOrigin = v.origin;
    ctx.PrintFactorX = v.fx;
    // The y factor is the negated x factor, so the two axes get opposite signs.
    ctx.PrintFactorY = -v.fx;
    ctx.PrintLineBoldness = v.boldness;
    ctx.Selection = &selection;
    RecordingSurface surface;
    EXPECT_EQ(DrawPlan(plan, surface, ctx), TRedrawResult::Drawn);
    EXPECT_GT(surface.primitives().size(), 1u);
    test::ScriptedPrompter prompter;
    RecordingSurface page;
    PrintPlan(plan, page, ctx, prompter);
    PrintSelection(plan, page, INT_MIN, INT_MAX, ctx, prompter);
    for (const auto& p : page.primitives()) {
      // Even with boldness INT_MAX or wild stored widths, the pen width stays at most 100.
      EXPECT_LE(p.pen.width, 100);
    }
  }
}

TEST(RenderRobustness, MacroTextsOfAnyBytesExpand) {
  std::mt19937 random(7);
  TMacroValues values;
  values.Printing = true;
  // Printing is on, and the file path holds a NUL byte and a 0xFF byte for macros that insert it.
  values.FilePath = std::string("\0/\xff", 3);
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    const int length = static_cast<int>(random() % 230);
    for (int k = 0; k < length; ++k) {
      // A third of the characters come from a fixed set of capital letters, so macro-like words
      // occur often.
      text.push_back(static_cast<char>(random() % 3 == 0 ? "LASTVEDPRINTFIME"[random() % 16] : random()));
    }
    text += i % 2 == 0 ? "lastsaved" : "PRINTTIME";
    const std::string expanded = ExpandTextMacros(text, values);
    EXPECT_LE(expanded.size(), text.size() + 64);
  }
}

}  // namespace
}  // namespace plandera
