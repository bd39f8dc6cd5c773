#pragma once

#include <memory>

#include "core/tools/ToolHandler.h"

namespace plandera {

class TNewWalls;

// The prompts of the Wall tool.
inline constexpr const char* kWallChosenPrompt = "Click the point at which to begin drawing.  Esc to quit.";
inline constexpr const char* kWallBeginPrompt = "Click at the point at which to begin drawing.  Esc to quit.";
inline constexpr const char* kWallEndPrompt = "Click at point at which to end drawing.  Esc to quit.";

// The Wall tool (10): a first click (joined to the end of the previous wall when
// it lies within 10 pixels) starts a wall and marks its start; the band shows the
// outline of the wall to the pointer at the current thickness; a second click, or
// a release away from the press, builds the wall, and the next wall may start at
// its end. The right button (and Esc) cancels a started wall, and otherwise ends
// the tool. Space flips the side new walls lie on.
class TWallTool final : public TToolHandler {
 public:
  explicit TWallTool(std::shared_ptr<TNewWalls> walls) : walls_(std::move(walls)) {}

  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void Release(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void ResetForMenu(TToolEngine& engine) override;
  void Leaving(TToolEngine& engine) override;
  void DrawBand(TSurface& surface, PixelPoint anchor, PixelPoint current) override;

  // Space: new walls go to the other side of the drawn line; the band follows.
  void FlipSide(TToolEngine& engine);

  // The wall thickness in pixels at a zoom: unitsPerInch × signed thickness div zoom.
  int BandThickness(int zoom) const;

 private:
  // Drops a started wall: band and start mark off, the begin prompt back.
  void CancelWall(TToolEngine& engine);

  std::shared_ptr<TNewWalls> walls_;
  int zoom_ = 1;
};

}  // namespace plandera
