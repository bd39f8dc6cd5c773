#pragma once

#include <cstdint>
#include <cstring>

#include "core/model/PlnRec.h"
#include "core/render/RenderContext.h"

namespace plandera {

// The dimension settings of a fuzzed drawing, taken from bytes of the record that dimensions
// never read (pts[30]), so the fuzzer reaches every text choice, length style, font size,
// unit switch and print font factor a settings file could hold.
inline void FuzzDimensionSettings(const TPlnRec& rec, TRenderContext& ctx) {
  std::uint8_t bytes[8];
  std::memcpy(bytes, &rec.Points.pts[30], sizeof bytes);
  ApplyDrawingMode(ctx.Units, (bytes[0] & 1) != 0 ? DrawingMode::Metric : DrawingMode::Usa);
  ctx.Units.DimRec.UsaDimType = bytes[1];
  ctx.Units.DimRec.MetricDimType = bytes[2];
  ctx.Units.DimRec.FontSize = static_cast<std::int8_t>(bytes[3]) * 8;
  ctx.Units.DimRec.InlineVerticalText = (bytes[4] & 1) != 0;
  ctx.Units.DimRec.AboveLineText = (bytes[4] & 2) != 0;
  ctx.Units.ConvertDimensions = (bytes[4] & 4) != 0;
  ctx.Units.ShowMMDesignations = (bytes[4] & 8) != 0;
  ctx.OmitDimensionsIfNoRoom = (bytes[4] & 16) != 0;
  ctx.Units.DimRec.Bold = (bytes[4] & 32) != 0;
  ctx.PrintScaleFontFactor = static_cast<std::int8_t>(bytes[5]) / 50.0;
}

}  // namespace plandera
