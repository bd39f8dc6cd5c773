#pragma once

namespace plandera {

class TToolEngine;

// Registers the tools the engine itself provides: Line, Dimension, Polygon,
// Filled Polygon, Scalable Filled Poly, Rectangle, Hide, the pattern rectangle and Clone.
void RegisterStandardTools(TToolEngine& engine);

}  // namespace plandera
