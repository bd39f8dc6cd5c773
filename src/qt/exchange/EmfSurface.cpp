/*
 * Draws a surface's shapes, text and pictures into an enhanced metafile written to an open FILE
 * through libEMF's GDI emulation. The current pen, brush, font and origin come from the surface's
 * accessors. Dirty flags mark which of them need new GDI objects, and Prepare rebuilds those
 * before each drawing call. Replace selects each new object before deleting the one it replaces.
 * Every drawing call returns at once if the metafile could not be created or after Close. Close,
 * which the destructor also runs, deselects and deletes the owned objects and finishes the
 * metafile. Flood fills become fills of the last outline, and pictures go in as 32-bit bitmaps.
 */
#include "qt/exchange/EmfSurface.h"

#include <algorithm>
#include <vector>

#include "core/model/Windows1252.h"

// The GDI emulation comes last: its headers define macros (min, max) the others must not see.
#include <libEMF/emf.h>
#undef min
#undef max

namespace plandera {
namespace {

COLORREF Colour(ColorRef colour) {
  // Only the low 24 bits are kept, so nothing in the top byte reaches GDI.
  return static_cast<COLORREF>(colour & 0xFFFFFF);
}

std::vector<POINT> Points(std::span<const PixelPoint> points) {
  std::vector<POINT> out;
  out.reserve(points.size());
  for (const PixelPoint& p : points) {
    out.push_back(POINT{p.x, p.y});
  }
  return out;
}

// Styles without a case here, solid ones included, are drawn solid.
int PenStyle(TPenStyle style) {
  switch (style) {
    case psDash:
      return PS_DASH;
    case psDot:
      return PS_DOT;
    case psDashDot:
      return PS_DASHDOT;
    case psDashDotDot:
      return PS_DASHDOTDOT;
    case psClear:
      return PS_NULL;
    default:
      return PS_SOLID;
  }
}

LOGBRUSH GdiBrush(const SurfaceBrush& brush) {
  LOGBRUSH lb{};
  lb.lbColor = Colour(brush.color);
  if (brush.pattern) {
    lb.lbStyle = BS_SOLID;  // a metafile brush of our own bits is not written: the ink colour stands in
    return lb;
  }
  switch (brush.style) {
    case bsSolid:
      lb.lbStyle = BS_SOLID;
      break;
    case bsClear:
      lb.lbStyle = BS_NULL;
      break;
    default:
      lb.lbStyle = BS_HATCHED;
      // Any hatched style not matched above becomes a diagonal cross.
      lb.lbHatch = brush.style == bsHorizontal  ? HS_HORIZONTAL
                   : brush.style == bsVertical  ? HS_VERTICAL
                   : brush.style == bsFDiagonal ? HS_FDIAGONAL
                   : brush.style == bsBDiagonal ? HS_BDIAGONAL
                   : brush.style == bsCross     ? HS_CROSS
                                                : HS_DIAGCROSS;
      break;
  }
  return lb;
}

// The device size in hundredths of a millimetre at 96 pixels per inch.
LONG Hundredths(int pixels) {
  // For example, 1200 pixels give 31750 hundredths of a millimetre; the 64-bit product keeps large
  // sizes from overflowing.
  return static_cast<LONG>(static_cast<long long>(pixels) * 2540 / 96);
}

}  // namespace

EmfSurface::EmfSurface(std::FILE* file, int width, int height, PixelPoint origin, const TextMeasure& measure)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), origin_(origin), measure_(measure) {
  const RECT frame{0, 0, Hundredths(width_), Hundredths(height_)};
  // dc_ stays 0 if creation fails, and every drawing call then does nothing.
  dc_ = ::CreateEnhMetaFileWithFILEA(0, file, &frame, "Plandera\0Plan\0");
  if (dc_ != 0) {
    ::SetBkMode(dc_, TRANSPARENT);
    ::SetPolyFillMode(dc_, ALTERNATE);
    // The origin is set before any drawing, so the first records already use the export's offset.
    ApplyOrigin();
  }
}

EmfSurface::~EmfSurface() {
  Close();
}

