#include "core/exchange/DxfExport.h"

#include <cstring>

#include "core/exchange/DxfDrawing.h"
#include "core/exchange/DxfWriter.h"
#include "core/files/AtomicFileWriter.h"

namespace plandera {

std::string PlanDxfText(TRecs& plan, const TRenderContext& window, const TDxfExportOptions& options) {
  return DxfFileText(DrawPlanForDxf(plan, window, options), options.Version);
}

TDxfExportResult ExportPlanToDxf(TRecs& plan, const TRenderContext& window, const TDxfExportOptions& options,
                                 const std::filesystem::path& path) {
  const std::string text = PlanDxfText(plan, window, options);
  AtomicFileWriter writer(path);
  int error = writer.ok() ? 0 : writer.error();
  if (error == 0) {
    error = writer.Write(text.data(), text.size());
  }
  if (error == 0) {
    error = writer.Commit();
  }
  if (error != 0) {
    return {false, std::strerror(error)};
  }
  return {true, {}};
}

}  // namespace plandera
