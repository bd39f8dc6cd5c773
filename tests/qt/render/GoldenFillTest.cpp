// Reference pictures of the filled polygons (every fill code) and of the scaled patterns
// (every style, both directions, automatic framing, a concave polygon, one magnified).
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "GoldenImage.h"
#include "PlanBytes.h"
#include "core/elements/ScaledPattern.h"
#include "core/elements/WallDrawing.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawPlan.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

using test::Append;
using test::RecordBytes;

// The fill pictures live beside the render pictures, in tests/golden/fills.
std::string FillsGolden(const std::string& name) {
  return "../fills/" + name;
}

QImage Render(TRecs& plan, int zoom, int width, int height, bool blackAndWhite,
              const TSelectedNumList* selection = nullptr) {
  TRenderContext ctx;
  ctx.Zoom = zoom;
  ctx.BlackAndWhite = blackAndWhite;
  ctx.Drawers = &PlanElementDrawers();
  ctx.Selection = selection;
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainterSurface surface(image);
  DrawPlan(plan, surface, ctx);
  return image;
}

// ---- Filled polygons: codes −1 … 131 as a grid of squares ----

constexpr int kCodeZoom = 4;
constexpr int kCodeCell = 22;  // pixels
constexpr int kCodeColumns = 12;
constexpr int kFirstCode = -1;
constexpr int kLastCode = 131;

RecordBytes FilledSquare(int column, int row, int32_t code, int32_t fillColour) {
  RecordBytes r(dtFillPoly);
  const int side = (kCodeCell - 4) * kCodeZoom;
  r.Corners((column * kCodeCell + 2) * kCodeZoom, (row * kCodeCell + 2) * kCodeZoom, side, side)
      .Fill(fillColour, code)
      .Color(0x800000);
  return r;
}

void BuildCodeGrid(TRecs& plan) {
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    const int cell = code - kFirstCode;
    // Code 0 is the custom colour; the palette codes ignore the stored colour.
    Append(plan, FilledSquare(cell % kCodeColumns, cell / kCodeColumns, code, 0x00A0FF));
  }
}

constexpr int kCodeRows = (kLastCode - kFirstCode) / kCodeColumns + 1;

TEST(GoldenFills, EveryFillCodeInColourAndInBlackAndWhite) {
  TRecs plan;
  BuildCodeGrid(plan);
  for (const bool blackAndWhite : {false, true}) {
    const QImage image =
        Render(plan, kCodeZoom, kCodeColumns * kCodeCell, kCodeRows * kCodeCell, blackAndWhite);
    const std::string name = blackAndWhite ? "fill-codes-bw.png" : "fill-codes.png";
    EXPECT_EQ(test::CompareWithRenderGolden(image, FillsGolden(name)), "") << name;
  }
}

// The outline variants on a brick bitmap and a hatch: hidden (ln.bkcolor 244), white (the Ctrl
// click), ordinary; then the same three highlighted.
TEST(GoldenFills, HiddenAndWhiteOutlinesPlainAndHighlighted) {
  TRecs plan;
  TSelectedNumList selection;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      RecordBytes square = FilledSquare(column, row, row == 0 ? 97 : 18, 0);
      square.Width(3);
      if (column == 0) {
        square.BkColor(244);  // "Hide Fill Outline"
      } else if (column == 1) {
        square.Color(0xFFFFFF);
      }
      Append(plan, square);
    }
  }
  const QImage plain = Render(plan, kCodeZoom, 3 * kCodeCell, 2 * kCodeCell, false);
  EXPECT_EQ(test::CompareWithRenderGolden(plain, FillsGolden("fill-outlines.png")), "");
  for (int i = 0; i < plan.Count(); ++i) {
    selection.Add(i);
  }
  const QImage highlighted = Render(plan, kCodeZoom, 3 * kCodeCell, 2 * kCodeCell, false, &selection);
  EXPECT_EQ(test::CompareWithRenderGolden(highlighted, FillsGolden("fill-outlines-highlight.png")), "");
}

// ---- Scaled patterns ----

// At 16 plan units per pixel an inch is two pixels: 6" siding every 12 pixels.
constexpr int kPatternZoom = 16;
constexpr int kInch = 32;  // plan units

RecordBytes PatternRectangle(int x, int y, int widthInches, int heightInches, int32_t code,
                             int32_t direction) {
  RecordBytes r(dtFraming);
  r.Corners(x * kPatternZoom, y * kPatternZoom, widthInches * kInch, heightInches * kInch)
      .Pt(4, 16, 2)  // framing at 16" with 2" studs
      .Fill(0xCCFFFF, code)
      .Color(0x000080)
      .BkColor(direction);
  return r;
}

