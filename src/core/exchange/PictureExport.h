#pragma once

#include "core/render/PixelGeometry.h"
#include "core/render/RenderContext.h"

namespace plandera {

class TRecs;
class TSurface;

// The area of the screen image an EMF or SVG export covers: the plan's extent over all
// elements in pixels at the window's zoom, 10 pixels more on every side. Empty for a plan
// without elements.
PixelRect PictureExportArea(const TRecs& plan, const TRenderContext& window);

// Draws the plan for an EMF or SVG export: every element of a visible layer in list order, at
// its ordinary pixel position at the window's zoom (a magnified view's origin left out), with
// the window's display switches; no grid and no highlight. Elements are drawn as copies, and
// a failure inside one element is swallowed.
void DrawPlanForPicture(TRecs& plan, TSurface& surface, const TRenderContext& window);

}  // namespace plandera
