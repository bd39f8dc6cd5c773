#pragma once

#include <cstdio>
#include <string>

#include "core/render/Surface.h"
#include "core/render/TextMeasure.h"

namespace plandera {

// A surface that records what is drawn as an enhanced metafile (EMF) through libEMF, the GDI
// metafile writer: pens, brushes, fonts and shapes become the metafile's own records.
//
// A metafile has no pixels: raster modes draw as plain copy, flood fill fills the outline
// drawn last, and clip regions are not kept. Pattern brushes fill in their ink colour. Texts
// are written in Windows-1252 and measured with the given measure (96 pixels per inch).
class EmfSurface final : public TSurface {
 public:
  // Records into `file` (kept open by the caller) a picture of width x height pixels at 96
  // pixels per inch, whose pixel (0, 0) is the logical point `origin`.
  EmfSurface(std::FILE* file, int width, int height, PixelPoint origin, const TextMeasure& measure);
  ~EmfSurface() override;
  EmfSurface(const EmfSurface&) = delete;
  EmfSurface& operator=(const EmfSurface&) = delete;

  // Ends the metafile: its header and end record are written. False when the metafile could
  // not be made; nothing may be drawn after it.
  bool Close();
  bool ok() const { return dc_ != 0; }

  bool IsTrueTypeFont() const override { return measure_.IsTrueType(Font()); }
  int TextWidth(const std::string& text) const override { return measure_.Width(Font(), text); }
  int TextHeight(const std::string& text) const override { return measure_.Height(Font(), text); }
  std::optional<Picture> GrabPixels(const PixelRect&) const override { return std::nullopt; }
  bool HasPixels() const override { return false; }
  int PixelsPerInchX() const override { return 96; }
  int PixelsPerInchY() const override { return 96; }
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
  void DoClipChanged() override {}

 private:
  // Brings the metafile's pen, brush and origins up to date.
  void Prepare();
  void ApplyPen();
  void ApplyBrush();
  void ApplyFont();
  void ApplyOrigin();
  // Fills a polygon with the brush and no outline.
  void FillPolygon(std::span<const PixelPoint> points);
  // libEMF's handles (device context, pens, brushes, fonts) are 32-bit numbers; 0 is none.
  using GdiHandle = unsigned int;
  void Replace(GdiHandle& current, GdiHandle made);

  int width_;
  int height_;
  PixelPoint origin_;
  const TextMeasure& measure_;
  GdiHandle dc_ = 0;
  GdiHandle pen_ = 0;
  GdiHandle brush_ = 0;
  GdiHandle font_ = 0;
  SurfaceFont appliedFont_;
  bool fontMade_ = false;
};

}  // namespace plandera
