#pragma once

#include "core/elements/ElementHits.h"

namespace plandera {

// Rectangles, scalable patterns, polygons, filled polygons, walls, hide areas and windows are
// hit within 2 pixels of an edge of the closed polygon BegPt + pts[0 … numpts − 1] (a pattern
// polygon keeps at most 32 points; the words after them are its framing).
bool HitOutlineElement(const TPlnRec& rec, const THitPoint& at);
std::optional<TBox> OutlineHitRegion(const TPlnRec& rec, const THitView& view);

// A Bezier curve is hit only near its first two points: strictly within 5 pixels each way of
// BegPt + pts[0] or BegPt + pts[1].
bool HitCurveElement(const TPlnRec& rec, const THitPoint& at);
std::optional<TBox> CurveHitRegion(const TPlnRec& rec, const THitView& view);

// A pre-drawn figure is hit inside the square of ±20 pixels about BegPt, borders included.
bool HitFigureElement(const TPlnRec& rec, const THitPoint& at);
std::optional<TBox> FigureHitRegion(const TPlnRec& rec, const THitView& view);

}  // namespace plandera
