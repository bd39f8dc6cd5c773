// Printed pages drawn on an image standing for Letter paper at 100 dpi, device pixels counting
// from the paper's edge as a printer in full-page mode counts them.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "GoldenImage.h"
#include "PlanBytes.h"
#include "core/model/SelectedNumList.h"
#include "core/printing/PrintJob.h"
#include "qt/surface/QPainterSurface.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

using test::Append;
using test::RecordBytes;

constexpr int kDpi = 100;
constexpr int kFoot = 12 * 32;
constexpr ColorRef kBlue = 0xFF0000;

TPrinterMetrics LetterAt100() {
  TPrinterMetrics m;
  m.DpiX = m.DpiY = kDpi;
  m.PageWidth = m.PhysWidth = 850;
  m.PageHeight = m.PhysHeight = 1100;
  return m;
}

RecordBytes LineBytes(int x1, int y1, int x2, int y2, int32_t color = 0) {
  RecordBytes r(dtLine);
  r.Beg(x1, y1).End(x2, y2).Color(color);
  return r;
}

// A 10' x 8' room of lines at (3', 2') with a 2' blue square inside and a diagonal.
void BuildRoom(TRecs& plan) {
  const int x0 = 3 * kFoot;
  const int y0 = 2 * kFoot;
  const int w = 10 * kFoot;
  const int h = 8 * kFoot;
  Append(plan, LineBytes(x0, y0, x0 + w, y0));
  Append(plan, LineBytes(x0 + w, y0, x0 + w, y0 + h));
  Append(plan, LineBytes(x0 + w, y0 + h, x0, y0 + h));
  Append(plan, LineBytes(x0, y0 + h, x0, y0));
  const int s = 2 * kFoot;
  Append(plan, LineBytes(x0 + kFoot, y0 + kFoot, x0 + kFoot + s, y0 + kFoot, kBlue));
  Append(plan, LineBytes(x0 + kFoot + s, y0 + kFoot, x0 + kFoot + s, y0 + kFoot + s, kBlue));
  Append(plan, LineBytes(x0 + kFoot + s, y0 + kFoot + s, x0 + kFoot, y0 + kFoot + s, kBlue));
  Append(plan, LineBytes(x0 + kFoot, y0 + kFoot + s, x0 + kFoot, y0 + kFoot, kBlue));
  Append(plan, LineBytes(x0, y0, x0 + w, y0 + h));
}

// Grey crosses every 50 logical pixels over the page, standing for the snap grid's drawing.
void CrossGrid(TSurface& surface, const PixelRect& clip) {
  surface.SetPenColor(0x808080);
  surface.SetPenWidth(1);
  for (int y = clip.top - clip.top % 50; y < clip.bottom; y += 50) {
    for (int x = clip.left - clip.left % 50; x < clip.right; x += 50) {
      surface.MoveTo(x - 2, y);
      surface.LineTo(x + 3, y);
      surface.MoveTo(x, y - 2);
      surface.LineTo(x, y + 3);
    }
  }
}

struct PageCase {
  const char* golden;
  int scale;  // 0: fill the paper
  bool centre;
  bool grid;
  bool selection;  // only the blue square
};

QImage PrintedPage(const PageCase& c, TRecs& plan) {
  TSelectedNumList selection;
  for (int i = 4; i < 8; ++i) {
    selection.Add(i);
  }
  const auto subject = PrintSubject(plan, c.selection ? &selection : nullptr, ExtentContext{});
  EXPECT_TRUE(subject);
  TPrintJob job;
  job.Centre = c.centre;
  job.SnapGrid = c.grid;
  job.State = ComputePrintState(LetterAt100(), job.Margins, subject->Extent, DrawingUnits{}, c.scale);
  TRenderContext window;
  window.Zoom = 32;
  window.Hooks.SnapGrid = CrossGrid;
  test::ScriptedPrompter prompter;
  QImage page(850, 1100, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainterSurface surface(page);
    PrintPage(plan, surface, *subject, job, window, prompter);
  }
  EXPECT_TRUE(prompter.shown().empty());
  return page;
}

// The columns of the page's top row of black pixels, left and right.
std::pair<int, int> BlackSpan(const QImage& page, int y) {
  int left = -1;
  int right = -1;
  for (int x = 0; x < page.width(); ++x) {
    if ((page.pixel(x, y) & 0xFFFFFF) == 0) {
      left = left < 0 ? x : left;
      right = x;
    }
  }
  return {left, right};
}

TEST(GoldenPrint, PagesAtScaleFilledCentredAndWithTheGrid) {
  TRecs plan;
  BuildRoom(plan);
  std::vector<TRecordBytes> before;
  for (int i = 0; i < plan.Count(); ++i) {
    before.push_back(ToBytes(plan.At(i).Rec));
  }
  const PageCase cases[] = {
      {"print-fill.png", 0, true, false, false},
      {"print-quarter-centred.png", 48, true, false, false},
      {"print-quarter-topleft.png", 48, false, false, false},
      {"print-grid.png", 96, true, true, false},
      {"print-selection.png", 48, false, false, true},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.golden);
    const QImage page = PrintedPage(c, plan);
    EXPECT_EQ(test::CompareWithRenderGolden(page, c.golden), "");
    for (int i = 0; i < plan.Count(); ++i) {
      EXPECT_EQ(ToBytes(plan.At(i).Rec), before[static_cast<size_t>(i)]);
    }
  }
}

// A 10' wall at a quarter inch per foot measures 2.5" = 250 pixels at 100 dpi: the room's side
// walls are 250 pixels apart, from the margin or centred.
TEST(GoldenPrint, QuarterInchPerFootMeasures) {
  TRecs plan;
  BuildRoom(plan);
  const QImage topLeft = PrintedPage({"", 48, false, false, false}, plan);
  EXPECT_EQ(BlackSpan(topLeft, 50 + 150), (std::pair<int, int>{50, 300}));
  const QImage centred = PrintedPage({"", 48, true, false, false}, plan);
  // 2.5" x 2" centred in 7.5" x 10": 0.5 + 2.5" from the left, 0.5 + 4" from the top.
  EXPECT_EQ(BlackSpan(centred, 450 + 150), (std::pair<int, int>{300, 550}));
  EXPECT_EQ(BlackSpan(centred, 449), (std::pair<int, int>{-1, -1}));
  // Filled, the 10' fill the 7.5" width; 6" high centred in 10": 2" down from the margin.
  const QImage filled = PrintedPage({"", 0, true, false, false}, plan);
  EXPECT_EQ(BlackSpan(filled, 250 + 100), (std::pair<int, int>{50, 800}));
  EXPECT_EQ(BlackSpan(filled, 249), (std::pair<int, int>{-1, -1}));
}

}  // namespace
}  // namespace plandera
