/*
 * Exercises QPainterSurface over paint devices that have no screen pixels. A QImage passed as a
 * plain QPaintDevice lets the test read back what a printer page receives. A QPdfWriter page
 * receives every primitive and is checked only by the file's header and size.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPdfWriter>

#include "SurfacePixels.h"
#include "qt/surface/QPainterSurface.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

using test::PixelAt;
using test::WhiteImage;

// Over a device (printer, PDF) there are no screen pixels: an image handed in
// as a plain device shows what a printer page receives.
TEST(DeviceSurface, RasterModesDrawAsCopyAndFloodFillFillsTheOutline) {
  QImage page = WhiteImage(100, 100);
  page.setDotsPerMeterX(23622);  // 600 pixels per inch
  page.setDotsPerMeterY(23622);
  {
    // The cast selects the device constructor, so the surface does not treat the image as a screen
    // bitmap.
    QPainterSurface s(static_cast<QPaintDevice&>(page));
    EXPECT_FALSE(s.HasPixels());
    EXPECT_EQ(s.PixelsPerInchX(), 600);
    s.SetFontSize(12);
    // 12 points at 600 pixels per inch is 12 × 600 / 72 = 100 pixels.
    EXPECT_EQ(s.Font().height, 100);
    EXPECT_FALSE(s.GrabPixels({0, 0, 10, 10}));

    s.SetPen({0x0000FF, 1, psSolid, pmNotXor});
    s.MoveTo(0, 2);
    s.LineTo(100, 2);
    s.LineTo(0, 2);  // twice in not-xor would erase on the screen
    s.SetPenMode(pmCopy);
    const PixelPoint outline[] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}, {20, 20}};
    s.Polyline(outline);
    s.SetBrushColor(0x00FF00);
    s.FloodFill(50, 50, 0x0000FF, fsBorder);
    s.FloodFill(5, 95, 0x0000FF, fsBorder);  // outside the outline: nothing
  }
  EXPECT_EQ(PixelAt(page, 50, 2), 0x0000FFu);
  EXPECT_EQ(PixelAt(page, 50, 50), 0x00FF00u);
  // (21, 79) sits just inside the outline's bottom-left corner, so the fill must reach the
  // corners.
  EXPECT_EQ(PixelAt(page, 21, 79), 0x00FF00u);
  EXPECT_EQ(PixelAt(page, 5, 95), kWhite);
}

TEST(DeviceSurface, DrawsEveryPrimitiveOnAPdfPage) {
  test::TempDir dir;
  const QString path = QString::fromStdString((dir / "page.pdf").string());
  {
    // The writer and surface are scoped so the file is read only after both go out of scope.
    QPdfWriter pdf(path);
    pdf.setResolution(300);
    QPainterSurface s(pdf);
    EXPECT_EQ(s.PixelsPerInchX(), 300);
    EXPECT_GT(s.PageWidth(), 2000);
    s.SetPen({0x800000, 3, psSolid, pmXor});
    s.MoveTo(100, 100);
    s.LineTo(1000, 1000);
    const PixelPoint poly[] = {{200, 200}, {600, 250}, {400, 700}};
    s.SetBrushStyle(bsDiagCross);
    s.Polygon(poly);
    s.Polyline(poly);
    s.FloodFill(400, 300, kBlack, fsBorder);
    s.Ellipse(100, 800, 900, 1200);
    s.Pie(100, 800, 900, 1200, 900, 1000, 500, 800);
    const PixelPoint curve[] = {{0, 0}, {300, 900}, {600, -100}, {900, 500}};
    s.PolyBezier(curve);
    s.SelectClipPolygon(poly);
    s.SetFontName("Arial");
    s.SetFontSize(12);
    s.SetFontEscapement(900);
    s.TextOut(300, 600, "Garage");
    s.RemoveClipRegion();
    s.StretchDraw({1000, 1000, 1400, 1300}, Picture(4, 3, 0x00FF00));
    QImage screen = WhiteImage(50, 50);
    QPainterSurface other(screen);
    // The copy into the other surface uses the source-invert mode and is checked only for
    // completing.
    s.CopyRect({0, 0, 50, 50}, other, {0, 0, 50, 50}, cmSrcInvert);
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF"));
  // A page holding all these primitives gives more than 1000 bytes.
  EXPECT_GT(file.size(), 1000);
}

}  // namespace
}  // namespace plandera
