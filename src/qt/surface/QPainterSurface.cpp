#include "qt/surface/QPainterSurface.h"

#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/render/ScanlineFill.h"
#include "qt/surface/DirectXor.h"
#include "qt/surface/PictureImage.h"
#include "qt/surface/QtPenBrush.h"
#include "qt/surface/QtTextMeasure.h"
#include "qt/surface/TurnedTextImages.h"

namespace plandera {
namespace {

// The screen bitmap's resolution: texts are measured at 96 pixels per inch,
// whatever the screen reports, so stored text extents agree everywhere.
constexpr int kScreenDpi = 96;
constexpr int kDotsPerMeterAt96Dpi = 3780;

// The rectangle Qt outlines so that a box shape covers the pixels left ..
// right - 1 and top .. bottom - 1, as box shapes do on the screen.
QRect OutlineRect(const PixelRect& box) {
  return QRect(box.left, box.top, box.Width() - 1, box.Height() - 1);
}

// Curves the direct pen draws are flattened into chords straying at most this far (pixels)
// from the curve, with a number of chords within these bounds.
constexpr double kFlatness = 0.5;
constexpr int kMinCurveChords = 8;
constexpr int kMaxCurveChords = 1024;

// Chords for an arc of `sweepDegrees` of a circle (or ellipse) whose larger radius is `radius`.
int ArcChords(double radius, double sweepDegrees) {
  const double step = radius > kFlatness ? 2.0 * std::acos(1.0 - kFlatness / radius) : std::numbers::pi / 4;
  const double chords = std::ceil(std::abs(sweepDegrees) * std::numbers::pi / 180.0 / step);
  return static_cast<int>(
      std::clamp(chords, static_cast<double>(kMinCurveChords), static_cast<double>(kMaxCurveChords)));
}

// std::llround of a value held within ±1e18, halves away from zero, without a library call
// while |value| is below 2^51 (where value less its whole part is exact): curves round
// every point of their chords.
long long RoundedHalfAway(double value) {
  constexpr double kExactBelow = 2251799813685248.0;  // 2^51
  if (std::abs(value) < kExactBelow) {                // false for NaN
    const long long whole = static_cast<long long>(value);
    const double part = value - static_cast<double>(whole);
    return whole + (part >= 0.5 ? 1 : 0) - (part <= -0.5 ? 1 : 0);
  }
  return std::llround(std::clamp(value, -1e18, 1e18));
}

PixelPoint RoundedPoint(double x, double y) {
  return {ClampToInt(RoundedHalfAway(x)), ClampToInt(RoundedHalfAway(y))};
}

QRect FillRectOf(const PixelRect& r) {
  return QRect(r.left, r.top, r.Width(), r.Height());
}

}  // namespace

QPainterSurface::QPainterSurface(QImage& image) : image_(&image) {
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied) {
    image = image.convertToFormat(QImage::Format_RGB32);
  }
  image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
  image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
  width_ = image.width();
  height_ = image.height();
  dpiX_ = dpiY_ = kScreenDpi;
  Begin(image);
  if (painter_.isActive()) {
    // The painter has made the bitmap its own by now: these are the bits it paints.
    direct_ =
        DirectPen(reinterpret_cast<std::uint32_t*>(image.bits()), static_cast<int>(image.bytesPerLine() / 4),
                  width_, height_, image.format() == QImage::Format_RGB32);
    rgb32_ = image.format() == QImage::Format_RGB32;
    fill_ = DirectFill(reinterpret_cast<std::uint32_t*>(image.bits()),
                       static_cast<int>(image.bytesPerLine() / 4), width_, height_);
    bits_ = reinterpret_cast<std::uint32_t*>(image.bits());
    wordsPerLine_ = static_cast<int>(image.bytesPerLine() / 4);
  }
}

