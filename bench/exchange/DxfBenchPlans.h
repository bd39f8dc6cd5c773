#pragma once

#include <memory>

#include "core/model/Recs.h"

namespace plandera::bench {

// A USA plan of `count` elements of the types built so far (lines, rectangles, polygons,
// filled polygons, ellipses, arcs, Bezier curves, walls, doors, windows, dimensions, texts,
// pattern rectangles), in a grid of rooms over four layers, drawn through the builders.
std::unique_ptr<TRecs> MakeMixedPlan(int count);

}  // namespace plandera::bench
