#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/render/ColorRef.h"
#include "core/render/Picture.h"
#include "core/render/PixelGeometry.h"
#include "core/render/SurfaceBrush.h"
#include "core/render/SurfaceFont.h"
#include "core/render/SurfacePen.h"

namespace plandera {

// How flood fill finds its area: up to a border colour, or over a surface colour.
enum TFillStyle : std::uint8_t { fsBorder, fsSurface };

// How text cells, hatch gaps and pattern paper are painted: in the background
// colour, or left as they are.
enum TBackgroundMode : std::uint8_t { bkOpaque, bkTransparent };

// How CopyRect combines the copied pixels with the surface: plain copy, or
// xor (source-invert, for ghost images while dragging: twice restores).
enum TCopyMode : std::uint8_t { cmSrcCopy, cmSrcInvert };

// The program's canvas. The renderer, tools and rulers draw only through it;
// the Qt level paints it on the screen bitmap, a printer or a PDF page, and the
// recording surface keeps what it is given for tests and DXF export.
//
// State (pen, brush, colours, font, origins, clip) lives here; implementations
// see which parts changed through the dirty flags and apply them lazily, so a
// pen set-up per line costs next to nothing. Coordinates are logical pixels:
// device = logical - window origin + viewport origin.
class TSurface {
 public:
  TSurface() = default;
  virtual ~TSurface() = default;
  TSurface(const TSurface&) = delete;
  TSurface& operator=(const TSurface&) = delete;

  // --- pen --------------------------------------------------------------
  const SurfacePen& Pen() const { return pen_; }
  void SetPen(const SurfacePen& pen);
  void SetPenColor(ColorRef color);
  void SetPenWidth(int width);  // negative widths count as 1
  void SetPenStyle(TPenStyle style);
  void SetPenMode(TPenMode mode);

  // --- brush ------------------------------------------------------------
  const SurfaceBrush& Brush() const { return brush_; }
  void SetBrush(const SurfaceBrush& brush);
  void SetBrushColor(ColorRef color);
  void SetBrushStyle(TBrushStyle style);
  void SetBrushPattern(const BrushPattern& pattern);  // ink = text colour, paper = background colour
  void ClearBrushPattern();

  // --- colours set directly -----------------------------------------------
  ColorRef TextColor() const { return textColor_; }
  void SetTextColor(ColorRef color);
  ColorRef BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(ColorRef color);
  TBackgroundMode BackgroundMode() const { return backgroundMode_; }
  void SetBackgroundMode(TBackgroundMode mode);

  // --- font -------------------------------------------------------------
  const SurfaceFont& Font() const { return font_; }
  void SetFont(const SurfaceFont& font);
  void SetFontName(const std::string& name);
  // Size in points: the height becomes |points| x vertical resolution / 72, rounded.
  void SetFontSize(int points);
  int FontSize() const;
  static constexpr int kMaxFontHeight = 32767;
  void SetFontHeight(int pixels);  // |pixels|, from 1 to kMaxFontHeight
  void SetFontStyle(bool bold, bool italic, bool underline, bool strikeOut);
  void SetFontColor(ColorRef color);
  void SetFontEscapement(int tenthsOfDegree);
  // Whether the current face is an outline (TrueType) face, the only kind that rotates.
  virtual bool IsTrueTypeFont() const = 0;

  // --- shapes (pen outline, brush fill, current pen mode) ---------------------
  PixelPoint PenPos() const { return penPos_; }
  void MoveTo(int x, int y);
  // A line from the pen position up to, not including, (x, y); the pen position moves there.
  void LineTo(int x, int y);
  void Polyline(std::span<const PixelPoint> points);  // fewer than 2 points draw nothing
  void Polygon(std::span<const PixelPoint> points);   // fewer than 2 points draw nothing; odd-even fill
  // Box shapes take the corners (x1, y1) and (x2, y2); right and bottom lie outside.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  // Arc and pie of the ellipse in the box, counter-clockwise from where the ray
  // from the centre through (x3, y3) meets it to where the ray through (x4, y4)
  // meets it; equal points draw the whole ellipse.
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Cubic Bezier segments through 3n + 1 points; other counts draw nothing.
  void PolyBezier(std::span<const PixelPoint> points);
  // Fills with the brush from the seed: fsBorder up to pixels of `color`,
  // fsSurface over the connected pixels of `color`. Never leaves the surface.
  // Surfaces without pixels fill the last polyline or polygon outline directly.
  void FloodFill(int x, int y, ColorRef color, TFillStyle style);
  // Fills the rectangle with the brush, no outline, always as plain copy.
  void FillRect(const PixelRect& rect);

  // --- text (font colour; background by the background mode) -------------------
  // Writes a UTF-8 text with the top-left of its cell at (x, y), rotated about
  // that point by the font's escapement.
  void TextOut(int x, int y, const std::string& text);
  virtual int TextWidth(const std::string& text) const = 0;
  virtual int TextHeight(const std::string& text) const = 0;