QPainterSurface::QPainterSurface(QPaintDevice& device) {
  width_ = device.width();
  height_ = device.height();
  dpiX_ = std::max(1, device.logicalDpiX());
  dpiY_ = std::max(1, device.logicalDpiY());
  Begin(device);
}

QPainterSurface::~QPainterSurface() {
  if (painter_.isActive()) {
    painter_.end();
  }
}

void QPainterSurface::Begin(QPaintDevice& device) {
  if (width_ > 0 && height_ > 0) {
    painter_.begin(&device);
  }
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// --- painter state ---------------------------------------------------------

void QPainterSurface::SetComposition(QPainter::CompositionMode mode) {
  if (composition_ != mode) {
    composition_ = mode;
    painter_.setCompositionMode(mode);
  }
}

void QPainterSurface::ApplyOrigin() {
  const PixelPoint shift = ToDevice({0, 0});
  painter_.setTransform(QTransform::fromTranslate(shift.x, shift.y));
  // Brush patterns stay anchored at the bitmap origin, whatever the origins.
  painter_.setBrushOrigin(-shift.x, -shift.y);
  originDirty_ = false;
  ApplyClip();
}

void QPainterSurface::ApplyClip() {
  const std::vector<PixelPoint>& clip = ClipPolygon();
  clipEmpty_ = false;
  if (clip.empty()) {
    // Not setClipping(false): the raster engine would keep clipping switched off when the
    // next region is set, and a second clipped shape would draw unclipped.
    painter_.setClipRegion(QRegion(), Qt::NoClip);
    return;
  }
  QPolygon polygon(static_cast<int>(clip.size()));
  long long left = clip[0].x, top = clip[0].y, right = clip[0].x, bottom = clip[0].y;
  for (std::size_t i = 0; i < clip.size(); ++i) {
    polygon[static_cast<int>(i)] = QPoint(clip[i].x, clip[i].y);
    left = std::min<long long>(left, clip[i].x);
    top = std::min<long long>(top, clip[i].y);
    right = std::max<long long>(right, clip[i].x);
    bottom = std::max<long long>(bottom, clip[i].y);
  }
  // A region is built row by row: cut a polygon reaching far beyond the
  // device down to the device first (its logical rectangle, one pixel wider).
  const PixelPoint d0 = ToLogical({-1, -1});
  const PixelPoint d1 = ToLogical({width_ + 1, height_ + 1});
  if (left < d0.x || top < d0.y || right > d1.x || bottom > d1.y) {
    polygon = polygon.intersected(QPolygon(QRect(QPoint(d0.x, d0.y), QPoint(d1.x, d1.y)), true));
  }
  const QRegion region(polygon, Qt::OddEvenFill);
  // Qt takes an empty clip region for no clipping at all; here it means nothing may be drawn.
  clipEmpty_ = region.isEmpty();
  painter_.setClipRegion(region);
}

bool QPainterSurface::PrepareShape() {
  if (!painter_.isActive()) {
    return false;
  }
  if (originDirty_) {
    ApplyOrigin();
  }
  if (clipEmpty_) {
    return false;
  }
  if (penDirty_) {
    qpen_ = ToQPen(Pen());
    painter_.setPen(qpen_);
    penDirty_ = false;
  }
  ApplyBrush(image_ != nullptr ? Pen().mode : pmCopy);
  if (image_ == nullptr) {
    // Printers and PDF pages have no screen pixels to combine with: every mode draws as copy.
    SetComposition(QPainter::CompositionMode_SourceOver);
    return true;
  }
  if (Pen().mode == pmNop) {
    return false;
  }
  SetComposition(RasterComposition(Pen().mode));
  return true;
}

bool QPainterSurface::PrepareCopy() {
  if (!painter_.isActive()) {
    return false;
  }
  if (originDirty_) {
    ApplyOrigin();
  }
  if (clipEmpty_) {
    return false;
  }
  ApplyBrush(pmCopy);
  SetComposition(QPainter::CompositionMode_SourceOver);
  return true;
}

void QPainterSurface::ApplyBrush(TPenMode mode) {
  // Only hatches with open gaps depend on the mode they are drawn in.
  if (brushDirty_ || (brushMode_ != mode && HasOpenGaps(Brush(), BackgroundMode()))) {
    const BrushSource source{Brush(), TextColor(), BackgroundColor(), BackgroundMode(), mode};
    if (source != brushSource_) {
      qbrush_ = ToQBrush(Brush(), TextColor(), BackgroundColor(), BackgroundMode(), mode);
      painter_.setBrush(qbrush_);
      brushSource_ = source;
    }
    brushDirty_ = false;
    brushMode_ = mode;
  }
}

const QPoint* QPainterSurface::ToQPoints(std::span<const PixelPoint> points) {
  scratch_.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    scratch_[i] = QPoint(points[i].x, points[i].y);
  }
  return scratch_.data();
}

