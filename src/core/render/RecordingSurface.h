#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/render/Surface.h"
#include "core/render/TextMeasure.h"

namespace plandera {

// What a recorded primitive is.
enum class PrimitiveKind {
  Line,
  Polyline,
  Polygon,
  Rectangle,
  Ellipse,
  Arc,
  Pie,
  Bezier,
  FloodFill,
  FillRect,
  Text,
  Picture,
  CopyRect,
  ClipPolygon,
  RemoveClip,
};

// One drawing call as the recording surface received it, with the surface
// state in force at that moment. Coordinates are logical; the origins say
// where they land on the device.
struct RecordedPrimitive {
  PrimitiveKind kind = PrimitiveKind::Line;
  // Line: from, to. Polyline, Polygon, Bezier, ClipPolygon: the points.
  // Arc, Pie: the start and end radial points. FloodFill, Text: the point.
  std::vector<PixelPoint> points;
  // Box shapes and arcs: the normalized box; FillRect, Picture, CopyRect: the target.
  PixelRect rect;
  double startDegrees = 0;  // Arc, Pie: parametric angles, counter-clockwise
  double sweepDegrees = 0;
  std::string text;                          // Text
  ColorRef fillColor = 0;                    // FloodFill: the border or surface colour
  TFillStyle fillStyle = fsBorder;           // FloodFill
  std::vector<PixelPoint> outline;           // FloodFill: the shape it fills (last outline drawn)
  TCopyMode copyMode = cmSrcCopy;            // CopyRect
  std::optional<plandera::Picture> picture;  // Picture, CopyRect

  SurfacePen pen;
  SurfaceBrush brush;
  SurfaceFont font;
  ColorRef textColor = kBlack;
  ColorRef backgroundColor = kWhite;
  TBackgroundMode backgroundMode = bkOpaque;
  PixelPoint viewportOrigin;
  PixelPoint windowOrigin;
};

// A surface that draws nothing and keeps every primitive it is given, in order.
// Tests assert on the list; DXF export turns it into entities. Flood fill has
// no pixels to search here, so it is kept with the outline drawn last, which
// is the shape the fill covers.
class RecordingSurface final : public TSurface {
 public:
  // A page of the given device size and resolution (the screen bitmap by default).
  explicit RecordingSurface(int width = 1200, int height = 1200, int pixelsPerInch = 96);

  const std::vector<RecordedPrimitive>& primitives() const { return primitives_; }
  void Clear() { primitives_.clear(); }

  // Texts are measured with `measure` (not owned; nullptr: the approximate measure).
  void SetTextMeasure(const TextMeasure* measure) { measure_ = measure; }

  bool IsTrueTypeFont() const override;
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;
  std::optional<Picture> GrabPixels(const PixelRect& rect) const override;
  bool HasPixels() const override { return false; }
  int PixelsPerInchX() const override { return pixelsPerInch_; }
  int PixelsPerInchY() const override { return pixelsPerInch_; }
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
  RecordedPrimitive& Add(PrimitiveKind kind);
  const TextMeasure& Measure() const;

  int width_;
  int height_;
  int pixelsPerInch_;
  const TextMeasure* measure_ = nullptr;
  ApproximateTextMeasure approximate_;
  std::vector<RecordedPrimitive> primitives_;
};

}  // namespace plandera
