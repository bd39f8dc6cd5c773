/*
 * Both entry points run the same sequence: build the layout, feed every element's primitives into
 * a TDxfFileBuilder, then let Finish emit the file in pieces. PlanDxfText appends the pieces to a
 * string. ExportPlanToDxf writes them through an AtomicFileWriter and commits only when the open
 * and every write succeeded.
 */
#include "core/exchange/DxfExport.h"

#include <cstring>

#include "core/exchange/DxfDrawing.h"
#include "core/exchange/DxfWriter.h"
#include "core/files/AtomicFileWriter.h"

namespace plandera {
namespace {

// Draws the plan and turns each element's primitives into entities as it goes, so that no
// recording of the whole plan is kept.
void BuildDxf(TDxfFileBuilder& builder, TRecs& plan, const TRenderContext& window,
              const TDxfExportOptions& options, const TDxfLayout& layout) {
  // Each primitive goes to the builder with its layer. The builder drops any layer index outside
  // its layer list.
  DrawPlanForDxf(plan, window, options, layout,
                 [&builder](int dxfLayer, const std::vector<RecordedPrimitive>& primitives) {
                   for (const RecordedPrimitive& primitive : primitives) {
                     builder.Add(dxfLayer, primitive);
                   }
                 });
}

}  // namespace

std::string PlanDxfText(TRecs& plan, const TRenderContext& window, const TDxfExportOptions& options) {
  const TDxfLayout layout = DxfLayoutOf(plan, window, options);
  TDxfFileBuilder builder(layout, options.Version);
  BuildDxf(builder, plan, window, options, layout);
  std::string text;
  builder.Finish([&text](std::string_view piece) {
    text += piece;
    return true;
  });
  return text;
}

TDxfExportResult ExportPlanToDxf(TRecs& plan, const TRenderContext& window, const TDxfExportOptions& options,
                                 const std::filesystem::path& path) {
  const TDxfLayout layout = DxfLayoutOf(plan, window, options);
  TDxfFileBuilder builder(layout, options.Version);
  BuildDxf(builder, plan, window, options, layout);
  AtomicFileWriter writer(path);
  // Errors are errno-style codes handed to strerror. The first failing write makes the callback
  // answer false, which stops Finish from writing further pieces.
  int error = writer.ok() ? 0 : writer.error();
  if (error == 0) {
    builder.Finish([&writer, &error](std::string_view piece) {
      error = writer.Write(piece.data(), piece.size());
      return error == 0;
    });
  }
  // The file is committed only when nothing failed; on a failure the target file is not replaced.
  if (error == 0) {
    error = writer.Commit();
  }
  if (error != 0) {
    return {false, std::strerror(error)};
  }
  return {true, {}};
}

}  // namespace plandera
