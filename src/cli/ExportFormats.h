#pragma once

#include <QIODevice>
#include <span>
#include <string>
#include <string_view>

#include "core/model/Recs.h"
#include "core/render/RenderContext.h"

namespace plandera {

// Draws the plan as the format asks and writes it to the device; false when the device did
// not take it.
using ExportWriter = bool (*)(TRecs& plan, TRenderContext& context, QIODevice& device);

// One format --export writes: its name for --format, the extension of its files (without
// the dot, lower case) and its writer.
struct ExportFormat {
  std::string_view name;
  std::string_view extension;
  ExportWriter write;
  // Printed formats refuse a plan without elements with this message; others draw it empty.
  const char* emptyPlanMessage = nullptr;
};

// Every format --export writes, in the order the help lists them.
std::span<const ExportFormat> ExportFormats();

// The format of that name, case-blind; nullptr when there is none.
const ExportFormat* FindExportFormat(std::string_view name);

// The format a file name's extension names, case-blind; nullptr when it names none.
const ExportFormat* ExportFormatOfFile(std::string_view fileName);

// The formats' names joined by ", " for messages and the help.
std::string ExportFormatNames();

}  // namespace plandera
