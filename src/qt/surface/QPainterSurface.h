#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <optional>
#include <vector>

#include "core/render/Surface.h"
#include "qt/surface/DirectFill.h"
#include "qt/surface/DirectPen.h"
#include "qt/surface/TurnedTextImages.h"

namespace plandera {

// The surface the program draws on, painted with a QPainter.
//
// Over a QImage (the 1200 x 1200 screen bitmap, export bitmaps) every raster
// mode combines pen and screen pixels, so not-xor drawn twice restores the
// picture and mask keeps the grid dots; flood fill searches the pixels; the
// image reports 96 pixels per inch and text is measured there.
//
// Over a printer or PDF device there are no pixels to combine or search:
// raster modes draw as plain copy, xor picture copies draw as plain copies,
// and flood fill fills the outline drawn last (the shape the renderer just
// drew) directly with the brush.
//
// Nothing is antialiased. The surface keeps its painter active for its whole
// life; pen, brush, font and origins reach the painter only when they changed.
// On the bitmap, lines, polylines, unfilled polygon outlines and (flattened into
// chords) unfilled ellipses, arcs and Bezier curves are written straight into
// its bits (DirectPen) when there is no clip region, and so are the insides of
// polygons filled in copy mode with a solid, hatch or pattern brush
// (DirectFill); what those leave (other filled shapes, clear pens, raster
// modes of wide pens and of fills, printers and PDF pages) goes through the
// painter.
class QPainterSurface final : public TSurface {
 public:
  // The image is converted to 32-bit RGB if it is in another format; it must
  // outlive the surface.
  explicit QPainterSurface(QImage& image);
  // A printer, PDF writer or any other device; it must outlive the surface.
  explicit QPainterSurface(QPaintDevice& device);
  ~QPainterSurface() override;

  // The image drawn on, or nullptr over a device.
  const QImage* image() const { return image_; }

  bool IsTrueTypeFont() const override;
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;
  std::optional<Picture> GrabPixels(const PixelRect& rect) const override;
  bool HasPixels() const override { return image_ != nullptr; }
  int PixelsPerInchX() const override { return dpiX_; }
  int PixelsPerInchY() const override { return dpiY_; }
  int PageWidth() const override { return width_; }
  int PageHeight() const override { return height_; }

 protected:
  void DoLine(PixelPoint from, PixelPoint to) override;
  void DoPolyline(std::span<const PixelPoint> points) override;
  void DoPolygon(std::span<const PixelPoint> points) override;
  void DoRectangle(const PixelRect& box) override;
  void DoEllipse(const PixelRect& box) override;
  void DoArc(const PixelRect& box, PixelPoint start, PixelPoint end, double startDegrees, double sweepDegrees,
             bool pie) override;
  void DoPolyBezier(std::span<const PixelPoint> points) override;
  void DoFloodFill(PixelPoint seed, ColorRef color, TFillStyle style) override;
  void DoFillRect(const PixelRect& rect) override;
  void DoTextOut(PixelPoint at, const std::string& text) override;
  void DoDraw(const PixelRect& rect, const Picture& picture) override;
  void DoCopyRect(const PixelRect& destRect, const Picture& pixels, TCopyMode mode) override;
  void DoClipChanged() override;

 private:
  void Begin(QPaintDevice& device);
  // Brings the painter up to date for a shape drawn in the pen mode; false
  // when the mode draws nothing.
  bool PrepareShape();
  // Brings the painter up to date for fills, text and pictures (plain copy);
  // false when nothing may be drawn.
  bool PrepareCopy();
  // Brings the painter's brush up to date for drawing in a pen mode.
  void ApplyBrush(TPenMode mode);
  void ApplyOrigin();
  void ApplyClip();
  void SetComposition(QPainter::CompositionMode mode);
  const QPoint* ToQPoints(std::span<const PixelPoint> points);
  // The Qt font and its metrics for the current surface font.
  const QFont& CurrentQFont() const;
  const QFontMetrics& Metrics() const;
  void FillOutlineDirectly(PixelPoint seed);
  // Whether a text at the current font's angle is copied from a rendered image on the bitmap.
  bool CopiesTurnedText(const QString& text, const QFontMetrics& metrics) const;
  // Whether the current pen's lines and outlines go straight into the bitmap.
  bool DrawsDirectly() const;
  // An unfilled ellipse or arc of the box (parametric degrees), or a Bezier curve, flattened
  // into chords and drawn straight into the bitmap; false when it is left to the painter.
  bool DirectCurve(const PixelRect& box, double startDegrees, double sweepDegrees);
  bool DirectBezier(std::span<const PixelPoint> points);
  // The inside of a polygon filled straight into the bitmap with the brush; false when it is
  // left to the painter.
  bool FillDirectly(std::span<const PixelPoint> points);
  // Whether a source-invert copy of the picture is xored straight into the bitmap.
  bool XorsDirectly(const PixelRect& destRect, const Picture& pixels) const;

  QImage* image_ = nullptr;
  DirectPen direct_;
  DirectFill fill_;
  bool rgb32_ = false;
  std::uint32_t* bits_ = nullptr;  // the bitmap's bits the painter paints, for the xor copy
  int wordsPerLine_ = 0;
  QPainter painter_;
  int width_ = 0;
  int height_ = 0;
  int dpiX_ = 96;
  int dpiY_ = 96;
  QPen qpen_;
  QBrush qbrush_;
  TPenMode brushMode_ = pmCopy;
  // What the painter's brush was made from: an element drawing restores the same brush after
  // every element, and a brush made again from the same values is not given to the painter again.
  struct BrushSource {
    SurfaceBrush brush;
    ColorRef text = 0;
    ColorRef background = 0;
    TBackgroundMode backgroundMode = bkOpaque;
    TPenMode mode = pmCopy;
    friend bool operator==(const BrushSource&, const BrushSource&) = default;
  };
  std::optional<BrushSource> brushSource_;
  // The direct fill's tiles of the latest brushes, and the one in use: a plan's walls and
  // filled shapes alternate a few patterns, and a tile is made once for each, not per shape.
  struct TileOfBrush {
    BrushSource source;
    std::optional<FillTile> tile;
  };
  static constexpr std::size_t kKeptTiles = 16;
  const std::optional<FillTile>& TileFor(const BrushSource& source);
  std::vector<TileOfBrush> tiles_;
  std::size_t currentTile_ = 0;
  std::size_t nextTileReplaced_ = 0;
  bool clipEmpty_ = false;
  QPainter::CompositionMode composition_ = QPainter::CompositionMode_SourceOver;
  std::vector<QPoint> scratch_;
  std::vector<PixelPoint> curve_;
  mutable std::optional<SurfaceFont> fontOfQFont_;
  mutable QFont qfont_;
  mutable std::optional<QFontMetrics> metrics_;
  std::optional<QFont> painterFont_;
  TurnedTextImages turnedTexts_;
};

}  // namespace plandera
