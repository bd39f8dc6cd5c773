/*
 * Implements the non-virtual part of TSurface. Setters normalise their input and raise a dirty
 * flag only when the stored value really changes. The public drawing calls filter out degenerate
 * input and normalise boxes and modes before handing the work to the Do* hooks of an
 * implementation, which read the stored state. Clipping, the window and viewport origins and the
 * two pen/brush save slots are kept here as well.
 */
#include "core/render/Surface.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/render/ArcGeometry.h"

namespace plandera {
namespace {

// a x b / c rounded half away from zero, as the platform scales font sizes.
int MulDiv(int a, int b, int c) {
  // A zero divisor yields 0 instead of dividing.
  if (c == 0) {
    return 0;
  }
  const long long n = static_cast<long long>(a) * b;
  // Rounds the quotient of the magnitudes half up: a = 10, b = 72, c = 96 gives n = 720 and (1440
  // + 96) / 192 = 8, so 7.5 becomes 8.
  const long long q = (2 * std::llabs(n) + std::llabs(c)) / (2 * std::llabs(static_cast<long long>(c)));
  // The sign is put back afterwards, so halves round away from zero on both sides.
  return static_cast<int>((n < 0) != (c < 0) ? -q : q);
}

}  // namespace

// --- pen -------------------------------------------------------------------

void TSurface::SetPen(const SurfacePen& pen) {
  // Each part goes through its own setter, so each is normalised and only real changes mark the
  // pen dirty.
  SetPenColor(pen.color);
  SetPenWidth(pen.width);
  SetPenStyle(pen.style);
  SetPenMode(pen.mode);
}

void TSurface::SetPenColor(ColorRef color) {
  if (pen_.color != color) {
    pen_.color = color;
    penDirty_ = true;
  }
}

void TSurface::SetPenWidth(int width) {
  // Only negative widths are replaced; a width of 0 is kept.
  width = width < 0 ? 1 : width;
  if (pen_.width != width) {
    pen_.width = width;
    penDirty_ = true;
  }
}

void TSurface::SetPenStyle(TPenStyle style) {
  style = PenStyleFromByte(style);
  if (pen_.style != style) {
    pen_.style = style;
    penDirty_ = true;
  }
}

void TSurface::SetPenMode(TPenMode mode) {
  mode = PenModeFromByte(mode);
  if (pen_.mode != mode) {
    pen_.mode = mode;
    penDirty_ = true;
  }
}

// --- brush -----------------------------------------------------------------

void TSurface::SetBrush(const SurfaceBrush& brush) {
  SetBrushColor(brush.color);
  SetBrushStyle(brush.style);
  // A brush without a pattern clears any pattern already set.
  if (brush.pattern) {
    SetBrushPattern(*brush.pattern);
  } else {
    ClearBrushPattern();
  }
}

void TSurface::SetBrushColor(ColorRef color) {
  if (brush_.color != color) {
    brush_.color = color;
    brushDirty_ = true;
  }
}

void TSurface::SetBrushStyle(TBrushStyle style) {
  // Out-of-range style values fall back to bsSolid.
  if (style >= kBrushStyleCount) {
    style = bsSolid;
  }
  if (brush_.style != style) {
    brush_.style = style;
    brushDirty_ = true;
  }
}

void TSurface::SetBrushPattern(const BrushPattern& pattern) {
  if (brush_.pattern != pattern) {
    brush_.pattern = pattern;
    brushDirty_ = true;
  }
}

void TSurface::ClearBrushPattern() {
  if (brush_.pattern) {
    brush_.pattern.reset();
    brushDirty_ = true;
  }
}

// --- colours ---------------------------------------------------------------

void TSurface::SetTextColor(ColorRef color) {
  if (textColor_ != color) {
    textColor_ = color;
    brushDirty_ = true;  // pattern ink
  }
}

void TSurface::SetBackgroundColor(ColorRef color) {
  if (backgroundColor_ != color) {
    backgroundColor_ = color;
    brushDirty_ = true;  // hatch gaps and pattern paper
    fontDirty_ = true;   // opaque text cells
  }
}

void TSurface::SetBackgroundMode(TBackgroundMode mode) {
  if (backgroundMode_ != mode) {
    // Any value other than bkTransparent is stored as bkOpaque.
    backgroundMode_ = mode == bkTransparent ? bkTransparent : bkOpaque;
    brushDirty_ = true;
    fontDirty_ = true;
  }
}

// --- font ------------------------------------------------------------------

void TSurface::SetFont(const SurfaceFont& font) {
  if (font_ != font) {
    font_ = font;
    // Resetting the height and then calling SetFontHeight makes the incoming height get the same
    // abs and clamp as a direct call. For example, -20 becomes 20 and 40000 becomes 32767.
    font_.height = 1;
    SetFontHeight(font.height);
    fontDirty_ = true;
  }
}

void TSurface::SetFontName(const std::string& name) {
  if (font_.name != name) {
    font_.name = name;
    fontDirty_ = true;
  }
}

void TSurface::SetFontSize(int points) {
  // llabs on a widened value takes the magnitude even of INT_MIN, and a resolution below 1 counts
  // as 1.
  const long long p = std::llabs(static_cast<long long>(points));
  const long long dpi = std::max(1, PixelsPerInchY());
  // (2 p dpi + 72) / 144 is p x dpi / 72 rounded half up: 10 pt at 96 dpi gives 1992 / 144 = 13.
  // The cap is applied before narrowing to int.
  SetFontHeight(static_cast<int>(std::min<long long>((2 * p * dpi + 72) / 144, kMaxFontHeight)));
}

int TSurface::FontSize() const {
  // The inverse of SetFontSize: height 13 at 96 dpi gives 13 x 72 / 96 = 9.75, rounded to 10.
  return MulDiv(font_.height, 72, std::max(1, PixelsPerInchY()));
}

void TSurface::SetFontHeight(int pixels) {
  // std::abs(INT_MIN) is undefined, so that value is mapped straight to the maximum.
  pixels = pixels == std::numeric_limits<int>::min() ? kMaxFontHeight : std::abs(pixels);
  pixels = std::clamp(pixels, 1, kMaxFontHeight);
  if (font_.height != pixels) {
    font_.height = pixels;
    fontDirty_ = true;
  }
}

void TSurface::SetFontStyle(bool bold, bool italic, bool underline, bool strikeOut) {
  if (font_.bold != bold || font_.italic != italic || font_.underline != underline ||
      font_.strikeOut != strikeOut) {
    font_.bold = bold;
    font_.italic = italic;
    font_.underline = underline;
    font_.strikeOut = strikeOut;
    fontDirty_ = true;
  }
}

void TSurface::SetFontColor(ColorRef color) {
  if (font_.color != color) {
    font_.color = color;
    fontDirty_ = true;
  }
}

void TSurface::SetFontEscapement(int tenthsOfDegree) {
  if (font_.escapement != tenthsOfDegree) {
    font_.escapement = tenthsOfDegree;
    fontDirty_ = true;
  }
}

// --- shapes ----------------------------------------------------------------

void TSurface::MoveTo(int x, int y) {
  penPos_ = {x, y};
}

void TSurface::LineTo(int x, int y) {
  const PixelPoint from = penPos_;
  // The pen position moves to the target whatever the implementation draws.
  penPos_ = {x, y};
  DoLine(from, penPos_);
}

void TSurface::Polyline(std::span<const PixelPoint> points) {
  if (points.size() < 2) {
    return;
  }
  // Only Polyline and Polygon record the outline; a rejected point list leaves the previous
  // outline in place.
  lastOutline_.assign(points.begin(), points.end());
  DoPolyline(points);
}

void TSurface::Polygon(std::span<const PixelPoint> points) {
  if (points.size() < 2) {
    return;
  }
  lastOutline_.assign(points.begin(), points.end());
  DoPolygon(points);
}

void TSurface::Rectangle(int x1, int y1, int x2, int y2) {
  DoRectangle(NormalizedBox(x1, y1, x2, y2));
}

void TSurface::Ellipse(int x1, int y1, int x2, int y2) {
  DoEllipse(NormalizedBox(x1, y1, x2, y2));
}

void TSurface::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const PixelRect box = NormalizedBox(x1, y1, x2, y2);
  // The angles are derived once here, so every implementation draws the same sweep from the radial
  // points.
  const ArcSweep sweep = RadialArcSweep(box, {x3, y3}, {x4, y4});
  DoArc(box, {x3, y3}, {x4, y4}, sweep.startDegrees, sweep.sweepDegrees, false);
}

