#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <cstddef>
#include <string>
#include <unordered_map>

namespace plandera {

// Short texts written at an angle other than level and plumb (door labels at any whole
// degree), each rendered once into a small transparent image and afterwards copied onto
// the bitmap. The font engine keeps turned glyphs for only a few angles at a time, so labels
// at many angles would otherwise be rasterised again on every redraw. The images hold the
// very pixels the painter would write (nothing is antialiased), so copying one at a whole
// pixel offset draws what writing the text there draws.
//
// The images are kept up to a memory budget; when it is spent they are all dropped and the
// texts drawn next fill it again.
class TurnedTextImages {
 public:
  struct Look {
    QFont font;
    int escapement = 0;  // tenths of a degree, counter-clockwise
    QRgb color = 0;
    bool opaque = false;  // the text's cell filled with `background` first
    QRgb background = 0;
  };
  struct Image {
    QImage pixels;
    QPoint topLeft;  // where the image's first pixel lies relative to the text's point
  };

  static constexpr std::size_t kDefaultBudgetBytes = std::size_t{24} << 20;

  explicit TurnedTextImages(std::size_t budgetBytes = kDefaultBudgetBytes) : budgetBytes_(budgetBytes) {}

  // The text turned about the top-left of its cell; `metrics` measures the look's font.
  const Image& Get(const QString& text, const Look& look, const QFontMetrics& metrics);

  std::size_t Count() const { return images_.size(); }

 private:
  std::string KeyOf(const QString& text, const Look& look);
  static Image Render(const QString& text, const Look& look, const QFontMetrics& metrics);

  std::size_t budgetBytes_;
  std::size_t usedBytes_ = 0;
  std::unordered_map<std::string, Image> images_;
  // The key of the font used last: labels come many in one font.
  QFont lastFont_;
  std::string lastFontKey_;
};

}  // namespace plandera
