/*
 * Turns surface fonts into Qt fonts and answers width, height, descent and outline questions about
 * them. MetricsOf builds one QFontMetrics per FontKey and keeps it; Width adds the text to that
 * key and keeps each measured width until kMaxKeptWidths are held, then drops them all. The caches
 * are mutable, so the const measuring methods can fill them.
 */
#include "qt/surface/QtTextMeasure.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <string>

#include "qt/surface/FontSupport.h"

namespace plandera {

QFont ToQFont(const SurfaceFont& font) {
  RequireFontSupport();
  QFont f(QString::fromStdString(font.name));
  // A zero or negative height becomes one pixel, so every surface font yields a usable Qt font.
  f.setPixelSize(std::max(1, font.height));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeOut);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setKerning(false);
  return f;
}

namespace {

// Kept measures past this many are dropped, so a plan of countless different texts never
// makes the cache grow without end.
constexpr size_t kMaxKeptWidths = 1 << 16;

// What of a font decides its measures (ToQFont's inputs), as a key.
std::string FontKey(const SurfaceFont& font) {
  std::string key = font.name;
  // The separator keeps name and height apart: without it "Arial1" at 2 and "Arial" at 12 would
  // both give "Arial12".
  key += '\0';
  key += std::to_string(font.height);
  key += font.bold ? 'b' : '-';
  key += font.italic ? 'i' : '-';
  key += font.underline ? 'u' : '-';
  key += font.strikeOut ? 's' : '-';
  return key;
}

}  // namespace

const QFontMetrics& QtTextMeasure::MetricsOf(const SurfaceFont& font) const {
  const std::string key = FontKey(font);
  auto it = metrics_.find(key);
  if (it == metrics_.end()) {
    // References into an unordered_map survive later insertions, and metrics_ is never erased
    // here, so the returned metrics stay valid while the measure lives.
    it = metrics_.emplace(key, QFontMetrics(ToQFont(font))).first;
  }
  return it->second;
}

int QtTextMeasure::Width(const SurfaceFont& font, const std::string& text) const {
  std::string key = FontKey(font);
  key += '\0';
  key += text;
  if (const auto it = widths_.find(key); it != widths_.end()) {
    return it->second;
  }
  const int width = MetricsOf(font).horizontalAdvance(QString::fromStdString(text));
  // Full: everything kept is dropped before the new width goes in, so the cache never holds more
  // than kMaxKeptWidths.
  if (widths_.size() >= kMaxKeptWidths) {
    widths_.clear();
  }
  widths_.emplace(std::move(key), width);
  return width;
}

int QtTextMeasure::Height(const SurfaceFont& font, const std::string& /*text*/) const {
  return MetricsOf(font).height();
}

bool QtTextMeasure::IsTrueType(const SurfaceFont& font) const {
  return IsOutlineFont(ToQFont(font));
}

int QtTextMeasure::Descent(const SurfaceFont& font) const {
  return MetricsOf(font).descent();
}

bool IsOutlineFont(const QFont& font) {
  const QFontInfo info(font);
  return QFontDatabase::isSmoothlyScalable(info.family(), info.styleName());
}

}  // namespace plandera
