/*
 * Paints one ruler of the view onto a surface. PrepareCanvas maps the window origin to the scroll
 * position, clears the strip and sets pen and font. DrawRuler then places the tick marks and
 * labels from RulerTicks around the zero pixel of that ruler's offset, shifting the top ruler past
 * the left one.
 */
#include "core/view/RulerDrawing.h"

#include "core/view/Hairs.h"
#include "core/view/RulerScale.h"
#include "core/view/RulerZero.h"

namespace plandera {

namespace {

constexpr int kTickLength = 2;
constexpr int kLabelInset = 1;
constexpr int kZeroLabelAtEdge = 5;

void PrepareCanvas(TSurface& surface, const ViewState& view, const RulerCanvas& canvas) {
  // The window origin moves by the scroll along the ruler, so ticks are placed at bitmap
  // positions. The white fill starts at that scrolled origin and covers offset plus length.
  const int scroll = canvas.Top ? view.Scroll.x : view.Scroll.y;
  surface.SetViewportOrigin(0, 0);
  if (canvas.Top) {
    surface.SetWindowOrigin(scroll, 0);
  } else {
    surface.SetWindowOrigin(0, scroll);
  }
  surface.SetBrushStyle(bsSolid);
  surface.SetBrushColor(kWhite);
  const int span = canvas.Offset + canvas.Length;
  surface.FillRect(canvas.Top ? PixelRect{scroll, 0, scroll + span, canvas.Thickness}
                              : PixelRect{0, scroll, canvas.Thickness, scroll + span});
  surface.SetPen(SurfacePen{kBlack, 1, psSolid, pmCopy});
  surface.SetFontName("Arial");
  // The escapement is in tenths of a degree, so 900 turns the left ruler's text by 90°.
  surface.SetFontEscapement(canvas.Top ? 0 : 900);
  surface.SetBackgroundMode(bkTransparent);
}

void DrawTick(TSurface& surface, const RulerCanvas& canvas, int at) {
  if (canvas.Top) {
    // Ticks occupy the last kTickLength pixels before the ruler's full thickness.
    surface.MoveTo(at, canvas.Thickness - kTickLength);
    surface.LineTo(at, canvas.Thickness);
  } else {
    surface.MoveTo(canvas.Thickness - kTickLength, at);
    surface.LineTo(canvas.Thickness, at);
  }
}

void SetLabelFont(TSurface& surface, RulerLabelKind kind) {
  const bool inches = kind == RulerLabelKind::Inches;
  surface.SetFontSize(inches ? 7 : 8);
  surface.SetFontColor(inches ? kRulerInchColour
                              : (kind == RulerLabelKind::Feet ? kRulerFeetColour : kBlack));
}

// Writes a label centred on `at` along the ruler (or starting there); rotated text runs upward
// from its point.
void DrawLabel(TSurface& surface, const RulerCanvas& canvas, int at, const RulerLabel& label, bool centred) {
  SetLabelFont(surface, label.Kind);
  const int half = centred ? surface.TextWidth(label.Text) / 2 : 0;
  if (canvas.Top) {
    surface.TextOut(at - half, kLabelInset, label.Text);
  } else {
    // Rotated text runs upward from its point, so centring adds half the width to y instead of
    // subtracting it.
    surface.TextOut(kLabelInset, at + half, label.Text);
  }
}

}  // namespace

void DrawRuler(TSurface& surface, const DrawingUnits& units, const ViewState& view,
               const RulerCanvas& canvas) {
  PrepareCanvas(surface, view, canvas);
  const int derived = canvas.Top ? view.Rulers.DerivedTop : view.Rulers.DerivedLeft;
  const bool zerosAtEdge = view.Rulers.DerivedTop == 0 && view.Rulers.DerivedLeft == 0;
  const int zero = RulerZeroPixel(units, derived, view.Zoom);
  // Only the top ruler is shifted, by the left ruler's width when that ruler is shown.
  const int shift = canvas.Top ? canvas.Offset : 0;
  for (const RulerTick& tick : RulerTicks(units, view.Zoom, zero, canvas.Length)) {
    DrawTick(surface, canvas, shift + tick.Position);
    // When both offsets are 0, the "0" is not centred on its tick; it starts 5 pixels in from the
    // ruler's start.
    if (tick.Label.Kind == RulerLabelKind::Zero && zerosAtEdge) {
      DrawLabel(surface, canvas, shift + kZeroLabelAtEdge, tick.Label, false);
    } else if (tick.Label.Kind != RulerLabelKind::None) {
      DrawLabel(surface, canvas, shift + tick.Position, tick.Label, true);
    }
  }
  surface.SetPen(kHairPen);
}

}  // namespace plandera
