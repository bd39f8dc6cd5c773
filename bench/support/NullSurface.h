#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/render/Surface.h"

namespace plandera::bench {

// How a NullSurface measures text: 6 x 12 pixels a character, or half the font's height wide
// and the font's height high (so fitted and scaled texts do their work as on a real surface).
enum class NullTextMetrics { Fixed, ByFontHeight };

// A surface that keeps its state but paints nothing: what a redraw costs without the pixels.
class NullSurface final : public TSurface {
 public:
  explicit NullSurface(int size = 1200, NullTextMetrics metrics = NullTextMetrics::Fixed)
      : size_(size), metrics_(metrics) {}
  bool IsTrueTypeFont() const override { return true; }
  int TextWidth(const std::string& text) const override {
    return static_cast<int>(text.size()) * (metrics_ == NullTextMetrics::Fixed ? 6 : Font().height / 2);
  }
  int TextHeight(const std::string&) const override {
    return metrics_ == NullTextMetrics::Fixed ? 12 : Font().height;
  }
  std::optional<Picture> GrabPixels(const PixelRect&) const override { return std::nullopt; }
  bool HasPixels() const override { return false; }
  int PixelsPerInchX() const override { return 96; }
  int PixelsPerInchY() const override { return 96; }
  int PageWidth() const override { return size_; }
  int PageHeight() const override { return size_; }

  long long shapes_ = 0;

 protected:
  void DoLine(PixelPoint, PixelPoint) override { ++shapes_; }
  void DoPolyline(std::span<const PixelPoint>) override { ++shapes_; }
  void DoPolygon(std::span<const PixelPoint>) override { ++shapes_; }
  void DoRectangle(const PixelRect&) override { ++shapes_; }
  void DoEllipse(const PixelRect&) override { ++shapes_; }
  void DoArc(const PixelRect&, PixelPoint, PixelPoint, double, double, bool) override { ++shapes_; }
  void DoPolyBezier(std::span<const PixelPoint>) override { ++shapes_; }
  void DoFloodFill(PixelPoint, ColorRef, TFillStyle) override {}
  void DoFillRect(const PixelRect&) override {}
  void DoTextOut(PixelPoint, const std::string&) override {}
  void DoDraw(const PixelRect&, const Picture&) override {}
  void DoCopyRect(const PixelRect&, const Picture&, TCopyMode) override {}
  void DoClipChanged() override {}

 private:
  int size_;
  NullTextMetrics metrics_;
};

}  // namespace plandera::bench
