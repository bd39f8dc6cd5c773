/*
 * Places a block of text lines from the text dialog. SetBlock stores the lines and drops any
 * ghost. Selected builds an off-screen ghost bitmap of the block, and DrawBand copies it inverted
 * at the pointer, so a second copy at the same place erases it. LeftClick computes one start point
 * per line, fills the shared new-text record for each non-empty line, commits it as a text element
 * and hands over to the default tool. Measuring uses the render context's metrics when present and
 * an approximate measure otherwise.
 */
#include "core/tools/TextTool.h"

#include <algorithm>
#include <cmath>

#include "core/elements/TextBuilder.h"
#include "core/elements/TextElement.h"
#include "core/model/PlanCoords.h"
#include "core/render/DrawElement.h"
#include "core/render/RenderContext.h"
#include "core/render/Surface.h"
#include "core/render/TextMeasure.h"
#include "core/tools/ToolEngine.h"
#include "core/tools/ToolPrompts.h"
#include "core/units/DrawingUnits.h"

namespace plandera {
namespace {

const TextMeasure& MetricsOf(const TRenderContext* ctx) {
  static const ApproximateTextMeasure approximate;
  // When there is no render context or it has no metrics, one static approximate measure is shared
  // by every call.
  return ctx != nullptr && ctx->TextMetrics != nullptr ? *ctx->TextMetrics : approximate;
}

int UnitsPerInchOf(TToolEngine& engine) {
  const DrawingUnits* units = engine.environment().Units;
  // 32 units per inch is used when no drawing units are set.
  return units != nullptr ? units->unitsPerInch() : 32;
}

bool Scales(TToolEngine& engine) {
  const TRenderContext* ctx = engine.environment().Render;
  return TextsScaleWithPlan(ctx != nullptr ? ctx->ScalingText : 0, engine.zoom(), UnitsPerInchOf(engine));
}

// The block's font at 96 pixels per inch, as elements are measured.
SurfaceFont BlockFont(const FontSetting& f) {
  SurfaceFont font;
  font.name = f.Name;
  // A size of 0 takes the default point size, and points are converted at the measuring dpi rather
  // than the screen's.
  font.height = PointsToPixels(f.Size == 0 ? kDefaultTextPoints : f.Size, kTextMeasureDpi);
  font.bold = f.Bold;
  font.italic = f.Italic;
  font.underline = f.Underline;
  font.strikeOut = f.StrikeOut;
  font.color = StoredColour(f.Color);
  return font;
}

}  // namespace

std::vector<PixelPoint> TTextTool::LinePositions(PixelPoint click, int deg, int lineHeight, int count) {
  std::vector<PixelPoint> at;
  for (int i = 0; i < count; ++i) {
    // The step is computed in 64 bits and clamped, so a large index times the line height can't
    // overflow int. For example, click (100, 50), height 20 and 3 lines give (100,50), (100,70),
    // (100,90) at 3600, and (100,50), (120,50), (140,50) at 900.
    const long long step = static_cast<long long>(i) * lineHeight;
    switch (deg) {
      case 900:
        at.push_back(PixelPoint{ClampToInt(click.x + step), click.y});
        break;
      case 2700:
        at.push_back(PixelPoint{ClampToInt(click.x - step), click.y});
        break;
      // Any direction other than 900 and 2700 steps down, as left to right does.
      default:
        at.push_back(PixelPoint{click.x, ClampToInt(click.y + step)});
        break;
    }
  }
  return at;
}

void TTextTool::SetBlock(TTextBlock block) {
  block_ = std::move(block);
  ghost_ = Ghost{};
}

void TTextTool::Selected(TToolEngine& engine) {
  ghost_ = Ghost{};
  BuildGhost(engine);
}

int TTextTool::LineHeight(TToolEngine& engine) const {
  const SurfaceFont font = BlockFont(block_.Font);
  // The height is measured on a sample with a tall letter and a descender, so one height fits any
  // line.
  const int h = MetricsOf(engine.environment().Render).Height(font, "Wg");
  if (!Scales(engine)) {
    return h;
  }
  // When texts scale, the height is converted to plan units: h 16 with 32 units per inch at zoom
  // 64 gives 16 x 32 / 64 = 8.
  return ClampToInt(std::llround(static_cast<double>(h) * UnitsPerInchOf(engine) / engine.zoom()));
}

void TTextTool::LeftClick(TToolEngine& engine, const TClick& click) {
  engine.EraseBand();
  engine.SetAnchor(click.Point);
  const TextMeasure& metrics = MetricsOf(engine.environment().Render);
  SurfaceFont measured = BlockFont(block_.Font);
  // Width and height are measured without underline, while the stored font keeps the block's
  // setting.
  measured.underline = false;
  const int zoom = engine.zoom();
  const PixelPoint origin = engine.origin();
  const std::vector<PixelPoint> at =
      LinePositions(click.Point, block_.Deg, LineHeight(engine), static_cast<int>(block_.Lines.size()));
  for (size_t i = 0; i < at.size(); ++i) {
    const std::string& text = block_.Lines[i];
    // Without a new-text record nothing is stored for any line, but the plan is still redrawn and
    // the tool still ends.
    if (text.empty() || newText_ == nullptr) {
      continue;  // an empty line stores nothing but keeps its place
    }
    TNewTextLine& line = newText_->Line;
    // The shared record is reset before each line, so no field carries over from the previous
    // line.
    line = TNewTextLine{};
    line.Font = block_.Font;
    line.BackColor = block_.Font.Color;
    line.Deg = block_.Deg;
    line.Text = text;
    line.Width = metrics.Width(measured, text);
    line.Height = metrics.Height(measured, text);
    line.Marker = kTextExtentFromDialog;
    line.UnitsPerInch = UnitsPerInchOf(engine);
    // Bitmap pixels plus the origin, multiplied by the zoom, give plan coordinates; the sum is
    // taken in 64 bits and the point is passed as both ends.
    const TPoint32 beg{MulZoom(static_cast<int64_t>(at[i].x) + origin.x, zoom),
                       MulZoom(static_cast<int64_t>(at[i].y) + origin.y, zoom)};
    engine.CommitPlanEnds(kToolText, beg, beg);
  }
  engine.RedrawPlan();
  engine.ShowPrompt(kIdlePrompt);
  // One click places the whole block, after which the default tool is current and its button is
  // pressed.
  engine.SetTool(engine.defaultTool());
  engine.PressButton(ButtonOfTool(engine.tool()));
}

bool TTextTool::Move(TToolEngine& engine, PixelPoint p, const TShiftState& /*state*/) {
  engine.MoveBand(p);
  return false;
}

void TTextTool::BuildGhost(TToolEngine& engine) {
  // Without a bitmap factory or with no lines there is no ghost, and DrawBand then draws nothing.
  if (!makeBitmap_ || block_.Lines.empty()) {
    return;
  }
  const TextMeasure& metrics = MetricsOf(engine.environment().Render);
  SurfaceFont font = BlockFont(block_.Font);
  if (Scales(engine)) {
    font.height = HeightAtPlanScale(metrics, font, UnitsPerInchOf(engine), engine.zoom());
  }
  // Starting at 1 keeps the bitmap at least one pixel across even when every line is empty.
  int widest = 1;
  for (const std::string& line : block_.Lines) {
    widest = std::max(widest, metrics.Width(font, line));
  }
  const int h = std::max(1, metrics.Height(font, "Wg"));
  const int count = static_cast<int>(block_.Lines.size());
  const bool turned = block_.Deg == 900 || block_.Deg == 2700;
  // The ghost never needs to be larger than the plan bitmap it is shown on.
  constexpr int kLargest = 1200;
  const int across = std::min(widest, kLargest);
  // Both sides are capped: for example, h 20 and 70 lines give 1400, clamped to 1200.
  const int down = static_cast<int>(std::min<long long>(static_cast<long long>(h) * count, kLargest));
  // Turned text runs along the bitmap's height, so the two sides swap.
  ghost_.width = turned ? down : across;
  ghost_.height = turned ? across : down;
  ghost_.bitmap = makeBitmap_(ghost_.width, ghost_.height);
  if (ghost_.bitmap == nullptr) {
    return;
  }
  TSurface& s = *ghost_.bitmap;
  // The escapement carries the direction, and 3600 becomes 0.
  font.escapement = block_.Deg % 3600;
  s.SetFont(font);
  s.SetBackgroundMode(bkTransparent);
  for (int i = 0; i < count; ++i) {
    const int step = i * h;
    switch (block_.Deg) {
      // At 900 each line starts on the bottom edge and steps right; at 2700 it starts on the top
      // edge and steps left from the right edge.
      case 900:
        s.TextOut(step, ghost_.height, block_.Lines[static_cast<size_t>(i)]);
        break;
      case 2700:
        s.TextOut(ghost_.width - step, 0, block_.Lines[static_cast<size_t>(i)]);
        break;
      default:
        s.TextOut(0, step, block_.Lines[static_cast<size_t>(i)]);
        break;
    }
  }
}

void TTextTool::DrawBand(TSurface& surface, PixelPoint /*anchor*/, PixelPoint current) {
  if (ghost_.bitmap == nullptr) {
    return;
  }
  // The inverting copy means drawing the ghost twice at the same place restores the surface.
  surface.CopyRect(GhostRect(current, block_.Deg, ghost_.width, ghost_.height), *ghost_.bitmap,
                   PixelRect{0, 0, ghost_.width, ghost_.height}, cmSrcInvert);
}

PixelRect TTextTool::GhostRect(PixelPoint pointer, int deg, int width, int height) {
  int left = pointer.x;
  int top = pointer.y;
  if (deg == 900) {
    // For example, pointer (200, 300), direction 900 and height 80 give top 220, so the rectangle
    // runs from (200, 220) to (200 + width, 300).
    top = ClampToInt(static_cast<long long>(pointer.y) - height);
  } else if (deg == 2700) {
    left = ClampToInt(static_cast<long long>(pointer.x) - width);
  }
  return PixelRect{left, top, ClampToInt(static_cast<long long>(left) + width),
                   ClampToInt(static_cast<long long>(top) + height)};
}

}  // namespace plandera