// --- shapes ----------------------------------------------------------------

bool QPainterSurface::DrawsDirectly() const {
  return ClipPolygon().empty() && direct_.Handles(Pen());
}

void QPainterSurface::DoLine(PixelPoint from, PixelPoint to) {
  if (from == to) {
    return;
  }
  if (DrawsDirectly() && direct_.Line(Pen(), ToDevice({0, 0}), from, to)) {
    return;
  }
  if (PrepareShape()) {
    painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
  }
}

void QPainterSurface::DoPolyline(std::span<const PixelPoint> points) {
  if (DrawsDirectly() && direct_.Outline(Pen(), ToDevice({0, 0}), points, false)) {
    return;
  }
  if (PrepareShape()) {
    painter_.drawPolyline(ToQPoints(points), static_cast<int>(points.size()));
  }
}

bool QPainterSurface::FillDirectly(std::span<const PixelPoint> points) {
  if (!rgb32_ || Pen().mode != pmCopy || !ClipPolygon().empty()) {
    return false;
  }
  const BrushSource source{Brush(), TextColor(), BackgroundColor(), BackgroundMode(), pmCopy};
  const std::optional<FillTile>& tile = TileFor(source);
  return tile && fill_.Polygon(*tile, ToDevice({0, 0}), points);
}

const std::optional<FillTile>& QPainterSurface::TileFor(const BrushSource& source) {
  if (currentTile_ < tiles_.size() && tiles_[currentTile_].source == source) {
    return tiles_[currentTile_].tile;
  }
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    if (tiles_[i].source == source) {
      currentTile_ = i;
      return tiles_[i].tile;
    }
  }
  TileOfBrush made{source, ToFillTile(source.brush, source.text, source.background, source.backgroundMode)};
  if (tiles_.size() < kKeptTiles) {
    currentTile_ = tiles_.size();
    tiles_.push_back(std::move(made));
  } else {
    currentTile_ = nextTileReplaced_;
    nextTileReplaced_ = (nextTileReplaced_ + 1) % kKeptTiles;
    tiles_[currentTile_] = std::move(made);
  }
  return tiles_[currentTile_].tile;
}

