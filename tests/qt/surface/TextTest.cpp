#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <string>
#include <vector>

#include "SurfacePixels.h"
#include "qt/surface/QPainterSurface.h"
#include "qt/surface/QtTextMeasure.h"

namespace plandera {
namespace {

using test::InkBox;
using test::WhiteImage;

// Plans name Windows faces; fontconfig gives their metric-compatible faces, the
// stored name stays, and sizes are taken at 96 pixels per inch.
TEST(SurfaceText, FacesResolveAndSizesAreTakenAt96PixelsPerInch) {
  QImage image = WhiteImage(100, 100);
  image.setDotsPerMeterX(11811);  // 300 pixels per inch: ignored
  image.setDotsPerMeterY(11811);
  QPainterSurface s(image);
  EXPECT_EQ(s.PixelsPerInchY(), 96);
  struct Case {
    const char* face;
    const char* resolved;
  };
  const Case cases[] = {{"Arial", "Liberation Sans"},
                        {"Times New Roman", "Liberation Serif"},
                        {"Courier New", "Liberation Mono"}};
  for (const Case& c : cases) {
    s.SetFontName(c.face);
    s.SetFontSize(10);
    EXPECT_EQ(s.Font().name, c.face);
    EXPECT_EQ(s.Font().height, 13);
    EXPECT_EQ(QFontInfo(ToQFont(s.Font())).family(), c.resolved);
    EXPECT_TRUE(s.IsTrueTypeFont()) << c.face;
    const int width = s.TextWidth("Living room 12'6\"");
    s.SetFontName(c.resolved);
    EXPECT_EQ(s.TextWidth("Living room 12'6\""), width) << c.face;
  }
  // Longer texts are wider, larger fonts taller; the measure for the recording surface agrees.
  s.SetFontName("Arial");
  s.SetFontSize(10);
  const int small = s.TextHeight("Hg");
  EXPECT_GT(s.TextWidth("Kitchen area"), s.TextWidth("Kitchen"));
  QtTextMeasure measure;
  EXPECT_EQ(measure.Width(s.Font(), "Kitchen"), s.TextWidth("Kitchen"));
  EXPECT_EQ(measure.Height(s.Font(), "Kitchen"), small);
  s.SetFontSize(20);
  EXPECT_GT(s.TextHeight("Hg"), small);
}

// Text is written with the top-left of its cell at the point, in the font
// colour, whatever the pen mode; an opaque background fills the cell.
// One measure keeps what it measured: asked again, in any order, for fonts that differ in one
// property each, it answers what the font's own metrics answer.
TEST(SurfaceText, KeptMeasuresAnswerAsTheFontsOwnMetrics) {
  const SurfaceFont plain{"Arial", 16};
  SurfaceFont bold = plain;
  bold.bold = true;
  SurfaceFont italic = plain;
  italic.italic = true;
  SurfaceFont larger = plain;
  larger.height = 40;
  SurfaceFont serif = plain;
  serif.name = "Times New Roman";
  SurfaceFont turnedRed = plain;  // colour and turn change no measure
  turnedRed.color = 0x0000FF;
  turnedRed.escapement = 900;
  const std::vector<SurfaceFont> fonts{plain, bold, italic, larger, serif, turnedRed};
  const std::vector<std::string> texts{"10'-6 1/2\"", "Kitchen", "W", "", "Wohnzimmer 4,20 m"};
  const QtTextMeasure measure;
  for (int round = 0; round < 2; ++round) {
    for (const SurfaceFont& font : fonts) {
      const QFontMetrics own(ToQFont(font));
      for (const std::string& text : texts) {
        EXPECT_EQ(measure.Width(font, text), own.horizontalAdvance(QString::fromStdString(text)))
            << font.name << " " << font.height << " " << text;
      }
      EXPECT_EQ(measure.Height(font, ""), own.height());
      EXPECT_EQ(measure.Descent(font), own.descent());
    }
  }
  EXPECT_LT(measure.Width(plain, "Kitchen"), measure.Width(larger, "Kitchen"));
}

TEST(SurfaceText, TextOutFillsItsCellFromTheTopLeft) {
  QImage image = WhiteImage(200, 60);
  QPainterSurface s(image);
  s.SetFontName("Arial");
  s.SetFontSize(12);
  s.SetFontColor(0x0000FF);
  s.SetPenMode(pmNotXor);
  s.SetBackgroundMode(bkTransparent);
  s.TextOut(20, 10, "HHH");
  const QRect ink = InkBox(image);
  EXPECT_GE(ink.left(), 20);
  EXPECT_LE(ink.left(), 22);
  EXPECT_GE(ink.top(), 10);
  EXPECT_LT(ink.bottom(), 10 + s.TextHeight("HHH"));
  EXPECT_LE(ink.right(), 20 + s.TextWidth("HHH"));
  EXPECT_EQ(test::CountColor(image, ink, 0x0000FF) + test::CountColor(image, ink, kWhite),
            ink.width() * ink.height());
  EXPECT_GT(test::CountColor(image, ink, 0x0000FF), 0);

  s.SetBackgroundMode(bkOpaque);
  s.SetBackgroundColor(0x00FFFF);
  s.TextOut(100, 10, "HHH");
  const QRect cell(100, 10, s.TextWidth("HHH"), s.TextHeight("HHH"));
  EXPECT_EQ(test::CountColor(image, cell, kWhite), 0);
  EXPECT_EQ(test::CountColor(image, cell, 0x00FFFF) + test::CountColor(image, cell, 0x0000FF),
            cell.width() * cell.height());
}

// Escapement turns the text counter-clockwise about its top-left point.
TEST(SurfaceText, EscapementRotatesAboutTheTopLeft) {
  struct Case {
    int escapement;
    bool tall;
    // Where the ink lies relative to the point (100, 100).
    bool rightOfPoint, abovePoint;
  };
  const Case cases[] = {
      {0, false, true, false},     // left to right, below the point
      {900, true, true, true},     // bottom to top: up from the point, cell to its right
      {2700, true, false, false},  // top to bottom: down from the point, cell to its left
      {1800, false, false, true},  // upside down
      {3600, false, true, false},  // a full turn is no turn
  };
  for (const Case& c : cases) {
    QImage image = WhiteImage(200, 200);
    {
      QPainterSurface s(image);
      s.SetBackgroundMode(bkTransparent);
      s.SetFontName("Arial");
      s.SetFontSize(14);
      s.SetFontEscapement(c.escapement);
      s.TextOut(100, 100, "HHHHHH");
    }
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isNull()) << c.escapement;
    EXPECT_EQ(ink.height() > ink.width(), c.tall) << c.escapement;
    if (c.rightOfPoint) {
      EXPECT_GE(ink.left(), 99) << c.escapement;
    } else {
      EXPECT_LE(ink.right(), 101) << c.escapement;
    }
    if (c.abovePoint) {
      EXPECT_LE(ink.bottom(), 101) << c.escapement;
    } else {
      EXPECT_GE(ink.top(), 99) << c.escapement;
    }
  }
}

}  // namespace
}  // namespace plandera
