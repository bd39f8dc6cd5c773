/*
 * Implements a surface that draws nothing and instead appends one RecordedPrimitive per drawing
 * call. Add stores the pen, brush, font, colours and origins in force at that moment, and each Do
 * method then fills in its shape data. Text metrics come from an injected measure, or from the
 * surface's own approximate measure when none is set. The surface has no pixels: it cannot grab an
 * area, and a flood fill is recorded together with the last outline drawn.
 */
#include "core/render/RecordingSurface.h"

#include <algorithm>

namespace plandera {

// Negative sizes count as 0, and the resolution is at least 1 pixel per inch.
RecordingSurface::RecordingSurface(int width, int height, int pixelsPerInch)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixelsPerInch_(std::max(pixelsPerInch, 1)) {}

// The fallback is the member approximate_, so the returned reference lives as long as the surface.
const TextMeasure& RecordingSurface::Measure() const {
  return measure_ != nullptr ? *measure_ : static_cast<const TextMeasure&>(approximate_);
}

bool RecordingSurface::IsTrueTypeFont() const {
  return Measure().IsTrueType(Font());
}

int RecordingSurface::TextWidth(const std::string& text) const {
  return Measure().Width(Font(), text);
}

int RecordingSurface::TextHeight(const std::string& text) const {
  return Measure().Height(Font(), text);
}

// With no pixels to read, the answer is always std::nullopt, which matches HasPixels returning
// false.
std::optional<Picture> RecordingSurface::GrabPixels(const PixelRect& /*rect*/) const {
  return std::nullopt;
}

// The returned reference points into the vector, so it is valid only until the next primitive is
// added; each caller fills it in at once.
RecordedPrimitive& RecordingSurface::Add(PrimitiveKind kind) {
  RecordedPrimitive& p = primitives_.emplace_back();
  p.kind = kind;
  p.pen = Pen();
  p.brush = Brush();
  p.font = Font();
  p.textColor = TextColor();
  p.backgroundColor = BackgroundColor();
  p.backgroundMode = BackgroundMode();
  p.viewportOrigin = ViewportOrigin();
  p.windowOrigin = WindowOrigin();
  return p;
}

void RecordingSurface::DoLine(PixelPoint from, PixelPoint to) {
  Add(PrimitiveKind::Line).points = {from, to};
}

void RecordingSurface::DoPolyline(std::span<const PixelPoint> points) {
  Add(PrimitiveKind::Polyline).points.assign(points.begin(), points.end());
}

void RecordingSurface::DoPolygon(std::span<const PixelPoint> points) {
  Add(PrimitiveKind::Polygon).points.assign(points.begin(), points.end());
}

void RecordingSurface::DoRectangle(const PixelRect& box) {
  Add(PrimitiveKind::Rectangle).rect = box;
}

void RecordingSurface::DoEllipse(const PixelRect& box) {
  Add(PrimitiveKind::Ellipse).rect = box;
}

void RecordingSurface::DoArc(const PixelRect& box, PixelPoint start, PixelPoint end, double startDegrees,
                             double sweepDegrees, bool pie) {
  RecordedPrimitive& p = Add(pie ? PrimitiveKind::Pie : PrimitiveKind::Arc);
  p.rect = box;
  p.points = {start, end};
  p.startDegrees = startDegrees;
  p.sweepDegrees = sweepDegrees;
}

void RecordingSurface::DoPolyBezier(std::span<const PixelPoint> points) {
  Add(PrimitiveKind::Bezier).points.assign(points.begin(), points.end());
}

void RecordingSurface::DoFloodFill(PixelPoint seed, ColorRef color, TFillStyle style) {
  RecordedPrimitive& p = Add(PrimitiveKind::FloodFill);
  p.points = {seed};
  p.fillColor = color;
  p.fillStyle = style;
  // The outline is what a DXF export or a test uses to find the area the fill covers.
  p.outline = LastOutline();
}

void RecordingSurface::DoFillRect(const PixelRect& rect) {
  Add(PrimitiveKind::FillRect).rect = rect;
}

void RecordingSurface::DoTextOut(PixelPoint at, const std::string& text) {
  RecordedPrimitive& p = Add(PrimitiveKind::Text);
  p.points = {at};
  p.text = text;
}

void RecordingSurface::DoDraw(const PixelRect& rect, const Picture& picture) {
  RecordedPrimitive& p = Add(PrimitiveKind::Picture);
  p.rect = rect;
  p.picture = picture;
}

void RecordingSurface::DoCopyRect(const PixelRect& destRect, const Picture& pixels, TCopyMode mode) {
  RecordedPrimitive& p = Add(PrimitiveKind::CopyRect);
  p.rect = destRect;
  p.picture = pixels;
  p.copyMode = mode;
}

void RecordingSurface::DoClipChanged() {
  // An empty clip polygon is recorded as RemoveClip; any other polygon is recorded with its
  // points.
  if (ClipPolygon().empty()) {
    Add(PrimitiveKind::RemoveClip);
  } else {
    Add(PrimitiveKind::ClipPolygon).points = ClipPolygon();
  }
}

}  // namespace plandera
