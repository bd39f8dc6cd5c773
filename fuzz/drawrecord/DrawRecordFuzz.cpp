// Fuzz target for the area elements: the bytes become 323-byte element records (the
// last one padded with zeros), each kept as or forced to a rectangle, pattern rectangle,
// polygon, filled polygon, hide area or pattern polygon by its first byte, and
// drawn on the recording surface at several zooms, in a magnified view, highlighted,
// in black and white and while printing. Whatever a plan file holds in these
// records (fill codes, directions, framing sizes, point counts) must draw without
// overflow, hang or crash.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "core/elements/WallDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlnRec.h"
#include "core/render/DrawElement.h"
#include "core/render/RecordingSurface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plandera;
  constexpr size_t kMaxRecords = 8;
  constexpr size_t kSize = kRecordSize;
  constexpr std::array<uint8_t, 6> kTasks = {dtRectangle, dtFraming, dtPolygon,
                                             dtFillPoly,  dtHide,    dtScaledFillPoly};
  struct Setting {
    int zoom;
    PixelPoint origin;
    bool printing;
    bool blackAndWhite;
  };
  static constexpr Setting kSettings[] = {{1, {0, 0}, false, false},    {32, {0, 0}, false, true},
                                          {2048, {0, 0}, false, false}, {4, {500, 700}, false, false},
                                          {1, {0, 0}, true, true},      {8, {0, 0}, true, false}};
  const size_t count = std::min(kMaxRecords, (size + kSize - 1) / kSize);
  for (size_t i = 0; i < count; ++i) {
    TPlnRec rec = BlankRecord();
    const size_t offset = i * kSize;
    std::memcpy(&rec, data + offset, std::min(kSize, size - offset));
    if (std::find(kTasks.begin(), kTasks.end(), rec.Task) == kTasks.end()) {
      rec.Task = kTasks[rec.Task % kTasks.size()];
    }
    for (const Setting& setting : kSettings) {
      RecordingSurface surface;
      TRenderContext ctx;
      ctx.Drawers = &PlanElementDrawers();
      ctx.Zoom = setting.zoom;
      ctx.ViewOrigin = setting.origin;
      ctx.Printing = setting.printing;
      ctx.PrintFactorX = setting.printing ? 6.25f : 1.0f;
      ctx.PrintFactorY = setting.printing ? 6.5f : 1.0f;
      ctx.BlackAndWhite = setting.blackAndWhite;
      ctx.Mode = (rec.Kind & 1) != 0 ? DrawingMode::Metric : DrawingMode::Usa;
      TPlnRec drawn = rec;
      DrawElement(drawn, surface, (i & 1) != 0, false, ctx);
    }
  }
  return 0;
}