void TSurface::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const PixelRect box = NormalizedBox(x1, y1, x2, y2);
  const ArcSweep sweep = RadialArcSweep(box, {x3, y3}, {x4, y4});
  DoArc(box, {x3, y3}, {x4, y4}, sweep.startDegrees, sweep.sweepDegrees, true);
}

void TSurface::PolyBezier(std::span<const PixelPoint> points) {
  // Accepts 4, 7, 10, … points; 5 or 6 points draw nothing.
  if (points.size() < 4 || (points.size() - 1) % 3 != 0) {
    return;
  }
  DoPolyBezier(points);
}

void TSurface::FloodFill(int x, int y, ColorRef color, TFillStyle style) {
  // Only the low 24 bits of the colour are passed on, and any style other than fsSurface is
  // treated as fsBorder.
  DoFloodFill({x, y}, color & 0xFFFFFF, style == fsSurface ? fsSurface : fsBorder);
}

void TSurface::FillRect(const PixelRect& rect) {
  // The box is normalised before the emptiness test, so DoFillRect never sees an empty rectangle.
  const PixelRect r = NormalizedBox(rect.left, rect.top, rect.right, rect.bottom);
  if (!r.IsEmpty()) {
    DoFillRect(r);
  }
}

// --- text and images -------------------------------------------------------