void QPainterSurface::DoPolygon(std::span<const PixelPoint> points) {
  const bool unfilled = Brush().style == bsClear && !Brush().pattern;
  if (unfilled && DrawsDirectly() && direct_.Outline(Pen(), ToDevice({0, 0}), points, true)) {
    return;
  }
  if (!unfilled && FillDirectly(points)) {
    if (Pen().style == psClear || (DrawsDirectly() && direct_.Outline(Pen(), ToDevice({0, 0}), points, true))) {
      return;
    }
    if (PrepareShape()) {
      painter_.setBrush(Qt::NoBrush);
      painter_.drawPolygon(ToQPoints(points), static_cast<int>(points.size()), Qt::OddEvenFill);
      painter_.setBrush(qbrush_);
    }
    return;
  }
  if (!PrepareShape()) {
    return;
  }
  // A filled shape drawn with a copy pen: the painter fills it without a pen and the outline
  // goes straight into the bitmap, which is what the painter's stroke would give, and faster.
  if (!unfilled && Pen().mode == pmCopy && Pen().style != psClear && DrawsDirectly()) {
    painter_.setPen(Qt::NoPen);
    painter_.drawPolygon(ToQPoints(points), static_cast<int>(points.size()), Qt::OddEvenFill);
    painter_.setPen(qpen_);
    if (direct_.Outline(Pen(), ToDevice({0, 0}), points, true)) {
      return;
    }
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolygon(ToQPoints(points), static_cast<int>(points.size()), Qt::OddEvenFill);
    painter_.setBrush(qbrush_);
    return;
  }
  painter_.drawPolygon(ToQPoints(points), static_cast<int>(points.size()), Qt::OddEvenFill);
}

void QPainterSurface::DoRectangle(const PixelRect& box) {
  if (!box.IsEmpty() && PrepareShape()) {
    painter_.drawRect(OutlineRect(box));
  }
}

bool QPainterSurface::DirectCurve(const PixelRect& box, double startDegrees, double sweepDegrees) {
  // The painter's outline of a box runs through the pixel centres of its first and last columns and rows.
  const double a = (static_cast<double>(box.right) - box.left - 1) / 2.0;
  const double b = (static_cast<double>(box.bottom) - box.top - 1) / 2.0;
  if (!DrawsDirectly() || a < 1 || b < 1 || a > DirectPen::kMaxDirectReach ||
      b > DirectPen::kMaxDirectReach) {
    return false;
  }
  const double cx = box.left + a;
  const double cy = box.top + b;
  const int chords = ArcChords(std::max(a, b), sweepDegrees);
  curve_.resize(static_cast<std::size_t>(chords) + 1);
  // The angle advances by one step per chord: cos and sin follow by a turn of (stepCos, stepSin)
  // instead of two trigonometric calls per point.
  const double start = startDegrees * std::numbers::pi / 180.0;
  const double step = sweepDegrees * std::numbers::pi / 180.0 / chords;
  const double stepCos = std::cos(step);
  const double stepSin = std::sin(step);
  double cosT = std::cos(start);
  double sinT = std::sin(start);
  for (int i = 0; i <= chords; ++i) {
    curve_[static_cast<std::size_t>(i)] = RoundedPoint(cx + a * cosT, cy - b * sinT);
    const double nextCos = cosT * stepCos - sinT * stepSin;
    sinT = sinT * stepCos + cosT * stepSin;
    cosT = nextCos;
  }
  return direct_.Outline(Pen(), ToDevice({0, 0}), curve_, false);
}

