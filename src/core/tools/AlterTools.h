#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/elements/ExtentContext.h"
#include "core/model/PlnRec.h"
#include "core/render/PixelGeometry.h"

namespace plandera {

class TPlanSnapshot;
class TSelector;
class TSurface;
class TToolEngine;

// The resize of the selection as the frame gives it: the frame as it was when the resize
// began and as it was released (bitmap pixels without the view origin), with the zoom and the
// view origin in force.
struct TFrameResize {
  PixelRect before;
  PixelRect after;
  int zoom = 1;
  PixelPoint origin;
};

// What the move and resize tools work with besides the engine. The alterations themselves are
// the editing core's; the window wires them, the selection and its settings once.
struct TAlterToolEnvironment {
  TSelector* selector = nullptr;      // the selection, SelectedByBox, the highlight; required
  TPlanSnapshot* snapshot = nullptr;  // AlteredSinceSnapshot
  std::function<ExtentContext()> extents;
  std::function<int()> movingRoutine;  // [GENERAL PREFERENCES] "Use New Moving Routine" (0 or 1)
  std::function<int()> moveView;       // [GENERAL PREFERENCES] "Move View" (0, 1 or 2)
  // A surface with pixels of the given size for the ghost; empty (or answering nothing): no ghost.
  std::function<std::shared_ptr<TSurface>(int width, int height)> makeScratch;
  // Moves every selected element by (dx, dy) plan units; false when the move was refused.
  std::function<bool(int64_t dx, int64_t dy)> moveSelection;
  // Scales every selected element by the frame; false when the resize was refused.
  std::function<bool(const TFrameResize&)> resizeSelection;
  // The selection released as the alteration bar's un-select does (after a paste's move).
  std::function<void()> releaseSelection;
  // The alteration bar hidden (a move ended with nothing selected).
  std::function<void()> hideAlterationBar;
  // The plan changed (modified flag, counts, captions).
  std::function<void()> planChanged;
};

// Registers "Move" (18, the selection locked to the pointer), "New Move" (37, the selection
// dragged with the left button) and "Resize" (19, the frame and its handles) with the engine.
void RegisterAlterTools(TToolEngine& engine, const TAlterToolEnvironment& env);

// The move alteration: tool 18 or 37 by "Use New Moving Routine", on the current selection.
// releaseAfterMove (paste, make a copy) releases the selection when the move ends. False when
// the tools are not registered or nothing can be measured.
bool StartMove(TToolEngine& engine, bool releaseAfterMove = false);
// The resize alteration: tool 19 with the frame around the selection.
bool StartResize(TToolEngine& engine);
// Ends a move or a resize under way and keeps the selection, even after a paste: an alteration
// made meanwhile (delete, rotate, flip, …) would leave the ghost, the outline at rest or the
// frame showing the selection as it was. False, and nothing happens, with any other tool.
bool EndAlterTool(TToolEngine& engine);

}  // namespace plandera
