#pragma once

#include "core/tools/ToolHandler.h"

namespace plandera {

// The two-point tools that draw one segment per pair of clicks: the Line tool
// (0) and the Dimension tool (1). One click (or a press) starts the segment at
// BeginAt's point, the next click (or a release away from the press) stores
// it; each segment is its own element and the tool waits for a new first point.
// The Dimension tool stores its element once a dimension builder is registered.
class TLineTool final : public TToolHandler {
 public:
  explicit TLineTool(int tool) : tool_(tool) {}

  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void Release(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;

 private:
  // The band end for pointer point p: level/plumb applied (not for a line while the right
  // button is held).
  PixelPoint Constrained(const TToolEngine& engine, PixelPoint p, const TShiftState& state) const;

  int tool_;
};

}  // namespace plandera