bool QPainterSurface::DirectBezier(std::span<const PixelPoint> points) {
  if (!DrawsDirectly()) {
    return false;
  }
  curve_.assign(1, points[0]);
  for (std::size_t i = 0; i + 3 < points.size(); i += 3) {
    const PixelPoint& p0 = points[i];
    const PixelPoint& p1 = points[i + 1];
    const PixelPoint& p2 = points[i + 2];
    const PixelPoint& p3 = points[i + 3];
    // The control polygon's length, by its straight sides; their sum across both axes bounds it
    // from above, and only polygons near the reach need the sides themselves.
    auto across = [](const PixelPoint& u, const PixelPoint& v) {
      return std::abs(static_cast<long long>(v.x) - u.x) + std::abs(static_cast<long long>(v.y) - u.y);
    };
    if (across(p0, p1) + across(p1, p2) + across(p2, p3) >= DirectPen::kMaxDirectReach) {
      auto span = [](const PixelPoint& u, const PixelPoint& v) {
        return std::hypot(static_cast<double>(v.x) - u.x, static_cast<double>(v.y) - u.y);
      };
      const double length = span(p0, p1) + span(p1, p2) + span(p2, p3);
      if (!(length < DirectPen::kMaxDirectReach)) {
        return false;
      }
    }
    // n equal steps of t keep the chords within (3/4)·M/n² of the curve, M the larger second
    // difference of the control points. Within the reach the differences are below 2^17, so
    // their squares are exact and M is the correctly rounded root, as hypot gives it.
    auto second = [](const PixelPoint& u, const PixelPoint& v, const PixelPoint& w) {
      const double x = static_cast<double>(u.x) - 2.0 * v.x + w.x;
      const double y = static_cast<double>(u.y) - 2.0 * v.y + w.y;
      return x * x + y * y;
    };
    const double bend = std::sqrt(std::max(second(p0, p1, p2), second(p1, p2, p3)));
    const int chords = static_cast<int>(
        std::clamp(std::ceil(std::sqrt(0.75 * bend / kFlatness)), 1.0, static_cast<double>(kMaxCurveChords)));
    for (int k = 1; k <= chords; ++k) {
      const double t = static_cast<double>(k) / chords;
      const double u = 1.0 - t;
      const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
      curve_.push_back(RoundedPoint(w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x,
                                    w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y));
    }
  }
  return direct_.Outline(Pen(), ToDevice({0, 0}), curve_, false);
}

void QPainterSurface::DoEllipse(const PixelRect& box) {
  const bool unfilled = Brush().style == bsClear && !Brush().pattern;
  if (unfilled && DirectCurve(box, 0.0, 360.0)) {
    return;
  }
  if (!box.IsEmpty() && PrepareShape()) {
    painter_.drawEllipse(OutlineRect(box));
  }
}

void QPainterSurface::DoArc(const PixelRect& box, PixelPoint /*start*/, PixelPoint /*end*/,
                            double startDegrees, double sweepDegrees, bool pie) {
  if (box.IsEmpty() || (!pie && DirectCurve(box, startDegrees, sweepDegrees)) || !PrepareShape()) {
    return;
  }
  // Qt measures the angles of an ellipse parametrically, counter-clockwise, in sixteenths of a degree.
  const int a = qRound(startDegrees * 16);
  const int span = std::clamp(qRound(sweepDegrees * 16), 1, 360 * 16);
  if (pie) {
    painter_.drawPie(OutlineRect(box), a, span);
  } else {
    painter_.drawArc(OutlineRect(box), a, span);
  }
}

void QPainterSurface::DoPolyBezier(std::span<const PixelPoint> points) {
  if (DirectBezier(points) || !PrepareShape()) {
    return;
  }
  QPainterPath path(QPointF(points[0].x, points[0].y));
  for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
    path.cubicTo(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                 points[i + 2].y);
  }
  painter_.strokePath(path, qpen_);
}

void QPainterSurface::DoFloodFill(PixelPoint seed, ColorRef color, TFillStyle style) {
  if (image_ == nullptr) {
    FillOutlineDirectly(seed);
    return;
  }
  if (!PrepareCopy() || (Brush().style == bsClear && !Brush().pattern)) {
    return;
  }
  // Search only the bitmap inside the clip: the fill stops at the bitmap edge.
  const PixelRect clip = ClipRect();
  const PixelPoint tl = ToDevice({clip.left, clip.top});
  const PixelRect bounds{
      std::max(tl.x, 0), std::max(tl.y, 0),
      ClampToInt(std::min<long long>(static_cast<long long>(tl.x) + clip.Width(), width_)),
      ClampToInt(std::min<long long>(static_cast<long long>(tl.y) + clip.Height(), height_))};
  const PixelPoint at = ToDevice(seed);
  const QRgb target = ToQRgb(color) & 0xFFFFFF;
  const QImage& pixels = *image_;
  auto fillable = [&](int x, int y) {
    const QRgb p = reinterpret_cast<const QRgb*>(pixels.constScanLine(y))[x] & 0xFFFFFF;
    return style == fsBorder ? p != target : p == target;
  };
  const std::vector<FillRun> runs = ScanlineFill(bounds, at, fillable);
  const PixelPoint shift = ToLogical({0, 0});
  for (const FillRun& run : runs) {
    painter_.fillRect(QRect(run.x0 + shift.x, run.y + shift.y, run.x1 - run.x0, 1), qbrush_);
  }
}