void TSurface::TextOut(int x, int y, const std::string& text) {
  if (!text.empty()) {
    DoTextOut({x, y}, text);
  }
}

void TSurface::Draw(int x, int y, const Picture& picture) {
  if (!picture.IsEmpty()) {
    // The right and bottom edges are summed in 64 bits and clamped, so a picture near the int
    // limit does not wrap.
    DoDraw({x, y, ClampToInt(static_cast<long long>(x) + picture.width()),
            ClampToInt(static_cast<long long>(y) + picture.height())},
           picture);
  }
}

void TSurface::StretchDraw(const PixelRect& rect, const Picture& picture) {
  const PixelRect r = NormalizedBox(rect.left, rect.top, rect.right, rect.bottom);
  if (!picture.IsEmpty() && !r.IsEmpty()) {
    DoDraw(r, picture);
  }
}

void TSurface::CopyRect(const PixelRect& destRect, const TSurface& source, const PixelRect& sourceRect,
                        TCopyMode mode) {
  const PixelRect d = NormalizedBox(destRect.left, destRect.top, destRect.right, destRect.bottom);
  const PixelRect s = NormalizedBox(sourceRect.left, sourceRect.top, sourceRect.right, sourceRect.bottom);
  if (d.IsEmpty() || s.IsEmpty()) {
    return;
  }
  // The source rectangle is read in the source's own logical coordinates. A source without pixels
  // returns nullopt and nothing is copied.
  std::optional<Picture> pixels = source.GrabPixels(s);
  if (pixels && !pixels->IsEmpty()) {
    // Any mode other than cmSrcInvert becomes a plain copy.
    DoCopyRect(d, *pixels, mode == cmSrcInvert ? cmSrcInvert : cmSrcCopy);
  }
}

void TSurface::CopyPicture(const PixelRect& destRect, const Picture& pixels, TCopyMode mode) {
  const PixelRect d = NormalizedBox(destRect.left, destRect.top, destRect.right, destRect.bottom);
  if (d.IsEmpty() || pixels.IsEmpty()) {
    return;
  }
  DoCopyRect(d, pixels, mode == cmSrcInvert ? cmSrcInvert : cmSrcCopy);
}

// --- clipping --------------------------------------------------------------

PixelRect TSurface::DeviceBounds() const {
  return {0, 0, PageWidth(), PageHeight()};
}

