#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/render/Surface.h"

namespace plandera::bench {

// A surface that keeps its state but paints nothing: what a redraw costs without the pixels.
class NullSurface final : public TSurface {
 public:
  explicit NullSurface(int size = 1200) : size_(size) {}
  bool IsTrueTypeFont() const override { return true; }
  int TextWidth(const std::string& text) const override { return static_cast<int>(text.size()) * 6; }
  int TextHeight(const std::string&) const override { return 12; }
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
};

}  // namespace plandera::bench
