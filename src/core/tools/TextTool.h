#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/FontSetting.h"
#include "core/tools/ToolHandler.h"

namespace plandera {

struct TNewText;
class TextMeasure;

// The text dialog's answer: the lines to place, the font and the direction
// (Deg 3600 left to right, 2700 top to bottom, 900 bottom to top).
struct TTextBlock {
  std::vector<std::string> Lines;  // UTF-8
  FontSetting Font;
  int Deg = 3600;
};

// A white off-screen bitmap of a size, for the ghost of the text being placed.
using TGhostBitmapFactory = std::function<std::shared_ptr<TSurface>(int width, int height)>;

// The Text tool (5): after the text dialog, the lines follow the pointer as an
// inverting ghost; a click places one text element per line, each a line
// height further down (left to right), right (bottom to top) or left (top to
// bottom), and ends the tool.
class TTextTool final : public TToolHandler {
 public:
  TTextTool(std::shared_ptr<TNewText> newText, TGhostBitmapFactory makeBitmap)
      : newText_(std::move(newText)), makeBitmap_(std::move(makeBitmap)) {}

  // The lines the next click places (the dialog's OK).
  void SetBlock(TTextBlock block);
  const TTextBlock& block() const { return block_; }

  void LeftClick(TToolEngine& engine, const TClick& click) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void Selected(TToolEngine& engine) override;
  void DrawBand(TSurface& surface, PixelPoint anchor, PixelPoint current) override;

  // Where each line goes (bitmap pixels) for a click, and the line height used.
  static std::vector<PixelPoint> LinePositions(PixelPoint click, int deg, int lineHeight, int count);
  // Where a ghost of a size goes for the pointer: its top-left (left to right), bottom-left
  // (bottom to top) or top-right (top to bottom) corner at the pointer.
  static PixelRect GhostRect(PixelPoint pointer, int deg, int width, int height);

 private:
  struct Ghost {
    std::shared_ptr<TSurface> bitmap;
    int width = 0;
    int height = 0;
  };
  // The line height h: screen pixels, or h x UnitsPerInch / zoom rounded when texts scale.
  int LineHeight(TToolEngine& engine) const;
  void BuildGhost(TToolEngine& engine);

  std::shared_ptr<TNewText> newText_;
  TGhostBitmapFactory makeBitmap_;
  TTextBlock block_;
  Ghost ghost_;
};

}  // namespace plandera