  // --- images -----------------------------------------------------------
  void Draw(int x, int y, const Picture& picture);
  void StretchDraw(const PixelRect& rect, const Picture& picture);
  // Copies `sourceRect` of `source` (its logical coordinates) into `destRect`,
  // stretching when the sizes differ. Nothing happens when the source has no pixels.
  void CopyRect(const PixelRect& destRect, const TSurface& source, const PixelRect& sourceRect,
                TCopyMode mode);
  // Copies a picture into `destRect` (stretching when the sizes differ): a ghost kept as a
  // picture is drawn without grabbing it from a surface again.
  void CopyPicture(const PixelRect& destRect, const Picture& pixels, TCopyMode mode);
  // The pixels of a logical rectangle (parts outside the surface are white);
  // std::nullopt for surfaces without pixels.
  virtual std::optional<Picture> GrabPixels(const PixelRect& rect) const = 0;
  virtual bool HasPixels() const = 0;

  // --- clipping (logical coordinates) -------------------------------------
  // The bounding box of what may be drawn on.
  PixelRect ClipRect() const;
  void SelectClipPolygon(std::span<const PixelPoint> points);
  void RemoveClipRegion();
  const std::vector<PixelPoint>& ClipPolygon() const { return clipPolygon_; }

  // --- origins ----------------------------------------------------------
  PixelPoint ViewportOrigin() const { return viewportOrigin_; }
  void SetViewportOrigin(int x, int y);
  PixelPoint WindowOrigin() const { return windowOrigin_; }
  void SetWindowOrigin(int x, int y);
  // Results saturate at +-kCoordinateLimit, so faulty origins never overflow.
  static constexpr int kCoordinateLimit = 1 << 30;
  PixelPoint ToDevice(PixelPoint logical) const;
  PixelPoint ToLogical(PixelPoint device) const;

  // --- device -----------------------------------------------------------
  virtual int PixelsPerInchX() const = 0;
  virtual int PixelsPerInchY() const = 0;
  virtual int PageWidth() const = 0;   // device pixels
  virtual int PageHeight() const = 0;  // device pixels

  // --- the two save slots (pen width, style, colour; brush colour, style) ---------
  static constexpr int kSaveSlots = 2;
  void SavePenBrush(int slot);     // slots 0 and 1; others are ignored
  void RestorePenBrush(int slot);  // a slot never saved restores nothing

 protected:
  // What an implementation draws; coordinates are logical, state is read from
  // the members below. Arc angles are already derived from the radial points.
  virtual void DoLine(PixelPoint from, PixelPoint to) = 0;
  virtual void DoPolyline(std::span<const PixelPoint> points) = 0;
  virtual void DoPolygon(std::span<const PixelPoint> points) = 0;
  virtual void DoRectangle(const PixelRect& box) = 0;
  virtual void DoEllipse(const PixelRect& box) = 0;
  // startDegrees and sweepDegrees (0 < sweep <= 360) are parametric angles of
  // the ellipse, counter-clockwise on the screen; pie closes through the centre.
  virtual void DoArc(const PixelRect& box, PixelPoint start, PixelPoint end, double startDegrees,
                     double sweepDegrees, bool pie) = 0;
  virtual void DoPolyBezier(std::span<const PixelPoint> points) = 0;
  virtual void DoFloodFill(PixelPoint seed, ColorRef color, TFillStyle style) = 0;
  virtual void DoFillRect(const PixelRect& rect) = 0;
  virtual void DoTextOut(PixelPoint at, const std::string& text) = 0;
  virtual void DoDraw(const PixelRect& rect, const Picture& picture) = 0;
  virtual void DoCopyRect(const PixelRect& destRect, const Picture& pixels, TCopyMode mode) = 0;
  virtual void DoClipChanged() = 0;
  // The device rectangle that can be drawn on (the page, the bitmap).
  virtual PixelRect DeviceBounds() const;

  // The last polyline or polygon drawn: the shape a pixel-less flood fill fills.
  const std::vector<PixelPoint>& LastOutline() const { return lastOutline_; }

  // Set when the matching state changes; implementations clear them when applied.
  bool penDirty_ = true;
  bool brushDirty_ = true;
  bool fontDirty_ = true;
  bool originDirty_ = true;

 private:
  struct Slot {
    bool used = false;
    int penWidth = 1;
    TPenStyle penStyle = psSolid;
    ColorRef penColor = kBlack;
    ColorRef brushColor = kWhite;
    TBrushStyle brushStyle = bsSolid;
  };

  SurfacePen pen_;
  SurfaceBrush brush_;
  SurfaceFont font_;
  ColorRef textColor_ = kBlack;
  ColorRef backgroundColor_ = kWhite;
  TBackgroundMode backgroundMode_ = bkOpaque;
  PixelPoint penPos_;
  PixelPoint viewportOrigin_;
  PixelPoint windowOrigin_;
  std::vector<PixelPoint> clipPolygon_;
  std::vector<PixelPoint> lastOutline_;
  std::array<Slot, kSaveSlots> slots_{};
};

}  // namespace plandera
