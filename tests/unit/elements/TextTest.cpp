/*
 * Tests text elements from measuring to editing: fitting a font height to a target width, deciding
 * when texts scale with the plan, drawing a text record, building a record from a pending text
 * line, turning text into a storable form, the case buttons, the offered font faces, and altering
 * selected texts. DrawOne draws one record and keeps its last text primitive. Drawing can write
 * the measured extent and a corrected size back into the record, so later draws in the same test
 * see those stored values. The text fixtures from TextRecord are reused by the alteration tests at
 * the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/elements/TextBuilder.h"
#include "core/elements/TextDrawing.h"
#include "core/elements/TextElement.h"
#include "core/elements/WallDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/model/RecBlock.h"
#include "core/render/DrawElement.h"
#include "core/render/RecordingSurface.h"

namespace plandera {
namespace {

// The fitting loop as written: start at 4, double while below half the
// target, else add one; finish one below a height that is too wide.
int LoopFit(const std::function<int(int)>& widthAt, int w, int current) {
  // A height that already gives exactly the target width is returned without searching.
  if (widthAt(current) == w) {
    return current;
  }
  int h = 4;
  while (widthAt(h) < w) {
    // Doubling quickly gets close to the target, and single steps then find the first height at or
    // past it. For widthAt(h) = 3h and w = 100 the height goes 4, 8, 16, 32 (96 is at least 50),
    // then 33 gives 99 and 34 gives 102; since 102 > 100 the result is 33.
    if (widthAt(h) < w / 2.0) {
      h *= 2;
    } else {
      h += 1;
    }
  }
  return widthAt(h) > w ? h - 1 : h;
}

TEST(FitTextHeight, AgreesWithTheLoopWhereItEnds) {
  const double slopes[] = {0.3, 0.5, 1.0, 2.7, 7.1, 23.0};
  const int targets[] = {1, 3, 5, 17, 100, 333, 1000, 2999};
  const int currents[] = {5, 11, 13, 100, 900};
  for (double k : slopes) {
    for (int rounding = 0; rounding < 3; ++rounding) {
      auto widthAt = [k, rounding](int h) {
        const double exact = k * h;
        return static_cast<int>(rounding == 0   ? std::floor(exact)
                                : rounding == 1 ? std::ceil(exact)
                                                : std::round(exact));
      };
      for (int w : targets) {
        for (int current : currents) {
          // FitTextHeight must match the loop's answer, capped at kMaxFittedTextHeight, for widths
          // proportional to height under floor, ceil and round.
          const int want = std::min(LoopFit(widthAt, w, current), kMaxFittedTextHeight);
          EXPECT_EQ(FitTextHeight(widthAt, w, current), want)
              << "slope " << k << " rounding " << rounding << " target " << w << " from " << current;
        }
      }
    }
  }
}

TEST(FitTextHeight, EndsForTextsOfNoWidthAndStopsAtTheLimit) {
  int calls = 0;
  auto none = [&calls](int) {
    ++calls;
    return 0;
  };
  // Every measure returns 0, so the target is never reached; the current height 13 comes back
  // after at most two measures.
  EXPECT_EQ(FitTextHeight(none, 500, 13), 13);
  EXPECT_LE(calls, 2);
  calls = 0;
  auto thin = [&calls](int h) {
    ++calls;
    return h / 100 + 1;
  };
  // A width of h / 100 + 1 reaches a million only at an enormous height, so the result is the cap,
  // found within three measures.
  EXPECT_EQ(FitTextHeight(thin, 1'000'000, 13), kMaxFittedTextHeight);
  EXPECT_LE(calls, 3);
  calls = 0;
  auto proportional = [&calls](int h) {
    ++calls;
    return 3 * h;
  };
  // 3 × 1000 = 3000 exactly, so the height 1000 is returned.
  EXPECT_EQ(FitTextHeight(proportional, 3000, 11), 1000);
  EXPECT_LE(calls, 6);  // a few measures, not one per pixel of height
}

TEST(TextsScaleWithPlan, ModesAndTheInchPerPixelRule) {
  struct Case {
    int mode, zoom, upi;
    bool scales;
  } cases[] = {{tsAlways, 1, 32, true},
               {tsNever, 1000, 32, false},
               {tsAutomatic, 31, 32, false},
               {tsAutomatic, 32, 32, true},
               {tsAutomatic, 25, 25, true},
               {tsAutomatic, 24, 25, false},
               {7, 64, 32, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(TextsScaleWithPlan(c.mode, c.zoom, c.upi), c.scales) << c.mode << " " << c.zoom;
  }
}

// Places the text at (3200, 6400) with EndPt equal to BegPt and the kTextExtentFromDialog marker,
// so the first draw measures and stores its extent. The angle of 3600 draws at escapement 0.
TPlnRec TextRecord(const std::string& text, int size = 10, int deg = 3600) {
  TPlnRec rec = BlankRecord();
  rec.Task = dtText;
  rec.Kind = 0;
  rec.BegPt = {3200, 6400};
  rec.EndPt = rec.BegPt;
  rec.ln.Mode = 4;
  rec.Layer.Lname.SetBytes("Base Layer");
  rec.Text.Recfont.Name.SetText("Arial");
  rec.Text.Recfont.Size = size;
  rec.Text.Recfont.Deg = deg;
  rec.Text.Recfont.FontColor = 0x0000FF;
  rec.Text.txt.SetText(text);
  rec.Fill.Index = kTextExtentFromDialog;
  return rec;
}

struct Drawn {
  RecordedPrimitive text;
  SurfaceFont fontAfter;
  TBackgroundMode modeAfter;
};

// The surface is 1200 × 1200 at ppi pixels per inch. The record is passed by reference because
// drawing writes the size and extent back into it. The surface's font must be the same after
// drawing as before.
Drawn DrawOne(TPlnRec& rec, TRenderContext& ctx, bool highlight = false, int ppi = 96) {
  RecordingSurface surface(1200, 1200, ppi);
  const SurfaceFont before = surface.Font();
  ctx.Drawers = &PlanElementDrawers();
  DrawElement(rec, surface, highlight, false, ctx);
  Drawn drawn{{}, surface.Font(), surface.BackgroundMode()};
  for (const RecordedPrimitive& p : surface.primitives()) {
    if (p.kind == PrimitiveKind::Text) {
      drawn.text = p;
    }
  }
  EXPECT_EQ(drawn.fontAfter, before);
  return drawn;
}

TEST(TextDrawing, SizeZeroDrawsAtTheDefaultSizeAndIsStoredAsEight) {
  TRenderContext ctx;
  TPlnRec rec = TextRecord("abcd", 0);
  const Drawn drawn = DrawOne(rec, ctx);
  EXPECT_EQ(drawn.text.font.height, 11);  // 8 points at 96 pixels per inch
  // The stored size 0 is rewritten to 8 in the record itself.
  EXPECT_EQ(rec.Text.Recfont.Size, 8);
  EXPECT_EQ(drawn.text.text, "abcd");
  EXPECT_EQ(drawn.text.points.at(0), (PixelPoint{3200, 6400}));
  // The text is drawn with a transparent background, but the surface is left opaque afterwards.
  EXPECT_EQ(drawn.text.backgroundMode, bkTransparent);
  EXPECT_EQ(drawn.modeAfter, bkOpaque);
}

TEST(TextDrawing, MeasuresTheExtentOnceWithTheElementsFont) {
  TRenderContext ctx;
  ctx.Zoom = 8;
  TPlnRec rec = TextRecord("abcd", 12);
  rec.Text.Recfont.FontUnderline = 1;
  DrawOne(rec, ctx);
  // 12 points = 16 pixels; the stand-in measure gives 8 pixels a character.
  EXPECT_EQ(rec.EndPt, (TPoint32{3200 + 4 * 8 * 32, 6400 + 16 * 32}));
  EXPECT_EQ(rec.Fill.Index, kTextExtentMeasured);
  rec.EndPt = {0, 0};  // a measured extent is left alone
  DrawOne(rec, ctx);
  EXPECT_EQ(rec.EndPt, (TPoint32{0, 0}));
  ctx.Mode = DrawingMode::Metric;
  // kTextExtentAltered forces a new measure; in Metric mode the same pixels give 4 × 8 × 25 = 800
  // across and 16 × 25 = 400 down.
  rec.Fill.Index = kTextExtentAltered;
  DrawOne(rec, ctx);
  EXPECT_EQ(rec.EndPt, (TPoint32{3200 + 4 * 8 * 25, 6400 + 16 * 25}));
}

// The height clamps between 5 px (at size 2) and 1333 px (at 5000, INT_MAX and INT_MIN), and -10
// draws like 10. The escapement equals the angle's magnitude modulo 3600: -2700 gives 2700, and
// INT_MIN's magnitude 2147483648 leaves 848 after 596523 × 3600 = 2147482800.
TEST(TextDrawing, SizesClampAndAnyAngleTurnsModulo3600) {
  struct Case {
    int size, deg;
    int height, escapement;
  } cases[] = {
      {10, 3600, 13, 0},          {10, 900, 13, 900},     {10, 2700, 13, 2700}, {10, 0, 13, 0},
      {2, 7300, 5, 100},          {-10, -2700, 13, 2700}, {5000, 1, 1333, 1},   {INT_MAX, INT_MIN, 1333, 848},
      {INT_MIN, 3599, 1333, 3599}};
  for (const Case& c : cases) {
    TRenderContext ctx;
    TPlnRec rec = TextRecord("Kitchen", c.size, c.deg);
    const Drawn drawn = DrawOne(rec, ctx);
    EXPECT_EQ(drawn.text.font.height, c.height) << c.size << " " << c.deg;
    EXPECT_EQ(drawn.text.font.escapement, c.escapement) << c.size << " " << c.deg;
  }
}

TEST(TextDrawing, Colours) {
  TRenderContext ctx;
  TPlnRec rec = TextRecord("abc");
  // A plain RGB value is drawn as stored.
  EXPECT_EQ(DrawOne(rec, ctx).text.font.color, 0x0000FFu);
  EXPECT_EQ(DrawOne(rec, ctx, true).text.font.color, kHighlightColor);
  rec.Text.Recfont.FontColor = 4;  // a palette index
  // A palette index is looked up through StoredColour.
  EXPECT_EQ(DrawOne(rec, ctx).text.font.color, StoredColour(4));
  ctx.BlackAndWhite = true;
  // Black and white turns the text black, but the highlight colour still wins over it.
  EXPECT_EQ(DrawOne(rec, ctx).text.font.color, kBlack);
  EXPECT_EQ(DrawOne(rec, ctx, true).text.font.color, kHighlightColor);
  ctx.HideText = true;
  // HideText draws no text, so the kept primitive stays default-constructed and its string is
  // empty.
  EXPECT_TRUE(DrawOne(rec, ctx).text.text.empty());
}

TEST(TextDrawing, ScaledTextsFitTheirExtentOnTheScreen) {
  TRenderContext ctx;
  // Under tsAlways the height comes from the stored extent rather than the 10-point size.
  ctx.ScalingText = tsAlways;
  ctx.Zoom = 4;
  TPlnRec rec = TextRecord("abcd");
  // An extent of 800 × 100 plan units is 200 × 25 pixels at zoom 4.
  rec.EndPt = {3200 + 800, 6400 + 100};
  rec.Fill.Index = kTextExtentMeasured;
  // 200 pixels wide: 4 characters of (h + 1) div 2 reach 200 first at h = 99.
  EXPECT_EQ(DrawOne(rec, ctx).text.font.height, 99);
  ctx.ScalingText = tsAutomatic;
  ctx.Zoom = 40;  // beyond an inch per pixel: 20 pixels, h = 9
  EXPECT_EQ(DrawOne(rec, ctx).text.font.height, 9);
  ctx.DrawingFigure = true;
  ctx.Zoom = 4;  // figures at a close zoom: 7 points
  EXPECT_EQ(DrawOne(rec, ctx).text.font.height, 9);
}

TEST(TextDrawing, PrintingScalesTheHeightByTheTextSizeFactor) {
  TRenderContext ctx;
  ctx.Printing = true;
  ctx.PrintFactorX = ctx.PrintFactorY = 0.5f;
  ctx.PrintTextSizeFactor = 150;
  TPlnRec rec = TextRecord("abc", 8);
  // At 600 pixels per inch, 8 points is 8 × 600 / 72 = 66.7, about 67 px. The print factor 0.5
  // also halves the begin point to (1600, 3200).
  const Drawn drawn = DrawOne(rec, ctx, false, 600);
  EXPECT_EQ(drawn.text.font.height, 100);  // 67 x 1.5 = 100.5, halves to even
  EXPECT_EQ(drawn.text.points.at(0), (PixelPoint{1600, 3200}));
}

TEST(TextBuilder, BuildsTextElementsFromThePendingLine) {
  auto pending = std::make_shared<TNewText>();
  pending->Line.Font = FontSetting{"Times New Roman", 0x00AA00, 14, true, false, true, false};
  pending->Line.BackColor = 0xFFFFFF;
  pending->Line.Deg = 0;
  // The text is 230 'x' characters plus one more, which is more than the record holds, so the
  // stored length is kTextCapacity.
  pending->Line.Text = std::string(230, 'x') + "€";
  pending->Line.Width = 10;
  pending->Line.Height = 3;
  pending->Line.Marker = kTextExtentMeasured;
  pending->Line.UnitsPerInch = 25;
  TTextBuilder builder(pending);
  TPlnRec rec = BlankRecord();
  rec.Task = 24;
  rec.Kind = 1;
  rec.BegPt = {100, 200};
  // The record's task 24 and Kind 1 are replaced by dtText and 0, and the font fields are copied
  // from the pending line.
  builder.Build(rec, TBuildInput{});
  EXPECT_EQ(rec.Task, dtText);
  EXPECT_EQ(rec.Kind, 0);
  EXPECT_EQ(rec.Text.Recfont.Name.Text(), "Times New Roman");
  EXPECT_EQ(rec.Text.Recfont.FontColor, 0x00AA00);
  EXPECT_EQ(rec.Text.Recfont.BkColor, 0xFFFFFF);
  EXPECT_EQ(rec.Text.Recfont.Size, 14);
  EXPECT_EQ(rec.Text.Recfont.Deg, 0);
  EXPECT_EQ(rec.Text.Recfont.FontBold, 1);
  EXPECT_EQ(rec.Text.Recfont.FontUnderline, 1);
  EXPECT_EQ(rec.Text.txt.Length(), kTextCapacity);
  // Width 10 and height 3 at 25 units per inch place EndPt at BegPt plus (250, 75).
  EXPECT_EQ(rec.EndPt, (TPoint32{100 + 250, 200 + 75}));
  EXPECT_EQ(rec.Fill.Index, kTextExtentMeasured);
}

TEST(StorableText, ReplacesWhatTheRecordCannotHoldAndCuts) {
  struct Case {
    std::string in;
    std::string out;
    bool changed;
  } cases[] = {{"Kitchen", "Kitchen", false},
               {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80", false},
               {"\xE2\x86\x92 up", "? up", true},
               {std::string(221, 'a'), std::string(220, 'a'), true}};
  for (const Case& c : cases) {
    std::string bytes;
    EXPECT_EQ(StorableText(c.in, bytes), c.changed) << c.in;
    EXPECT_EQ(bytes, c.out);
  }
}

}  // namespace
}  // namespace plandera

#include "core/elements/TextCase.h"

namespace plandera {
namespace {

// Mixed case capitalises a letter that follows a space, an apostrophe or a hyphen, which gives
// O'Neil'S and Room-A. A letter after a digit stays lower, as in 12x4 and 2nd. Multi-byte letters
// change case too.
TEST(TextCase, TheCaseButtons) {
  struct Case {
    const char* in;
    const char* upper;
    const char* lower;
    const char* mixed;
  } cases[] = {
      {"o'neil's 2ND floor", "O'NEIL'S 2ND FLOOR", "o'neil's 2nd floor", "O'Neil'S 2nd Floor"},
      {"\xC3\xA9t\xC3\xA9 caf\xC3\x89", "\xC3\x89T\xC3\x89 CAF\xC3\x89", "\xC3\xA9t\xC3\xA9 caf\xC3\xA9",
       "\xC3\x89t\xC3\xA9 Caf\xC3\xA9"},
      {"12x4 room-a", "12X4 ROOM-A", "12x4 room-a", "12x4 Room-A"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpperCaseText(c.in), c.upper) << c.in;
    EXPECT_EQ(LowerCaseText(c.in), c.lower) << c.in;
    EXPECT_EQ(MixedCaseText(c.in), c.mixed) << c.in;
  }
}

}  // namespace
}  // namespace plandera

#include "core/render/FontFaces.h"

namespace plandera {
namespace {

// The three portable faces come first, followed by the installed faces sorted. Duplicates are
// dropped, and "arial" folds into "Arial" regardless of case. The over-long name is left out.
TEST(OfferedFontFaces, PortableFacesFirstNamesThatFitAndTheStoredFaceKept) {
  const std::vector<std::string> installed = {
      "DejaVu Sans", "arial", "Liberation Serif", "An Extremely Long Face Name", "DejaVu Sans", "Cantarell"};
  EXPECT_EQ(OfferedFontFaces(installed),
            (std::vector<std::string>{"Arial", "Times New Roman", "Courier New", "Cantarell", "DejaVu Sans",
                                      "Liberation Serif"}));
  // A stored face that is not installed is inserted at index 3, right after the portable faces.
  EXPECT_EQ(OfferedFontFaces(installed, "Old Plan Face").at(3), "Old Plan Face");
  EXPECT_EQ(OfferedFontFaces(installed, "cantarell").size(), 6u);  // installed: not repeated
}

}  // namespace
}  // namespace plandera

#include "core/elements/AlterText.h"
#include "core/model/Recs.h"
#include "core/render/TextMeasure.h"

namespace plandera {
namespace {

TEST(AlterText, AngleBoxAndSpin) {
  struct Case {
    const char* text;
    int angle;
  } parsed[] = {
      {"", 0}, {"abc", 0}, {"45", 45}, {"360", 360}, {"370", 10}, {"-5", 0}, {"99999999999999999999", 0}};
  for (const Case& c : parsed) {
    EXPECT_EQ(ParseTextAngle(c.text), c.angle) << c.text;
  }
  // Stepping wraps at both ends: 0 − 5 gives 360 and 360 + 5 gives 0, while 355 + 5 stays at 360.
  EXPECT_EQ(StepTextAngle(0, -5), 360);
  EXPECT_EQ(StepTextAngle(360, 5), 0);
  EXPECT_EQ(StepTextAngle(355, 5), 360);
  EXPECT_EQ(StepTextAngle(90, -5), 85);
}

class AlterTextTest : public ::testing::Test {
 protected:
  // The fixture plan holds two 10-point texts at (1000, 1000) with measured extents, and a line at
  // index 2 that alterations must leave alone.
  AlterTextTest() {
    for (const char* t : {"abcd", "wxyz"}) {
      TPlnRec rec = TextRecord(t, 10, 3600);
      rec.BegPt = {1000, 1000};
      rec.EndPt = {1028, 1013};  // 28 x 13: four characters of 10-point text, zoom 1
      rec.Fill.Index = kTextExtentMeasured;
      plan.Append(std::make_unique<TRecObj>(rec));
    }
    TPlnRec line = BlankRecord();
    line.Task = dtLine;
    line.EndPt = {5, 5};
    plan.Append(std::make_unique<TRecObj>(line));
    screen.zoom = 1;
  }
  TRecs plan;
  ApproximateTextMeasure metrics;
  ExtentContext screen;
};

TEST_F(AlterTextTest, TurningKeepsTheCentreAndOnlyOneTextTakesNewContent) {
  TTextAlteration change;
  change.Font = FontSetting{"Courier New", 0x123456, 10, true, false, false, true};
  change.AngleDegrees = 90;
  change.Text = "new";
  // Indices 0 and 2 are selected, but only index 0 is a text, so one element is altered; as the
  // only text, it also takes the new content and angle.
  ASSERT_EQ(AlterTexts(plan, {0, 2}, change, metrics, screen), 1);
  const TPlnRec& rec = plan.At(0).Rec;
  // The old box's centre (1014, 1006); half the new text's width ("new": 21 pixels, 10.5 rounds to
  // even) back along 90°, half its height (6.5) back along 0°.
  EXPECT_EQ(rec.BegPt, (TPoint32{1014 - 6, 1006 + 10}));
  EXPECT_EQ(rec.Text.Recfont.Deg, 900);
  EXPECT_EQ(rec.Text.txt.Text(), "new");
  EXPECT_EQ(rec.Text.Recfont.Name.Text(), "Courier New");
  EXPECT_EQ(rec.Text.Recfont.FontColor, 0x123456);
  EXPECT_EQ(rec.Text.Recfont.FontStrikeout, 1);
  EXPECT_EQ(rec.Fill.Index, kTextExtentAltered);
  EXPECT_TRUE(plan.Modified);
  EXPECT_EQ(plan.At(2).Rec.EndPt, (TPoint32{5, 5}));
}

TEST_F(AlterTextTest, SeveralTextsTakeTheFontButKeepTheirContentAndPlace) {
  TTextAlteration change;
  change.Font = FontSetting{"Arial", 0, 14};
  change.Text = "ignored";
  // With two texts selected, both take the font, while the content "ignored", the place and the
  // angle are not applied.
  ASSERT_EQ(AlterTexts(plan, {0, 1}, change, metrics, screen), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(plan.At(i).Rec.Text.Recfont.Size, 14);
    EXPECT_EQ(plan.At(i).Rec.BegPt, (TPoint32{1000, 1000}));
    EXPECT_EQ(plan.At(i).Rec.Text.Recfont.Deg, 3600);
  }
  EXPECT_EQ(plan.At(0).Rec.Text.txt.Text(), "abcd");
  EXPECT_EQ(plan.At(1).Rec.Text.txt.Text(), "wxyz");
}

}  // namespace
}  // namespace plandera
