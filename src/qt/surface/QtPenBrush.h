#pragma once

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <optional>
#include <vector>

#include "core/render/Surface.h"
#include "qt/surface/DirectFill.h"

namespace plandera {

// A surface pen as a Qt pen: width 0 and 1 are one-pixel cosmetic pens that
// leave out the last pixel of a line (so polylines in not-xor mode touch each
// joint once); wider pens have round caps and joins; dashed and dotted styles
// keep the screen's dash lengths and are drawn one pixel wide.
QPen ToQPen(const SurfacePen& pen);

// Dash and gap lengths in pixels of a styled pen (dash first); empty for
// solid and clear pens.
std::vector<int> DashLengths(TPenStyle style);

// A surface brush as a Qt brush. Hatches and patterns are 8 x 8 textures:
// hatch ink in the brush colour, pattern ink in the text colour; the gaps in
// the background colour, or left open for hatches in transparent mode. Raster
// modes combine every texture pixel, open ones too, so under a raster `mode`
// the open gaps take the colour that leaves the screen as it is (white for
// not-xor and mask, black for xor and merge) where the mode has one.
QBrush ToQBrush(const SurfaceBrush& brush, ColorRef textColor, ColorRef backgroundColor,
                TBackgroundMode backgroundMode, TPenMode mode = pmCopy);

// The tile of the same brush in copy mode for filling straight into the bitmap: the
// texture's pixels, its open gaps left open; none for a clear brush.
std::optional<FillTile> ToFillTile(const SurfaceBrush& brush, ColorRef textColor, ColorRef backgroundColor,
                                   TBackgroundMode backgroundMode);

// Whether the brush has gaps that are left open (a hatch in transparent mode).
bool HasOpenGaps(const SurfaceBrush& brush, TBackgroundMode backgroundMode);

// The composition that carries out a raster mode on a 32-bit image.
// pmNop has none: nothing is drawn.
QPainter::CompositionMode RasterComposition(TPenMode mode);

}  // namespace plandera
