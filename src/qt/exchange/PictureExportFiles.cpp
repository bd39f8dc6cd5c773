/*
 * Exports the plan as an EMF or SVG picture, each built whole in memory and then handed to
 * WriteAtomically, which writes it through AtomicFileWriter. Both exporters take the same area
 * from PictureExportArea and draw with DrawPlanForPicture. The EMF path records into a memory
 * stream through EmfSurface. The SVG path paints through a QPainterSurface over Qt's SVG generator
 * into a QBuffer.
 */
#include "qt/exchange/PictureExportFiles.h"

#include <QBuffer>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/exchange/PictureExport.h"
#include "core/files/AtomicFileWriter.h"
#include "core/model/Recs.h"
#include "qt/exchange/EmfSurface.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

// Each step runs only while error is still 0, so the first failing errno value is the one reported
// through strerror, and nothing is committed after a failed write.
TPictureExportResult WriteAtomically(const std::filesystem::path& path, const char* data, size_t size) {
  AtomicFileWriter writer(path);
  int error = writer.ok() ? 0 : writer.error();
  if (error == 0) {
    error = writer.Write(data, size);
  }
  if (error == 0) {
    error = writer.Commit();
  }
  if (error != 0) {
    return {false, std::strerror(error)};
  }
  return {true, {}};
}

}  // namespace

TPictureExportResult ExportPlanToEmf(TRecs& plan, const TRenderContext& window, const TextMeasure& measure,
                                     const std::filesystem::path& path) {
  const PixelRect area = PictureExportArea(plan, window);
  char* bytes = nullptr;
  size_t size = 0;
  // open_memstream grows its own buffer. Once the stream is closed, bytes and size hold the
  // buffer's address and length, and the buffer is the caller's to free.
  std::FILE* memory = open_memstream(&bytes, &size);
  if (memory == nullptr) {
    return {false, std::strerror(errno)};
  }
  bool made = false;
  {
    EmfSurface surface(memory, std::max(area.Width(), 1), std::max(area.Height(), 1), {area.left, area.top},
                       measure);
    if (surface.ok()) {
      DrawPlanForPicture(plan, surface, window);
      made = surface.Close();
    }
  }
  std::fclose(memory);
  const std::unique_ptr<char, decltype(&std::free)> owned(bytes, &std::free);
  if (!made || size == 0) {
    return {false, "the metafile could not be made"};
  }
  return WriteAtomically(path, bytes, size);
}

TPictureExportResult ExportPlanToSvg(TRecs& plan, const TRenderContext& window,
                                     const std::filesystem::path& path) {
  const PixelRect area = PictureExportArea(plan, window);
  const int width = std::max(area.Width(), 1);
  const int height = std::max(area.Height(), 1);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(width, height));
  // The view box starts at the area's corner, so the plan's own pixel coordinates draw unshifted
  // inside it.
  generator.setViewBox(QRect(area.left, area.top, width, height));
  generator.setResolution(96);
  generator.setTitle(QString::fromStdString(std::filesystem::path(plan.FileName).filename().string()));
  generator.setDescription(QStringLiteral("Drawn by Plandera"));
  {
    QPainterSurface surface(generator);
    DrawPlanForPicture(plan, surface, window);
  }
  const QByteArray& svg = buffer.data();
  if (svg.isEmpty()) {
    return {false, "the picture could not be made"};
  }
  return WriteAtomically(path, svg.constData(), static_cast<size_t>(svg.size()));
}

}  // namespace plandera