// An L-shaped (concave) pattern polygon; vertices relative to BegPt, framing after the 32 points.
RecordBytes PatternPolygon(int x, int y, int32_t code, int32_t direction) {
  RecordBytes r(dtScaledFillPoly);
  const int u = 12 * kInch;  // a foot
  const int corners[6][2] = {{0, 0}, {4 * u, 0}, {4 * u, 2 * u}, {2 * u, 2 * u}, {2 * u, 4 * u}, {0, 4 * u}};
  r.Beg(x * kPatternZoom, y * kPatternZoom).End(x * kPatternZoom + 4 * u, y * kPatternZoom + 4 * u);
  for (int i = 0; i < 6; ++i) {
    r.Pt(i, corners[i][0], corners[i][1]);
  }
  r.Pt(kMaxPatternPolygonPoints, 16, 2).NumPts(6).Fill(0xE0E0E0, code).Color(0x004000).BkColor(direction);
  return r;
}

// Styles 0–9 in five columns, horizontal in the first two rows, vertical in the next two;
// framing with direction 0 (automatic) on a tall and a wide rectangle; an L-shaped polygon
// of framing and one of blocks.
void BuildPatternPlan(TRecs& plan) {
  constexpr int kCellX = 84;  // pixels: 3' = 72 px wide plus a gap
  constexpr int kCellY = 60;  // 2' = 48 px high plus a gap
  for (int code = spFraming; code <= spShingles; ++code) {
    for (const int32_t direction : {kPatternHorizontal, kPatternVertical}) {
      const int row = (code / 5) + (direction == kPatternVertical ? 2 : 0);
      Append(plan, PatternRectangle(6 + (code % 5) * kCellX, 6 + row * kCellY, 36, 24, code, direction));
    }
  }
  Append(plan, PatternRectangle(6, 6 + 4 * kCellY, 24, 48, spFraming, 0));
  Append(plan, PatternRectangle(6 + kCellX, 6 + 4 * kCellY, 48, 24, spFraming, 0));
  Append(plan, PatternPolygon(6 + 3 * kCellX - 20, 6 + 4 * kCellY, spFraming, kPatternHorizontal));
  Append(plan, PatternPolygon(6 + 4 * kCellX + 20, 6 + 4 * kCellY, spBlocks, kPatternVertical));
}

TEST(GoldenFills, PatternsEveryStyleBothDirectionsAutomaticFramingAndConcavePolygons) {
  TRecs plan;
  BuildPatternPlan(plan);
  const QImage image = Render(plan, kPatternZoom, 5 * 84 + 120, 6 * 60 + 60, false);
  EXPECT_EQ(test::CompareWithRenderGolden(image, FillsGolden("patterns.png")), "");
}

// Nothing of a concave pattern polygon's pattern shows in its notch, for every style.
TEST(GoldenFills, AConcavePatternPolygonKeepsItsPatternInside) {
  for (int code = spFraming; code <= spShingles; ++code) {
    for (const int32_t direction : {kPatternHorizontal, kPatternVertical}) {
      // Drawn after another pattern polygon, whose clip must not linger either.
      TRecs plan;
      Append(plan, PatternPolygon(10, 10, spFraming, kPatternHorizontal));
      Append(plan, PatternPolygon(130, 10, code, direction));  // 96 x 96 pixels, notch at the lower right
      const QImage image = Render(plan, kPatternZoom, 240, 120, false);
      for (const int left : {10, 130}) {
        const QImage notch = image.copy(left + 49, 10 + 49, 46, 46);
        EXPECT_EQ(test::CountColour(notch, 0xFFFFFF), 46 * 46)
            << "style " << code << " direction " << direction << " polygon at " << left;
      }
    }
  }
}

// Magnified four times (4 plan units per pixel against 16): tile and shingles at four times the pixels.
TEST(GoldenFills, PatternsMagnified) {
  TRecs plan;
  constexpr int kZoom = 4;
  for (const int32_t code : {spTile6, spShingles}) {
    RecordBytes r(dtFraming);
    const int x = code == spTile6 ? 8 : 216;
    r.Corners(x * kZoom, 8 * kZoom, 24 * kInch, 18 * kInch)  // 192 x 144 pixels
        .Pt(4, 16, 2)
        .Fill(0xCCFFFF, code)
        .Color(0x000080)
        .BkColor(kPatternHorizontal);
    Append(plan, r);
  }
  const QImage image = Render(plan, kZoom, 416, 160, false);
  EXPECT_EQ(test::CompareWithRenderGolden(image, FillsGolden("patterns-magnified.png")), "");
}

}  // namespace
}  // namespace plandera
