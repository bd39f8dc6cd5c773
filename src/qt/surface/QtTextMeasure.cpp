#include "qt/surface/QtTextMeasure.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

#include "qt/surface/FontSupport.h"

namespace plandera {

QFont ToQFont(const SurfaceFont& font) {
  RequireFontSupport();
  QFont f(QString::fromStdString(font.name));
  f.setPixelSize(std::max(1, font.height));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeOut);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setKerning(false);
  return f;
}

int QtTextMeasure::Width(const SurfaceFont& font, const std::string& text) const {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(QString::fromStdString(text));
}

int QtTextMeasure::Height(const SurfaceFont& font, const std::string& /*text*/) const {
  return QFontMetrics(ToQFont(font)).height();
}

bool QtTextMeasure::IsTrueType(const SurfaceFont& font) const {
  return IsOutlineFont(ToQFont(font));
}

int QtTextMeasure::Descent(const SurfaceFont& font) const {
  return QFontMetrics(ToQFont(font)).descent();
}

bool IsOutlineFont(const QFont& font) {
  const QFontInfo info(font);
  return QFontDatabase::isSmoothlyScalable(info.family(), info.styleName());
}

}  // namespace plandera
