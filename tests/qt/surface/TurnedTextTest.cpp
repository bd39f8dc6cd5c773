#include <gtest/gtest.h>

#include <QPainter>
#include <string>

#include "SurfacePixels.h"
#include "qt/surface/PictureImage.h"
#include "qt/surface/QPainterSurface.h"
#include "qt/surface/QtTextMeasure.h"
#include "qt/surface/TurnedTextImages.h"

namespace plandera {
namespace {

using test::WhiteImage;

struct Writing {
  const char* text;
  int escapement;
  ColorRef color;
  bool opaque;
  ColorRef background;
  int size;
};

std::string Describe(const Writing& w) {
  return std::string(w.text) + " at " + std::to_string(w.escapement) + " colour " + std::to_string(w.color) +
         (w.opaque ? " opaque" : " transparent") + " size " + std::to_string(w.size);
}

// What the painter itself writes for a text turned about (x, y) on a white bitmap.
QImage PainterWriting(const SurfaceFont& font, const Writing& w, int x, int y, QSize size) {
  QImage image = WhiteImage(size.width(), size.height());
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  const QFont qfont = ToQFont(font);
  const QFontMetrics metrics(qfont, &image);
  const QString text = QString::fromUtf8(w.text);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.translate(x, y);
  painter.rotate(-(w.escapement % 3600) / 10.0);
  if (w.opaque) {
    painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(text), metrics.height()), ToQColor(w.background));
  }
  painter.setFont(qfont);
  painter.setPen(ToQColor(w.color));
  painter.drawText(QPoint(0, metrics.ascent()), text);
  return image;
}

// Turned texts copied from their rendered images give the very pixels the painter writes,
// the first time and from the kept image, wherever they are written. The cases follow one
// another on one surface: those differing only in colour or background would show the
// earlier one's pixels if the kept images mixed them up.
TEST(SurfaceTurnedText, CopiedTextsMatchThePaintersWriting) {
  const Writing cases[] = {
      {"3' 0\"", 450, kBlack, true, kWhite, 8},         {"3' 0\"", 450, 0x0000FF, true, kWhite, 8},
      {"3' 0\"", 450, 0x0000FF, false, kWhite, 8},      {"3' 0\"", 450, 0x0000FF, true, 0x00FFFF, 8},
      {"2' 11\"", 10, kBlack, true, kWhite, 8},         {"2' 11\"", 3590, kBlack, true, kWhite, 8},
      {"080mm", 1370, 0x008000, true, kWhite, 10},      {"900mm", 2000, kBlack, true, kWhite, 14},
      {"91.44cm", 3150, kBlack, false, kWhite, 24},     {"Wg|ÅÉ_", 2230, kBlack, true, 0xFF00FF, 20},
      {"35.75\"", -300, kBlack, true, kWhite, 8},        {"1.25'", 4050, 0xFF0000, true, kWhite, 8},
  };
  const QSize size(240, 240);
  QImage image = WhiteImage(size.width(), size.height());
  QPainterSurface s(image);
  s.SetFontName("Arial");
  for (const Writing& w : cases) {
    s.SetFontSize(w.size);
    s.SetFontColor(w.color);
    s.SetFontEscapement(w.escapement);
    s.SetBackgroundMode(w.opaque ? bkOpaque : bkTransparent);
    s.SetBackgroundColor(w.background);
    for (const QPoint at : {QPoint(120, 120), QPoint(97, 131), QPoint(120, 120)}) {
      s.SetBrushColor(kWhite);
      s.SetBrushStyle(bsSolid);
      s.FillRect({0, 0, size.width(), size.height()});
      s.TextOut(at.x(), at.y(), w.text);
      const QImage expected = PainterWriting(s.Font(), w, at.x(), at.y(), size);
      EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32))
          << Describe(w) << " at " << at.x() << "," << at.y();
    }
  }
}

// The kept images stay within their memory budget, however many texts pass, and texts
// written after the budget was spent still come out whole.
TEST(SurfaceTurnedText, KeptImagesStayWithinTheirBudget) {
  QImage probe = WhiteImage(10, 10);
  SurfaceFont font;
  font.height = 13;
  const QFont qfont = ToQFont(font);
  const QFontMetrics metrics(qfont, &probe);
  const TurnedTextImages::Look look{qfont, 450, qRgb(0, 0, 0), true, qRgb(255, 255, 255)};
  TurnedTextImages unbounded;
  const auto first = unbounded.Get("1' 0\"", look, metrics).pixels.sizeInBytes();
  TurnedTextImages images(static_cast<std::size_t>(first) * 4);
  for (int i = 0; i < 40; ++i) {
    const QString text = QString::number(i % 10 + 1) + "' 0\"";
    const TurnedTextImages::Image& kept = images.Get(text, look, metrics);
    EXPECT_LE(images.Count(), 4u) << i;
    EXPECT_EQ(kept.pixels, unbounded.Get(text, look, metrics).pixels) << i;
  }
}

}  // namespace
}  // namespace plandera