bool EmfSurface::Close() {
  if (dc_ == 0) {
    return false;
  }
  HDC dc = dc_;
  ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
  ::SelectObject(dc, ::GetStockObject(WHITE_BRUSH));
  for (GdiHandle* object : {&pen_, &brush_, &font_}) {
    if (*object != 0) {
      ::DeleteObject(*object);
      *object = 0;
    }
  }
  HENHMETAFILE metafile = ::CloseEnhMetaFileWithFILE(dc);
  // dc_ is cleared before the result is checked, so a second Close returns false and later drawing
  // calls do nothing.
  dc_ = 0;
  if (metafile == 0) {
    return false;
  }
  ::DeleteEnhMetaFile(metafile);
  return true;
}

void EmfSurface::Replace(GdiHandle& current, GdiHandle made) {
  ::SelectObject(dc_, made);
  if (current != 0) {
    ::DeleteObject(current);
  }
  current = made;
}

void EmfSurface::ApplyPen() {
  const SurfacePen& pen = Pen();
  // A pen width below 1 becomes 1.
  Replace(pen_, ::CreatePen(PenStyle(pen.style), std::max(pen.width, 1), Colour(pen.color)));
}

void EmfSurface::ApplyBrush() {
  const LOGBRUSH lb = GdiBrush(Brush());
  Replace(brush_, ::CreateBrushIndirect(&lb));
}

void EmfSurface::ApplyFont() {
  const SurfaceFont& font = Font();
  // Text calls run this on every draw, so a new font is made only when it differs from the last
  // one applied.
  if (fontMade_ && font == appliedFont_) {
    return;
  }
  // The face name goes to CreateFontA as Windows-1252 bytes.
  const std::string face = EncodeWindows1252(font.name);
  // The escapement also serves as the orientation, so each character turns with the line of text.
  Replace(font_, ::CreateFontA(font.height, 0, font.escapement, font.escapement,
                               font.bold ? FW_BOLD : FW_NORMAL, font.italic ? 1 : 0, font.underline ? 1 : 0,
                               font.strikeOut ? 1 : 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str()));
  appliedFont_ = font;
  fontMade_ = true;
}

void EmfSurface::ApplyOrigin() {
  HDC dc = dc_;
  const PixelPoint viewport = ViewportOrigin();
  const PixelPoint window = WindowOrigin();
  // The picture's pixel (0, 0) shows logical origin_: the export's area starts there.
  ::SetViewportOrgEx(dc, viewport.x, viewport.y, nullptr);
  ::SetWindowOrgEx(dc, window.x + origin_.x, window.y + origin_.y, nullptr);
}

void EmfSurface::Prepare() {
  // Only the state marked dirty is rebuilt, and each flag is cleared once its object is applied.
  if (penDirty_) {
    ApplyPen();
    penDirty_ = false;
  }
  if (brushDirty_) {
    ApplyBrush();
    brushDirty_ = false;
  }
  if (originDirty_) {
    ApplyOrigin();
    originDirty_ = false;
  }
}

void EmfSurface::DoLine(PixelPoint from, PixelPoint to) {
  if (dc_ == 0)
    return;
  Prepare();
  ::MoveToEx(dc_, from.x, from.y, nullptr);
  ::LineTo(dc_, to.x, to.y);
}

void EmfSurface::DoPolyline(std::span<const PixelPoint> points) {
  if (dc_ == 0)
    return;
  Prepare();
  const std::vector<POINT> p = Points(points);
  ::Polyline(dc_, p.data(), static_cast<INT>(p.size()));
}

void EmfSurface::DoPolygon(std::span<const PixelPoint> points) {
  if (dc_ == 0)
    return;
  Prepare();
  const std::vector<POINT> p = Points(points);
  ::Polygon(dc_, p.data(), static_cast<INT>(p.size()));
}

void EmfSurface::DoRectangle(const PixelRect& box) {
  if (dc_ == 0)
    return;
  Prepare();
  ::Rectangle(dc_, box.left, box.top, box.right, box.bottom);
}

void EmfSurface::DoEllipse(const PixelRect& box) {
  if (dc_ == 0)
    return;
  Prepare();
  ::Ellipse(dc_, box.left, box.top, box.right, box.bottom);
}

