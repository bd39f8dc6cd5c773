#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace plandera {

// What the program's arguments ask for, as the parser read them; nothing is checked on disk
// beyond telling whether an output would overwrite a plan.

// No command: the window starts.
struct GuiStart {
  std::string planArgument;                   // the file arguments joined by blanks ("" for none)
  std::optional<std::string> dataRoot;        // --data-root DIR
  std::optional<std::string> updatedVersion;  // "UPDATED VERSION", given by the updater

  bool operator==(const GuiStart&) const = default;
};

struct ShowHelp {
  bool operator==(const ShowHelp&) const = default;
};
struct ShowVersion {
  bool operator==(const ShowVersion&) const = default;
};

// --record-info FILE
struct RecordInfoRequest {
  std::string planPath;

  bool operator==(const RecordInfoRequest&) const = default;
};

// One plan to export and the file its picture goes to.
struct ExportItem {
  std::string planPath;
  std::string outputPath;

  bool operator==(const ExportItem&) const = default;
};

// --export, --export-png: the plans in the order given, each with its output.
struct ExportRequest {
  std::string format;  // a name from ExportFormats()
  std::vector<ExportItem> items;
  std::optional<int> zoom;  // plan units per pixel; otherwise the plan's drawing area
  bool blackAndWhite = false;
  std::optional<std::string> dataRoot;  // --data-root DIR: where an installed program's user figures lie

  bool operator==(const ExportRequest&) const = default;
};

// --export-dxf OUT FILE [--each-layer]: the DXF options dialog's defaults, or one DXF layer
// per visible plan layer.
struct DxfExportRequest {
  std::string planPath;
  std::string outputPath;
  bool eachLayer = false;
  std::optional<std::string> dataRoot;  // --data-root DIR, as for ExportRequest

  bool operator==(const DxfExportRequest&) const = default;
};

// Arguments that ask for nothing sensible; message says what is wrong, in one line.
struct UsageError {
  std::string message;

  bool operator==(const UsageError&) const = default;
};

using CommandLineRequest =
    std::variant<GuiStart, ShowHelp, ShowVersion, RecordInfoRequest, ExportRequest, UsageError, DxfExportRequest>;

}  // namespace plandera
