/*
 * Runs quick text: one line of text typed on the plan, painted directly onto the surface, and
 * stored as a text element when the line ends. Start fixes the line's position in plan units and
 * captures the zoom and origin, and Paint converts back to pixels with those captured values. Key
 * and Character edit state_ through TQtObj and then repaint. SaveLine commits the line through the
 * shared TNewText, moves down one line and clears the buffer. Leaving drops an unfinished line,
 * and a plan redraw wipes it from the surface.
 */
#include "core/tools/QuickTextTool.h"

#include <algorithm>
#include <cstdlib>

#include "core/elements/TextBuilder.h"
#include "core/elements/TextDrawing.h"
#include "core/elements/TextElement.h"
#include "core/model/PlanCoords.h"
#include "core/render/DrawElement.h"
#include "core/render/RenderContext.h"
#include "core/render/Surface.h"
#include "core/render/TextMeasure.h"
#include "core/services/Prompter.h"
#include "core/tools/ToolEngine.h"
#include "core/units/DrawingUnits.h"

namespace plandera {
namespace {

// Without a render context or its metrics, a static approximate measurer is used, so measuring
// never fails.
const TextMeasure& MetricsOf(const TRenderContext* ctx) {
  static const ApproximateTextMeasure approximate;
  return ctx != nullptr && ctx->TextMetrics != nullptr ? *ctx->TextMetrics : approximate;
}

int UnitsPerInchOf(TToolEngine& engine) {
  const DrawingUnits* units = engine.environment().Units;
  // Without drawing units, 32 units per inch is used.
  return units != nullptr ? units->unitsPerInch() : 32;
}

SurfaceFont ScreenFont(const FontSetting& f, int height) {
  SurfaceFont font;
  font.name = f.Name;
  // The height is kept at 1 pixel or more, so a zero or negative size still yields a usable font.
  font.height = std::max(height, 1);
  font.bold = f.Bold;
  font.italic = f.Italic;
  font.underline = f.Underline;
  font.strikeOut = f.StrikeOut;
  font.color = StoredColour(f.Color);
  return font;
}

// Keeps the surface's pen, brush, font and background mode around a repaint.
class SurfaceKeeper {
 public:
  // Captures pen, brush, font and background mode on construction and restores them in the
  // destructor, so Paint leaves the surface as it found it even on an early return.
  explicit SurfaceKeeper(TSurface& s)
      : s_(s), pen_(s.Pen()), brush_(s.Brush()), font_(s.Font()), mode_(s.BackgroundMode()) {}
  ~SurfaceKeeper() {
    s_.SetPen(pen_);
    s_.SetBrush(brush_);
    s_.SetFont(font_);
    s_.SetBackgroundMode(mode_);
  }
  SurfaceKeeper(const SurfaceKeeper&) = delete;
  SurfaceKeeper& operator=(const SurfaceKeeper&) = delete;

