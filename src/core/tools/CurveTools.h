#pragma once

namespace plandera {

class TToolEngine;

// Registers the Ellipse (2), Arc (7) and Bezier curve (35) tools.
void RegisterCurveTools(TToolEngine& engine);

// Menu "Contiguous &Bezier Curves": the Bezier tool in contiguous mode. False when the
// engine has no Bezier tool.
bool StartContiguousBeziers(TToolEngine& engine);

}  // namespace plandera
