/*
 * Builds the save dialog for an export and settles on the file it returns. The filter and the
 * proposed name come from the extension and the plan's file name, and the Prompter shows the
 * dialog. An existing file is only returned after a Yes to overwriting it.
 */
#include "core/exchange/ExportFileChoice.h"

#include <filesystem>
#include <system_error>

#include "core/services/Prompter.h"

namespace plandera {
namespace {

std::string Upper(std::string text) {
  for (char& c : text) {
    // The char goes through unsigned char because toupper on a negative char is undefined; for
    // example "svg" becomes "SVG".
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

}  // namespace

std::string ExportFileFilter(const std::string& extension) {
  return Upper(extension) + " Files (*." + extension + " *." + Upper(extension) + ");;All files (*)";
}

std::string ProposedExportName(const std::string& planFileName, const std::string& extension) {
  if (planFileName.empty()) {
    return "." + extension;
  }
  // Only the file name is kept, so the plan's folder is dropped: "plans/house.pln" with "dxf"
  // proposes "house.dxf".
  std::filesystem::path name = std::filesystem::path(planFileName).filename();
  name.replace_extension("." + extension);
  return name.string();
}

std::optional<std::string> ChooseExportFile(Prompter& prompter, const std::string& extension,
                                            const std::string& planFileName, const std::string& folder) {
  const FileChoice choice{"Save As " + Upper(extension) + " File", folder, ExportFileFilter(extension),
                          ProposedExportName(planFileName, extension)};
  const std::optional<std::string> chosen = prompter.ChooseSaveFile(choice);
  if (!chosen || chosen->empty()) {
    return std::nullopt;
  }
  std::error_code error;
  // With the error_code overload, a failed existence check counts as "not there", so the path is
  // returned without a question instead of throwing.
  if (std::filesystem::exists(*chosen, error) &&
      prompter.Ask(*chosen + " already exists.", "Overwrite " + *chosen + "?" + "\r\n", Buttons::YesNo) !=
          Answer::Yes) {
    return std::nullopt;
  }
  return chosen;
}

}  // namespace plandera
