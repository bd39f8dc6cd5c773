/*
 * Turns surface pens and brushes into Qt pens, brushes and direct-fill tiles, and maps raster pen
 * modes to QPainter composition modes. Hatches and patterns both become 8 x 8 images built from
 * the pattern's ink bits, with ink and paper colours chosen the same way for the painter's texture
 * and the direct-fill tile. Under a raster mode, gaps in a transparent hatch take OpenGap's
 * neutral colour, because raster composition combines every texture pixel.
 */
#include "qt/surface/QtPenBrush.h"

#include <QImage>
#include <QList>
#include <algorithm>

#include "qt/surface/PictureImage.h"

namespace plandera {
namespace {

// Wider pens than this come only from faulty elements; Qt refuses widths from 32768 on.
constexpr int kMaxPenWidth = 4096;

// Dash lengths in pixels of the screen's styled pens.
QList<qreal> DashesOf(TPenStyle style) {
  QList<qreal> dashes;
  for (const int length : DashLengths(style)) {
    dashes.append(length);
  }
  return dashes;
}

QImage PatternTexture(const BrushPattern& pattern, QRgb ink, QRgb paper) {
  // Premultiplied ARGB still holds OpenGap's fully transparent qRgba(0,0,0,0) as it is, since all
  // of its channels are zero.
  QImage texture(8, 8, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 8; ++y) {
    auto* line = reinterpret_cast<QRgb*>(texture.scanLine(y));
    for (int x = 0; x < 8; ++x) {
      line[x] = pattern.Ink(x, y) ? ink : paper;
    }
  }
  return texture;
}

}  // namespace

std::vector<int> DashLengths(TPenStyle style) {
  switch (style) {
    case psDash:
      // A dashed line repeats every 24 pixels: 18 drawn, then 6 skipped.
      return {18, 6};
    case psDot:
      return {3, 3};
    case psDashDot:
      return {9, 6, 3, 6};
    case psDashDotDot:
      return {9, 3, 3, 3, 3, 3};
    default:
      return {};
  }
}

QPen ToQPen(const SurfacePen& pen) {
  if (pen.style == psClear) {
    return QPen(Qt::NoPen);
  }
  QPen q(ToQColor(pen.color));
  // A styled pen of any width is drawn one pixel wide. Qt scales dash lengths by pen width, so at
  // width 1 DashLengths' values stay in pixels; a width-5 psDash pen becomes a 1-pixel 18/6 dash.
  if (pen.width <= 1 || pen.style != psSolid) {
    q.setWidth(1);
    q.setCosmetic(true);
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    if (pen.style != psSolid) {
      q.setDashPattern(DashesOf(pen.style));
    }
  } else {
    // The clamp keeps faulty widths below the range Qt refuses.
    q.setWidth(std::min(pen.width, kMaxPenWidth));
    q.setCapStyle(Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
  }
  return q;
}

// The pen colour that leaves the screen unchanged under a raster mode, where there is one.
QRgb OpenGap(TPenMode mode) {
  switch (mode) {
    case pmNotXor:
    case pmMask:
    case pmMergeNotPen:
      // White leaves the screen unchanged here: NOT(white XOR d) = d, white AND d = d, and NOT
      // white OR d = d.
      return qRgb(255, 255, 255);
    case pmXor:
    case pmMerge:
    case pmMaskNotPen:
      // Black leaves the screen unchanged here: black XOR d = d, black OR d = d, and NOT black AND
      // d = d.
      return qRgb(0, 0, 0);
    default:
      // The remaining modes have no neutral colour, so the gap stays fully transparent.
      return qRgba(0, 0, 0, 0);
  }
}

bool HasOpenGaps(const SurfaceBrush& brush, TBackgroundMode backgroundMode) {
  return backgroundMode == bkTransparent && !brush.pattern && brush.style != bsSolid &&
         brush.style != bsClear;
}

QBrush ToQBrush(const SurfaceBrush& brush, ColorRef textColor, ColorRef backgroundColor,
                TBackgroundMode backgroundMode, TPenMode mode) {
  // Pattern brushes always paint their gaps in the background colour, whatever the background
  // mode.
  if (brush.pattern) {
    return QBrush(PatternTexture(*brush.pattern, ToQRgb(textColor), ToQRgb(backgroundColor)));
  }
  if (brush.style == bsSolid) {
    return QBrush(ToQColor(brush.color));
  }
  const std::optional<BrushPattern> hatch = HatchPattern(brush.style);
  if (!hatch) {
    return QBrush(Qt::NoBrush);
  }
  const QRgb paper = backgroundMode == bkOpaque ? ToQRgb(backgroundColor) : OpenGap(mode);
  return QBrush(PatternTexture(*hatch, ToQRgb(brush.color), paper));
}

std::optional<FillTile> ToFillTile(const SurfaceBrush& brush, ColorRef textColor, ColorRef backgroundColor,
                                   TBackgroundMode backgroundMode) {
  FillTile tile;
  // A solid brush needs no pattern: all 64 pixels get the brush colour, and the solid flag is set.
  if (!brush.pattern && brush.style == bsSolid) {
    for (auto& row : tile.pixels) {
      row.fill(ToQRgb(brush.color));
    }
    tile.solid = true;
    return tile;
  }
  const std::optional<BrushPattern> pattern = brush.pattern ? brush.pattern : HatchPattern(brush.style);
  if (!pattern) {
    return std::nullopt;
  }
  const QRgb ink = ToQRgb(brush.pattern ? textColor : brush.color);
  const QRgb paper = ToQRgb(backgroundColor);
  // Only hatches can leave gaps open; patterns always fill them with paper.
  const bool gapsOpen = !brush.pattern && backgroundMode != bkOpaque;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool inked = pattern->Ink(x, y);
      tile.pixels[y][x] = inked ? ink : paper;
      if (!inked && gapsOpen) {
        // Bit x of row y marks an open pixel, and a byte holds the 8 columns.
        tile.openBits[y] = static_cast<std::uint8_t>(tile.openBits[y] | (1u << x));
      }
    }
  }
  return tile;
}

QPainter::CompositionMode RasterComposition(TPenMode mode) {
  switch (mode) {
    case pmBlack:
      return QPainter::RasterOp_ClearDestination;
    case pmWhite:
      return QPainter::RasterOp_SetDestination;
    case pmNot:
      return QPainter::RasterOp_NotDestination;
    case pmNotCopy:
      return QPainter::RasterOp_NotSource;
    case pmMergePenNot:
      return QPainter::RasterOp_SourceOrNotDestination;
    case pmMaskPenNot:
      return QPainter::RasterOp_SourceAndNotDestination;
    case pmMergeNotPen:
      return QPainter::RasterOp_NotSourceOrDestination;
    case pmMaskNotPen:
      return QPainter::RasterOp_NotSourceAndDestination;
    case pmMerge:
      return QPainter::RasterOp_SourceOrDestination;
    case pmNotMerge:
      return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmMask:
      return QPainter::RasterOp_SourceAndDestination;
    case pmNotMask:
      return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmXor:
      return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor:
      return QPainter::RasterOp_NotSourceXorDestination;
    case pmNop:
    case pmCopy:
      break;
  }
  // pmNop maps to plain SourceOver as well, so this value alone does not stop drawing.
  return QPainter::CompositionMode_SourceOver;
}

}  // namespace plandera