// Printers and PDF pages have no pixels to search: the shape the fill is meant
// for is the outline drawn last, so it is filled directly with the brush.
void QPainterSurface::FillOutlineDirectly(PixelPoint seed) {
  const std::vector<PixelPoint>& outline = LastOutline();
  if (outline.size() < 3) {
    return;
  }
  QPolygon polygon(static_cast<int>(outline.size()));
  for (std::size_t i = 0; i < outline.size(); ++i) {
    polygon[static_cast<int>(i)] = QPoint(outline[i].x, outline[i].y);
  }
  if (!polygon.containsPoint(QPoint(seed.x, seed.y), Qt::OddEvenFill)) {
    return;
  }
  if (!PrepareCopy()) {
    return;
  }
  painter_.setPen(Qt::NoPen);
  painter_.drawPolygon(polygon, Qt::OddEvenFill);
  penDirty_ = true;
}

void QPainterSurface::DoFillRect(const PixelRect& rect) {
  if (PrepareCopy()) {
    painter_.fillRect(FillRectOf(rect), qbrush_);
  }
}

// --- text ------------------------------------------------------------------

namespace {

// Whether two fonts make the same QFont: colour and escapement are applied when drawing, so
// a change of colour alone keeps the font engine and its metrics.
bool SameQFont(const SurfaceFont& a, const SurfaceFont& b) {
  return a.name == b.name && a.height == b.height && a.bold == b.bold && a.italic == b.italic &&
         a.underline == b.underline && a.strikeOut == b.strikeOut;
}

// Turned texts copied from an image: short ones in fonts of ordinary size, where the images
// stay small and many of them fit.
constexpr int kLongestCopiedText = 32;
constexpr int kTallestCopiedText = 100;

}  // namespace

bool QPainterSurface::CopiesTurnedText(const QString& text, const QFontMetrics& metrics) const {
  // Level and plumb texts keep the font engine's own glyph caches, which serve them well.
  return image_ != nullptr && Font().escapement % 900 != 0 && text.size() <= kLongestCopiedText &&
         metrics.height() <= kTallestCopiedText;
}

const QFont& QPainterSurface::CurrentQFont() const {
  if (!fontOfQFont_ || !SameQFont(*fontOfQFont_, Font())) {
    fontOfQFont_ = Font();
    qfont_ = ToQFont(Font());
    metrics_.reset();
  }
  return qfont_;
}

const QFontMetrics& QPainterSurface::Metrics() const {
  const QFont& font = CurrentQFont();
  if (!metrics_) {
    // Measured on the image itself (96 pixels per inch) or on the device.
    if (image_ != nullptr) {
      metrics_.emplace(font, image_);
    } else if (painter_.device() != nullptr) {
      metrics_.emplace(font, painter_.device());
    } else {
      metrics_.emplace(font);
    }
  }
  return *metrics_;
}

bool QPainterSurface::IsTrueTypeFont() const {
  return IsOutlineFont(CurrentQFont());
}

int QPainterSurface::TextWidth(const std::string& text) const {
  return Metrics().horizontalAdvance(QString::fromStdString(text));
}

int QPainterSurface::TextHeight(const std::string& /*text*/) const {
  return Metrics().height();
}

