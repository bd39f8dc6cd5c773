/*
 * Renders turned text once into a transparent image and keeps it under a key of font, angle,
 * colours and text. Get builds the key with KeyOf, renders on a miss, and charges the image's
 * bytes plus the key's length to the budget. When the next image would overspend it, all images
 * are dropped first, so a reference from Get holds only until a later Get clears the map.
 */
#include "qt/surface/TurnedTextImages.h"

#include <QPainter>
#include <QRect>
#include <QTransform>
#include <cstring>

namespace plandera {
namespace {

// Glyphs may reach a little beyond their cell (overhangs, accents): the image leaves room.
constexpr int kMarginPixels = 2;

QTransform TurnOf(int escapement) {
  QTransform turn;
  // Within one turn: 900 gives rotate(-90), a quarter turn counter-clockwise on a y-down screen; a
  // negative escapement keeps its sign, so -900 gives rotate(90).
  turn.rotate(-(escapement % 3600) / 10.0);  // counter-clockwise on the screen
  return turn;
}

}  // namespace

std::string TurnedTextImages::KeyOf(const QString& text, const Look& look) {
  if (lastFontKey_.empty() || lastFont_ != look.font) {
    lastFont_ = look.font;
    lastFontKey_ = look.font.key().toStdString();
  }
  std::string key = lastFontKey_;
  // The background counts only when opaque, so transparent texts differing only in background
  // share one image.
  const int numbers[] = {look.escapement % 3600, static_cast<int>(look.color), look.opaque ? 1 : 0,
                         look.opaque ? static_cast<int>(look.background) : 0};
  key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
  // The text's UTF-16 code units, two bytes each, close the key.
  key.append(reinterpret_cast<const char*>(text.utf16()), static_cast<std::size_t>(text.size()) * 2);
  return key;
}

TurnedTextImages::Image TurnedTextImages::Render(const QString& text, const Look& look,
                                                 const QFontMetrics& metrics) {
  const QRect cell(0, 0, metrics.horizontalAdvance(text), metrics.height());
  // boundingRect is measured from the baseline; moving it down by the ascent puts it in the cell's
  // coordinates, whose top is 0.
  const QRect ink = metrics.boundingRect(text).translated(0, metrics.ascent());
  const QTransform turn = TurnOf(look.escapement);
  // The turned cell and ink, widened to whole pixels plus the margin; its top-left is where the
  // image sits relative to the text's point.
  const QRect reach = turn.mapRect(QRectF(cell.united(ink)))
                          .toAlignedRect()
                          .adjusted(-kMarginPixels, -kMarginPixels, kMarginPixels, kMarginPixels);
  Image image{QImage(reach.size(), QImage::Format_ARGB32_Premultiplied), reach.topLeft()};
  image.pixels.fill(Qt::transparent);
  QPainter painter(&image.pixels);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  // The same whole-pixel translation and turn the painter would apply on the bitmap.
  painter.translate(-reach.left(), -reach.top());
  painter.setTransform(turn, true);
  if (look.opaque) {
    painter.fillRect(cell, QColor::fromRgb(look.background));
  }
  painter.setFont(look.font);
  painter.setPen(QColor::fromRgb(look.color));
  painter.drawText(QPoint(0, metrics.ascent()), text);
  return image;
}

const TurnedTextImages::Image& TurnedTextImages::Get(const QString& text, const Look& look,
                                                     const QFontMetrics& metrics) {
  std::string key = KeyOf(text, look);
  if (const auto found = images_.find(key); found != images_.end()) {
    return found->second;
  }
  Image image = Render(text, look, metrics);
  const std::size_t bytes = static_cast<std::size_t>(image.pixels.sizeInBytes()) + key.size();
  // An image larger than the whole budget is still kept, alone.
  if (usedBytes_ + bytes > budgetBytes_) {
    images_.clear();
    usedBytes_ = 0;
  }
  usedBytes_ += bytes;
  return images_.emplace(std::move(key), std::move(image)).first->second;
}

}  // namespace plandera
