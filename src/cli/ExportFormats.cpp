#include "cli/ExportFormats.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>

#include "cli/StreamPrompter.h"
#include "core/model/PopulatePages.h"
#include "core/render/DrawPlan.h"
#include "qt/image/FastPng.h"
#include "qt/print/PdfExport.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

constexpr int kBitmapSize = 1200;

// The export's bitmap, made once per run: a batch draws every plan on the same pages instead of
// mapping fresh ones for each (a new page costs a fault on first touch).
QImage& ExportBitmap() {
  static QImage image = [] {
    QImage made(kBitmapSize, kBitmapSize, QImage::Format_RGB32);
    if (!made.isNull()) {
      PopulatePages(made.bits(), static_cast<size_t>(made.sizeInBytes()));
    }
    return made;
  }();
  return image;
}

// The plan drawn with DrawPlan on a white 1200 x 1200 bitmap, as the window shows it.
bool WritePng(TRecs& plan, TRenderContext& context, QIODevice& device) {
  QImage& image = ExportBitmap();
  if (image.isNull()) {
    return false;
  }
  image.fill(Qt::white);
  {
    // The painter must end before the picture is read: a QImage copied while painting is
    // active is copied deep, and that copy cost a fifth of an empty plan's export.
    QPainterSurface surface(image);
    DrawPlan(plan, surface, context);
  }
  return WriteFastPng(image, device);
}

// The plan printed on one PDF page, filling Letter (A4 in metric mode) as the print dialog would.
bool WritePdf(TRecs& plan, TRenderContext& context, QIODevice& device) {
  DrawingUnits units = context.Units;
  if (units.mode() != context.Mode) {
    ApplyDrawingMode(units, context.Mode);
  }
  StreamPrompter prompter(std::cerr, "plandera: ");
  return WritePlanPdf(plan, context, units, device, prompter);
}

constexpr std::array kFormats{
    ExportFormat{"png", "png", &WritePng},
    ExportFormat{"pdf", "pdf", &WritePdf, "no drawing elements to print"},
};

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::span<const ExportFormat> ExportFormats() {
  return kFormats;
}

const ExportFormat* FindExportFormat(std::string_view name) {
  auto it = std::ranges::find_if(kFormats, [&](const ExportFormat& f) { return SameLetters(f.name, name); });
  return it == kFormats.end() ? nullptr : &*it;
}

const ExportFormat* ExportFormatOfFile(std::string_view fileName) {
  const std::string extension = std::filesystem::path(fileName).extension().string();
  if (extension.size() < 2) {
    return nullptr;
  }
  const std::string_view bare = std::string_view(extension).substr(1);
  auto it =
      std::ranges::find_if(kFormats, [&](const ExportFormat& f) { return SameLetters(f.extension, bare); });
  return it == kFormats.end() ? nullptr : &*it;
}

std::string ExportFormatNames() {
  std::string names;
  for (const ExportFormat& format : kFormats) {
    names += (names.empty() ? "" : ", ") + std::string(format.name);
  }
  return names;
}

}  // namespace plandera
