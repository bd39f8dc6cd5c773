#pragma once

#include <optional>
#include <string>

namespace plandera {

class Prompter;

// The file dialog filter of an export: "DXF Files (*.dxf *.DXF);;All files (*)" for "dxf".
std::string ExportFileFilter(const std::string& extension);

// The name an export proposes: the plan's file name with the extension "." + extension, or
// just "." + extension for a plan without a file name.
std::string ProposedExportName(const std::string& planFileName, const std::string& extension);

// Chooses the file an export writes (DXF, EMF, SVG; `extension` in lower case): the save
// dialog "Save As " + EXTENSION + " File" in `folder` proposing ProposedExportName; for a file
// that exists, the question "<path> already exists." / "Overwrite <path>?", where only Yes
// goes on. Nothing when cancelled.
std::optional<std::string> ChooseExportFile(Prompter& prompter, const std::string& extension,
                                            const std::string& planFileName, const std::string& folder);

}  // namespace plandera