PixelRect TSurface::ClipRect() const {
  const PixelRect device = DeviceBounds();
  // The device page is moved into logical coordinates. With window origin (100, 50) and viewport
  // (0, 0), the clip starts at (100, 50) and spans the page size.
  const PixelPoint tl = ToLogical({device.left, device.top});
  PixelRect clip{tl.x, tl.y, ClampToInt(static_cast<long long>(tl.x) + device.Width()),
                 ClampToInt(static_cast<long long>(tl.y) + device.Height())};
  if (clipPolygon_.empty()) {
    return clip;
  }
  // The box starts inverted, so the first corner sets every edge.
  PixelRect box{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
  for (const PixelPoint& p : clipPolygon_) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  // The result is the page intersected with the polygon's bounding box, not the polygon itself.
  clip.left = std::max(clip.left, box.left);
  clip.top = std::max(clip.top, box.top);
  clip.right = std::min(clip.right, box.right);
  clip.bottom = std::min(clip.bottom, box.bottom);
  if (clip.IsEmpty()) {
    // A disjoint intersection is collapsed to a zero-size rectangle at its left/top corner, so
    // callers never get inverted edges.
    return {clip.left, clip.top, clip.left, clip.top};
  }
  return clip;
}

void TSurface::SelectClipPolygon(std::span<const PixelPoint> points) {
  clipPolygon_.assign(points.begin(), points.end());
  if (clipPolygon_.size() < 3) {
    // A region of fewer than three corners encloses nothing: nothing may be drawn.
    clipPolygon_.assign(3, points.empty() ? PixelPoint{} : points.front());
  }
  // The implementation is notified on every selection, even if the polygon is unchanged.
  DoClipChanged();
}

void TSurface::RemoveClipRegion() {
  // Removing an absent region does not notify the implementation.
  if (!clipPolygon_.empty()) {
    clipPolygon_.clear();
    DoClipChanged();
  }
}

// --- origins ---------------------------------------------------------------

void TSurface::SetViewportOrigin(int x, int y) {
  if (viewportOrigin_ != PixelPoint{x, y}) {
    viewportOrigin_ = {x, y};
    originDirty_ = true;
  }
}

void TSurface::SetWindowOrigin(int x, int y) {
  if (windowOrigin_ != PixelPoint{x, y}) {
    windowOrigin_ = {x, y};
    originDirty_ = true;
  }
}

namespace {

// Clamps to ±2^30 after the 64-bit arithmetic, before narrowing to int.
int Limited(long long value) {
  return static_cast<int>(
      std::clamp<long long>(value, -TSurface::kCoordinateLimit, TSurface::kCoordinateLimit));
}

}  // namespace

PixelPoint TSurface::ToDevice(PixelPoint logical) const {
  // With window origin (100, 50) and viewport (10, 0), logical (120, 60) maps to device (30, 10).
  return {Limited(static_cast<long long>(logical.x) - windowOrigin_.x + viewportOrigin_.x),
          Limited(static_cast<long long>(logical.y) - windowOrigin_.y + viewportOrigin_.y)};
}

PixelPoint TSurface::ToLogical(PixelPoint device) const {
  return {Limited(static_cast<long long>(device.x) + windowOrigin_.x - viewportOrigin_.x),
          Limited(static_cast<long long>(device.y) + windowOrigin_.y - viewportOrigin_.y)};
}

// --- save slots ------------------------------------------------------------

void TSurface::SavePenBrush(int slot) {
  if (slot < 0 || slot >= kSaveSlots) {
    return;
  }
  // A slot keeps pen width, style and colour plus brush colour and style; pen mode and brush
  // pattern are not saved.
  slots_[static_cast<std::size_t>(slot)] = {true,       pen_.width,   pen_.style,
                                            pen_.color, brush_.color, brush_.style};
}

void TSurface::RestorePenBrush(int slot) {
  if (slot < 0 || slot >= kSaveSlots || !slots_[static_cast<std::size_t>(slot)].used) {
    return;
  }
  const Slot& s = slots_[static_cast<std::size_t>(slot)];
  // Restoring goes through the setters, so only values that differ from the current state raise
  // dirty flags.
  SetPenWidth(s.penWidth);
  SetPenStyle(s.penStyle);
  SetPenColor(s.penColor);
  SetBrushColor(s.brushColor);
  SetBrushStyle(s.brushStyle);
}

}  // namespace plandera