void QPainterSurface::DoTextOut(PixelPoint at, const std::string& text) {
  if (!PrepareCopy()) {
    return;
  }
  const QFont& font = CurrentQFont();
  if (!painterFont_ || *painterFont_ != font) {
    painter_.setFont(font);
    painterFont_ = font;
  }
  const QString s = QString::fromStdString(text);
  const QFontMetrics& m = Metrics();
  if (CopiesTurnedText(s, m)) {
    const TurnedTextImages::Look look{font, Font().escapement, ToQRgb(Font().color),
                                      BackgroundMode() == bkOpaque, ToQRgb(BackgroundColor())};
    const TurnedTextImages::Image& turned = turnedTexts_.Get(s, look, m);
    painter_.drawImage(QPoint(at.x + turned.topLeft.x(), at.y + turned.topLeft.y()), turned.pixels);
    return;
  }
  painter_.save();
  painter_.translate(at.x, at.y);
  if (Font().escapement % 3600 != 0) {
    painter_.rotate(-(Font().escapement % 3600) / 10.0);  // counter-clockwise on the screen
  }
  if (BackgroundMode() == bkOpaque) {
    painter_.fillRect(QRect(0, 0, m.horizontalAdvance(s), m.height()), ToQColor(BackgroundColor()));
  }
  painter_.setPen(ToQColor(Font().color));
  painter_.drawText(QPoint(0, m.ascent()), s);
  painter_.restore();
}

// --- images ----------------------------------------------------------------

void QPainterSurface::DoDraw(const PixelRect& rect, const Picture& picture) {
  if (PrepareCopy()) {
    painter_.drawImage(FillRectOf(rect), ToQImage(picture));
  }
}

void QPainterSurface::DoCopyRect(const PixelRect& destRect, const Picture& pixels, TCopyMode mode) {
  if (!PrepareCopy()) {
    return;
  }
  if (mode == cmSrcInvert && image_ != nullptr) {
    if (XorsDirectly(destRect, pixels)) {
      const PixelPoint shift = ToDevice({0, 0});
      XorPictureInto(bits_, wordsPerLine_, width_, height_, pixels,
                     static_cast<long long>(destRect.left) + shift.x,
                     static_cast<long long>(destRect.top) + shift.y);
      return;
    }
    SetComposition(QPainter::RasterOp_SourceXorDestination);
  }
  // Without screen pixels (printer, PDF) a source-invert copy draws as a plain copy.
  painter_.drawImage(FillRectOf(destRect), ToQImage(pixels));
}

// An unscaled xor copy onto the 32-bit RGB bitmap without a clip region goes straight into its bits.
bool QPainterSurface::XorsDirectly(const PixelRect& destRect, const Picture& pixels) const {
  return rgb32_ && bits_ != nullptr && ClipPolygon().empty() && destRect.Width() == pixels.width() && destRect.Height() == pixels.height();
}

std::optional<Picture> QPainterSurface::GrabPixels(const PixelRect& rect) const {
  if (image_ == nullptr || static_cast<long long>(rect.Width()) * rect.Height() > Picture::kMaxPixels) {
    return std::nullopt;
  }
  Picture picture(rect.Width(), rect.Height());
  const PixelPoint origin = ToDevice({rect.left, rect.top});
  const int y0 = std::max(0, -origin.y);
  const int y1 =
      ClampToInt(std::min<long long>(picture.height(), static_cast<long long>(height_) - origin.y));
  const int x0 = std::max(0, -origin.x);
  const int x1 = ClampToInt(std::min<long long>(picture.width(), static_cast<long long>(width_) - origin.x));
  for (int y = y0; y < y1; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image_->constScanLine(origin.y + y));
    for (int x = x0; x < x1; ++x) {
      picture.SetPixel(x, y, FromQRgb(line[origin.x + x]));
    }
  }
  return picture;
}

// --- clipping --------------------------------------------------------------

void QPainterSurface::DoClipChanged() {
  if (!painter_.isActive()) {
    return;
  }
  if (originDirty_) {
    ApplyOrigin();  // applies the clip as well
  } else {
    ApplyClip();
  }
}

}  // namespace plandera