void EmfSurface::DoArc(const PixelRect& box, PixelPoint start, PixelPoint end, double, double, bool pie) {
  if (dc_ == 0)
    return;
  Prepare();
  HDC dc = dc_;
  if (!pie) {
    ::Arc(dc, box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
    return;
  }
  // The writer has no pie record: the same shape as a path through the centre.
  const int cx = static_cast<int>((static_cast<long long>(box.left) + box.right) / 2);
  const int cy = static_cast<int>((static_cast<long long>(box.top) + box.bottom) / 2);
  ::BeginPath(dc);
  ::MoveToEx(dc, cx, cy, nullptr);
  ::ArcTo(dc, box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
  ::CloseFigure(dc);
  ::EndPath(dc);
  ::StrokeAndFillPath(dc);
}

void EmfSurface::DoPolyBezier(std::span<const PixelPoint> points) {
  if (dc_ == 0)
    return;
  Prepare();
  const std::vector<POINT> p = Points(points);
  ::PolyBezier(dc_, p.data(), static_cast<DWORD>(p.size()));
}

void EmfSurface::FillPolygon(std::span<const PixelPoint> points) {
  HDC dc = dc_;
  ::SelectObject(dc, ::GetStockObject(NULL_PEN));
  const std::vector<POINT> p = Points(points);
  ::Polygon(dc, p.data(), static_cast<INT>(p.size()));
  ::SelectObject(dc, pen_);
}

void EmfSurface::DoFloodFill(PixelPoint, ColorRef, TFillStyle) {
  // Fills the polygon in LastOutline with the current brush; the seed point, colour and fill style
  // are not used, and fewer than 3 points make no area.
  if (dc_ == 0 || LastOutline().size() < 3)
    return;
  Prepare();
  FillPolygon(LastOutline());
}

void EmfSurface::DoFillRect(const PixelRect& rect) {
  if (dc_ == 0)
    return;
  Prepare();
  // Filled as a polygon without an outline, so only the brush shows.
  const std::vector<PixelPoint> corners = {
      {rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
  FillPolygon(corners);
}

void EmfSurface::DoTextOut(PixelPoint at, const std::string& text) {
  if (dc_ == 0)
    return;
  Prepare();
  // The font is applied only here, because only text needs it.
  ApplyFont();
  HDC dc = dc_;
  ::SetTextColor(dc, Colour(Font().color));
  ::SetBkColor(dc, Colour(BackgroundColor()));
  ::SetBkMode(dc, BackgroundMode() == bkOpaque ? OPAQUE : TRANSPARENT);
  // Text goes to TextOutA as Windows-1252 bytes, and the count is the byte length.
  const std::string bytes = EncodeWindows1252(text);
  ::TextOutA(dc, at.x, at.y, bytes.c_str(), static_cast<INT>(bytes.size()));
}

void EmfSurface::DoDraw(const PixelRect& rect, const Picture& picture) {
  if (dc_ == 0 || picture.IsEmpty())
    return;
  Prepare();
  // A bottom-up 32-bit device-independent bitmap of the picture.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = picture.width();
  // A positive height makes the bitmap bottom-up, so the picture's rows are stored from the last
  // one upward.
  info.bmiHeader.biHeight = picture.height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<uint32_t> bits(static_cast<size_t>(picture.width()) * picture.height());
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const ColorRef c = picture.Pixel(x, y);
      // Row y of the picture lands in row height − 1 − y, and each pixel is packed with red in
      // bits 16–23, green in 8–15 and blue in 0–7.
      bits[static_cast<size_t>(picture.height() - 1 - y) * picture.width() + x] =
          (static_cast<uint32_t>(RedOf(c)) << 16) | (static_cast<uint32_t>(GreenOf(c)) << 8) | BlueOf(c);
    }
  }
  ::StretchDIBits(dc_, rect.left, rect.top, rect.Width(), rect.Height(), 0, 0, picture.width(),
                  picture.height(), bits.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

void EmfSurface::DoCopyRect(const PixelRect& destRect, const Picture& pixels, TCopyMode) {
  // The copy mode is not used; the pixels are drawn as a picture stretched to the destination
  // rectangle.
  DoDraw(destRect, pixels);
}

}  // namespace plandera