 private:
  TSurface& s_;
  SurfacePen pen_;
  SurfaceBrush brush_;
  SurfaceFont font_;
  TBackgroundMode mode_;
};

void FillWhite(TSurface& s, int x1, int y1, int x2, int y2) {
  // The brush is reset first, so no pattern or state from an earlier brush affects the fill.
  s.SetBrush(SurfaceBrush{});
  s.SetBrushColor(kWhite);
  s.SetBrushStyle(bsSolid);
  s.FillRect(PixelRect{x1, y1, x2, y2});
}

}  // namespace

void TQuickTextTool::LeftClick(TToolEngine& engine, const TClick& click) {
  if (!state_.Active) {
    Start(engine, click.Point);
    return;
  }
  // Once a line is active, a click stores it; the next line starts below it, not at the click.
  SaveLine(engine);
}

void TQuickTextTool::Leaving(TToolEngine& engine) {
  if (state_.Active) {
    state_.Active = false;
    // Clearing Active before the redraw keeps Paint from writing the unsaved line back.
    engine.RedrawPlan();
  }
}

void TQuickTextTool::Start(TToolEngine& engine, PixelPoint click) {
  const TRenderContext* ctx = engine.environment().Render;
  const TextMeasure& metrics = MetricsOf(ctx);
  const int upi = UnitsPerInchOf(engine);
  zoom_ = engine.zoom();
  origin_ = engine.origin();
  state_ = TQtObj{};
  state_.Font = drawingFont_ ? drawingFont_() : FontSetting{};
  state_.BackColor = kWhite;
  // The font height comes from the point size at the measuring DPI. When texts scale with the
  // plan, that height is replaced by its height at the current plan scale.
  SurfaceFont font = ScreenFont(state_.Font, PointsToPixels(state_.Font.Size, kTextMeasureDpi));
  scaled_ = TextsScaleWithPlan(ctx != nullptr ? ctx->ScalingText : 0, zoom_, upi);
  if (scaled_) {
    font.height = HeightAtPlanScale(metrics, font, upi, zoom_);
  }
  state_.Height = font.height;
  descent_ = std::abs(metrics.Descent(font));
  // The click marks the bottom of the line, so the top lies one font height above it, lowered by
  // the descent when texts scale. For example, a click at y=100 with origin 0, a height of 20, no
  // scaling and zoom 4 gives top 80 and Y=320 plan units.
  const int64_t top = static_cast<int64_t>(click.y) + origin_.y - font.height + (scaled_ ? descent_ : 0);
  state_.X = MulZoom(static_cast<int64_t>(click.x) + origin_.x, zoom_);
  state_.Y = MulZoom(top, zoom_);
  state_.Active = true;
  paintedWidth_ = 0;
  lengthNoticeShown_ = false;
  engine.SetCursor(TToolCursor::Text);
  engine.ShowPrompt(kQuickTextPrompt);
  Repaint(engine);
}

void TQuickTextTool::SaveLine(TToolEngine& engine) {
  const TRenderContext* ctx = engine.environment().Render;
  const TextMeasure& metrics = MetricsOf(ctx);
  const int upi = UnitsPerInchOf(engine);
  // An empty line stores nothing, but the caret still moves down a line.
  if (!state_.Text.empty() && newText_ != nullptr) {
    TNewTextLine& line = newText_->Line;
    line = TNewTextLine{};
    line.Font = state_.Font;
    line.BackColor = state_.BackColor;
    line.Deg = 0;
    line.Text = state_.Utf8();
    SurfaceFont measured = ScreenFont(state_.Font, PointsToPixels(state_.Font.Size, kTextMeasureDpi));
    // The width and height are measured at the measuring DPI without underline, not at the screen
    // height.
    measured.underline = false;
    line.Width = metrics.Width(measured, line.Text);
    line.Height = metrics.Height(measured, line.Text);
    line.Marker = kTextExtentMeasured;
    line.UnitsPerInch = upi;
    const TPoint32 at{state_.X, state_.Y};
    // Both ends are the same point; DrawLast runs only when the commit returned a stored index.
    if (engine.CommitPlanEnds(kToolFastText, at, at) >= 0) {
      engine.DrawLast();
    }
  }
  // The next line starts below this one.
  const SurfaceFont font = ScreenFont(state_.Font, state_.Height);
  const int lineHeight = metrics.Height(font, "H");
  // For example, an "H" height of 23 and a font height of 20 without scaling give a step of 43
  // pixels, which adds 172 plan units at zoom 4. The addition saturates instead of overflowing.
  const int64_t step = static_cast<int64_t>(lineHeight) + font.height - (scaled_ ? descent_ : 0);
  state_.Y = AddSat(state_.Y, step * zoom_);
  state_.Text.clear();
  state_.Caret = 0;
  paintedWidth_ = 0;
  lengthNoticeShown_ = false;
  // The pointer goes to the bottom-left of the new line, which is the same point a click would
  // give to Start.
  engine.WarpCursor(
      PixelPoint{ClampToInt(static_cast<long long>(DivZoom(state_.X, zoom_)) - origin_.x),
                 ClampToInt(static_cast<long long>(DivZoom(state_.Y, zoom_)) - origin_.y + font.height)});
  Repaint(engine);
}

bool TQuickTextTool::Key(TToolEngine& engine, TQuickKey key) {
  if (!state_.Active) {
    return false;
  }
  switch (key) {
    case TQuickKey::Enter:
      // SaveLine repaints itself, so the repaint after the switch is skipped.
      SaveLine(engine);
      return true;
    case TQuickKey::Backspace:
      NoteEdit(engine, state_.Backspace());
      break;
    case TQuickKey::Delete:
      NoteEdit(engine, state_.Delete());
      break;
    case TQuickKey::Left:
      state_.Left();
      break;
    case TQuickKey::Right:
      state_.Right();
      break;
  }
  Repaint(engine);
  return true;
}

bool TQuickTextTool::Character(TToolEngine& engine, const std::string& utf8) {
  if (!state_.Active) {
    return false;
  }
  NoteEdit(engine, state_.Type(utf8));
  Repaint(engine);
  return true;
}

void TQuickTextTool::NoteEdit(TToolEngine& engine, const TQtObj::Edit& edit) {
  // Only the first truncation in a line shows a notice; Start and SaveLine reset the flag.
  // Replaced characters raise no notice.
  if (edit.TooLong && !lengthNoticeShown_) {
    lengthNoticeShown_ = true;
    if (Prompter* prompts = engine.environment().Prompts) {
      prompts->Tell("Text too long", "A line of text holds at most 220 characters; the rest is left out.");
    }
  }
}

void TQuickTextTool::Repaint(TToolEngine& engine) {
  if (engine.environment().Surface != nullptr) {
    Paint(*engine.environment().Surface);
  }
}

void TQuickTextTool::Paint(TSurface& surface) {
  if (!state_.Active) {
    return;
  }
  SurfaceKeeper keeper(surface);
  const int px = ClampToInt(static_cast<long long>(DivZoom(state_.X, zoom_)) - origin_.x);
  const int py = ClampToInt(static_cast<long long>(DivZoom(state_.Y, zoom_)) - origin_.y);
  const SurfaceFont font = ScreenFont(state_.Font, state_.Height);
  surface.SetFont(font);
  const std::string text = state_.Utf8();
  const int width = surface.TextWidth(text);
  const int lineHeight = surface.TextHeight("H");
  // The old text may have been wider: clear what it covered too.
  FillWhite(surface, px, py, px + std::max(width, paintedWidth_), py + lineHeight);
  paintedWidth_ = width;
  // The background is made transparent so that the white fill shows behind the glyphs.
  surface.SetBackgroundMode(bkTransparent);
  surface.TextOut(px, py, text);

  // The caret: a fuchsia underline under the character after it; its old place is cleared first.
  const int caretY = py + lineHeight;
  // The previous caret is kept in plan units through CaretX and CaretWidth; it is converted back
  // here and cleared before the new one is drawn 3 pixels tall.
  const int oldX = ClampToInt(static_cast<long long>(DivZoom(state_.CaretX, zoom_)) - origin_.x);
  const int oldW = DivZoom(state_.CaretWidth, zoom_);
  if (oldW > 0) {
    FillWhite(surface, oldX, caretY, oldX + oldW, caretY + 3);
  }
  const int caretX = px + surface.TextWidth(state_.Utf8BeforeCaret());
  // The width is at least 1 pixel, so a zero-width character still shows a caret.
  const int caretW = std::max(1, surface.TextWidth(state_.CaretCharacter()));
  surface.SetBrush(SurfaceBrush{});
  surface.SetBrushColor(kHighlightColor);
  surface.SetBrushStyle(bsSolid);
  surface.FillRect(PixelRect{caretX, caretY, caretX + caretW, caretY + 3});
  state_.CaretX = MulZoom(static_cast<int64_t>(caretX) + origin_.x, zoom_);
  state_.CaretWidth = MulZoom(caretW, zoom_);
}

}  // namespace plandera
