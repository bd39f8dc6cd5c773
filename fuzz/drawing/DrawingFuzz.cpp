// Fuzz target for drawing: the bytes become 323-byte element records (the last one
// padded with zeros), each drawn with DrawElement on the recording surface at a few
// zooms, highlighted and as a rubber band, in black and white, and while printing, with door
// labels and window looks taken from the record's spare fields.
// Whatever a plan file holds must draw without overflow, hang or crash.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "DimensionFuzzSettings.h"
#include "core/elements/WallDrawing.h"
#include "core/model/PlnRec.h"
#include "core/render/DrawElement.h"
#include "core/render/RecordingSurface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plandera;
  constexpr size_t kMaxRecords = 16;
  constexpr size_t kSize = kRecordSize;
  const size_t count = std::min(kMaxRecords, (size + kSize - 1) / kSize);
  struct Setting {
    int zoom;
    bool printing;
    bool blackAndWhite;
    int centreLine;
  };
  static constexpr Setting kSettings[] = {{1, false, false, 1},
                                          {32, false, true, 2},
                                          {1024, false, false, 2},
                                          {8, true, false, 2},
                                          {1, true, true, 1}};
  for (size_t i = 0; i < count; ++i) {
    TPlnRec rec = BlankRecord();
    const size_t offset = i * kSize;
    std::memcpy(&rec, data + offset, std::min(kSize, size - offset));
    for (const Setting& setting : kSettings) {
      RecordingSurface surface;
      TRenderContext ctx;
      ctx.Drawers = &PlanElementDrawers();
      ctx.Zoom = setting.zoom;
      ctx.Printing = setting.printing;
      ctx.PrintFactorX = setting.printing ? 6.25f : 1.0f;
      ctx.PrintFactorY = setting.printing ? 6.5f : 1.0f;
      ctx.BlackAndWhite = setting.blackAndWhite;
      ctx.WallCenterLine = setting.centreLine;
      ctx.ScalingText = static_cast<int>(i % 3);  // texts fitted to the plan, never, or automatically
      ctx.Mode = (rec.Task & 1) != 0 ? DrawingMode::Metric : DrawingMode::Usa;
      FuzzDimensionSettings(rec, ctx);
      // Door labels and window looks from the record's spare bytes: any style, size or pattern.
      ctx.DoorsWindows.DoorLabelPoints = rec.Fill.color;
      ctx.DoorsWindows.UsaStyle = static_cast<uint8_t>(rec.Layer.id);
      ctx.DoorsWindows.MetricStyle = static_cast<uint8_t>(rec.Layer.id >> 8);
      ctx.DoorsWindows.ConvertDimensions = (rec.Layer.id & 0x10000) != 0;
      ctx.DoorsWindows.WindowFillPattern = rec.Fill.Index;
      ctx.DoorsWindows.WindowClearBackground = setting.printing || setting.blackAndWhite;
      TPlnRec drawn = rec;
      DrawElement(drawn, surface, (i & 1) != 0, (i & 2) != 0, ctx);
    }
  }
  return 0;
}
