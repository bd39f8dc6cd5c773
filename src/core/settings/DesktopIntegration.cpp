/*
 * Installs the program into a freedesktop-style desktop. It writes .desktop entries to the
 * desktop, applications and autostart folders, plus a shared-mime-info package and a mimeapps.list
 * default for plan files. It then asks the desktop databases to refresh through the CommandRunner.
 * The folders come from DesktopPlacesFromEnvironment or are given directly to DesktopPlacesFor.
 * The command functions at the end run one operation and report its outcome through a Prompter.
 */
#include "core/settings/DesktopIntegration.h"

#include <cstdlib>
#include <system_error>

#include "core/settings/FileReplace.h"
#include "core/settings/IniStore.h"

namespace plandera {
namespace {

constexpr const char* kProductName = "Plandera";
constexpr const char* kPlanEntryName = "plandera-plans.desktop";
constexpr const char* kMimePackageName = "plandera.xml";

std::filesystem::path EnvironmentFolder(const char* name, const std::filesystem::path& fallback) {
  const char* value = std::getenv(name);
  // Only absolute values count; an unset, empty or relative variable gives the fallback.
  if (value != nullptr && value[0] == '/') {
    return value;
  }
  return fallback;
}

// A string value of a desktop entry: backslashes doubled, control characters refused.
bool EscapeEntryString(const std::string& text, std::string& out) {
  // Example: "a\b" becomes "a\\b" and a tab becomes "\t"; a line break would end the entry's line,
  // so it makes the whole value unusable.
  out.clear();
  for (char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n' || c == '\r' || c == '\0') {
      return false;
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  return true;
}

bool WriteTextFile(const std::filesystem::path& path, const std::string& text) {
  std::error_code error;
  // Missing parent folders are created first, and any error there stops before the file is
  // touched.
  std::filesystem::create_directories(path.parent_path(), error);
  return !error && ReplaceFileContents(path, text);
}

// The globs weigh more than the default 50 of the shared database's other "*.pln" type (a
// spreadsheet format), which would otherwise be as likely to win.
std::string MimePackage() {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"") +
         kPlanMimeType +
         "\">\n"
         "    <comment>Plandera plan</comment>\n"
         "    <glob pattern=\"*.pln\" weight=\"60\"/>\n"
         "    <glob pattern=\"*.PLN\" weight=\"60\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

bool MakeDefaultApplication(const std::filesystem::path& mimeappsList) {
  std::error_code error;
  std::filesystem::create_directories(mimeappsList.parent_path(), error);
  if (error) {
    return false;
  }
  IniStore store(mimeappsList);
  // A failed load is accepted only when the file does not exist yet.
  if (!store.Load() && std::filesystem::exists(mimeappsList, error)) {
    return false;  // never write over a list that could not be read
  }
  store.SetValue("Default Applications", kPlanMimeType, kPlanEntryName);
  // Example: an existing "other.desktop;" becomes "plandera-plans.desktop;other.desktop;", and a
  // missing value becomes "plandera-plans.desktop;"; the presence test is a plain substring
  // search.
  std::string added = store.Value("Added Associations", kPlanMimeType).value_or("");
  if (added.find(kPlanEntryName) == std::string::npos) {
    store.SetValue("Added Associations", kPlanMimeType, std::string(kPlanEntryName) + ";" + added);
  }
  return store.Save();
}

const char* PlaceText(IconPlace place, const char* desktop, const char* startMenu, const char* startup) {
  switch (place) {
    case IconPlace::Desktop:
      return desktop;
    case IconPlace::StartMenu:
      return startMenu;
    case IconPlace::StartupFolder:
      return startup;
  }
  // Reached only for a value outside the enum's cases, which gets the desktop text.
  return desktop;
}

}  // namespace

DesktopPlaces DesktopPlacesFor(const std::filesystem::path& home, const std::filesystem::path& dataHome,
                               const std::filesystem::path& configHome,
                               const std::filesystem::path& desktop) {
  DesktopPlaces places;
  // An empty desktop path, as when xdg-user-dir gives no usable answer, means HOME/Desktop.
  places.Desktop = desktop.empty() ? home / "Desktop" : desktop;
  places.Applications = dataHome / "applications";
  places.Autostart = configHome / "autostart";
  places.Mime = dataHome / "mime";
  places.Config = configHome;
  return places;
}

DesktopPlaces DesktopPlacesFromEnvironment(CommandRunner& runner) {
  std::filesystem::path home = EnvironmentFolder("HOME", "/tmp");
  std::filesystem::path desktop;
  if (auto answer = runner.Run("xdg-user-dir", {"DESKTOP"}); answer && answer->ExitCode == 0) {
    std::string folder = answer->Output;
    // xdg-user-dir ends its answer with a line break; only a single absolute line left after
    // trimming is taken as the desktop folder.
    while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r')) {
      folder.pop_back();
    }
    if (!folder.empty() && folder[0] == '/' && folder.find('\n') == std::string::npos) {
      desktop = folder;
    }
  }
  return DesktopPlacesFor(home, EnvironmentFolder("XDG_DATA_HOME", home / ".local" / "share"),
                          EnvironmentFolder("XDG_CONFIG_HOME", home / ".config"), desktop);
}

std::string QuoteExecArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (char c : argument) {
    // Inside a quoted Exec argument the desktop entry rules escape the quote, backquote, dollar
    // and backslash with a backslash. The string-value rules then double every backslash, so "$"
    // is written as \\$ and a backslash as four backslashes. A percent sign is doubled so it is
    // not read as a field code.
    if (c == '"' || c == '`' || c == '$') {
      quoted += "\\\\";  // the quoting escape, itself escaped by the string rules
      quoted += c;
    } else if (c == '\\') {
      quoted += "\\\\\\\\";
    } else if (c == '%') {
      quoted += "%%";
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// runner_ is a reference, so the runner must outlive this object.
DesktopIntegration::DesktopIntegration(DesktopPlaces places, std::filesystem::path programPath,
                                       CommandRunner& runner)
    : places_(std::move(places)), programPath_(std::move(programPath)), runner_(runner) {}

std::filesystem::path DesktopIntegration::IconFile(IconPlace place) const {
  // All three folders use the same file name, so each place holds at most one icon of the program.
  std::string name = programFileName() + ".desktop";
  switch (place) {
    case IconPlace::Desktop:
      return places_.Desktop / name;
    case IconPlace::StartMenu:
      return places_.Applications / name;
    case IconPlace::StartupFolder:
      return places_.Autostart / name;
  }
  return places_.Desktop / name;
}

std::string DesktopIntegration::DesktopEntry(bool forPlanFiles) const {
  std::string path = programPath_.string();
  std::string folder;
  std::string description;
  // A line break in any value would split the entry, so such paths give an empty entry, which
  // CreateIcon and AssociatePlanFiles report as failure.
  if (path.find_first_of("\r\n") != std::string::npos ||
      !EscapeEntryString(programPath_.parent_path().string(), folder) ||
      !EscapeEntryString(programFileName(), description)) {
    return {};
  }
  std::string entry = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
  entry += std::string("Name=") + kProductName + "\n";
  entry += "Comment=" + description + "\n";
  // %f lets the desktop pass one opened file as the last argument.
  entry += "Exec=" + QuoteExecArgument(path) + " %f\n";
  entry += "Path=" + folder + "\n";
  entry += "Icon=plandera\nTerminal=false\nCategories=Graphics;Engineering;\n";
  entry += std::string("MimeType=") + kPlanMimeType + ";\n";
  // NoDisplay keeps the plan-file entry out of menus while its MimeType line still names it as a
  // handler.
  if (forPlanFiles) {
    entry += "NoDisplay=true\n";
  }
  return entry;
}

bool DesktopIntegration::CreateIcon(IconPlace place) const {
  std::string entry = DesktopEntry(false);
  if (entry.empty()) {
    return false;
  }
  std::filesystem::path file = IconFile(place);
  if (!WriteTextFile(file, entry)) {
    return false;
  }
  // Desktops only start entries that are marked executable.
  std::error_code ignored;
  // A failure to set the flag still counts as success, since the file itself was written.
  std::filesystem::permissions(file, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add,
                               ignored);
  return true;
}

bool DesktopIntegration::RemoveIcon(IconPlace place) const {
  std::error_code error;
  // Removing a file that does not exist answers false and is reported as an error.
  return std::filesystem::remove(IconFile(place), error) && !error;
}

bool DesktopIntegration::AssociatePlanFiles() const {
  std::string entry = DesktopEntry(true);
  // The steps run in order and stop at the first failure; files written by earlier steps stay in
  // place.
  if (entry.empty() || !WriteTextFile(places_.Mime / "packages" / kMimePackageName, MimePackage()) ||
      !WriteTextFile(places_.Applications / kPlanEntryName, entry) ||
      !MakeDefaultApplication(places_.Config / "mimeapps.list")) {
    return false;
  }
  // The refresh results are ignored, so missing helper programs do not fail the association.
  runner_.Run("update-mime-database", {places_.Mime.string()});
  runner_.Run("update-desktop-database", {places_.Applications.string()});
  return true;
}

void CreateIconCommand(const DesktopIntegration& desktop, IconPlace place, Prompter& prompter) {
  // Only the startup folder asks first; any answer other than Yes returns without a message.
  if (place == IconPlace::StartupFolder) {
    Answer answer =
        prompter.Ask("Run Plandera on startup?",
                     "If you put a shortcut in the Startup Folder, " + desktop.programFileName() +
                         " will be run each time you boot your computer.\r\nIs this what you want?",
                     Buttons::YesCancel);
    if (answer != Answer::Yes) {
      return;
    }
  }
  if (!desktop.CreateIcon(place)) {
    prompter.Tell("Error", "Error creating icon");
    return;
  }
  prompter.Tell("Icon created",
                PlaceText(place, "Icon created on the Desktop", "Icon created in the Start Menu",
                          "Icon created in the Startup folder"));
}

void RemoveIconCommand(const DesktopIntegration& desktop, IconPlace place, Prompter& prompter) {
  if (!desktop.RemoveIcon(place)) {
    prompter.Tell("Error", "Error removing icon");
    return;
  }
  prompter.Tell("Icon removed",
                PlaceText(place, "Icon removed from the Desktop", "Icon removed from the Start Menu",
                          "Icon removed from the Startup folder"));
}

void AssociateCommand(const DesktopIntegration& desktop, Prompter& prompter) {
  if (!desktop.AssociatePlanFiles()) {
    prompter.Tell("Error", "Plan files could not be associated with Plandera.");
    return;
  }
  prompter.Tell(
      "Plans associated",
      "Plan files are associated with Plandera.\r\nDouble click on a plan file to start Plandera and load "
      "the file");
}

}  // namespace plandera
