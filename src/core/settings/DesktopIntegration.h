#pragma once

#include <filesystem>
#include <string>

#include "core/services/Prompter.h"
#include "core/settings/CommandRunner.h"

namespace plandera {

// The user's folders where desktop entries and file types live.
struct DesktopPlaces {
  std::filesystem::path Desktop;       // `xdg-user-dir DESKTOP`, else ~/Desktop
  std::filesystem::path Applications;  // ~/.local/share/applications
  std::filesystem::path Autostart;     // ~/.config/autostart
  std::filesystem::path Mime;          // ~/.local/share/mime
  std::filesystem::path Config;        // ~/.config (mimeapps.list)
};

// The places under a home folder, a data home (~/.local/share), a config home
// (~/.config) and a desktop folder; an empty desktop means ~/Desktop.
DesktopPlaces DesktopPlacesFor(const std::filesystem::path& home, const std::filesystem::path& dataHome,
                               const std::filesystem::path& configHome, const std::filesystem::path& desktop);

// The places of the running user: HOME, XDG_DATA_HOME, XDG_CONFIG_HOME and the
// desktop folder that `xdg-user-dir DESKTOP` names.
DesktopPlaces DesktopPlacesFromEnvironment(CommandRunner& runner);

// Where an icon goes, in the order of the Start up page's choice.
enum class IconPlace { Desktop = 0, StartMenu = 1, StartupFolder = 2 };

// The MIME type of plan files.
inline constexpr const char* kPlanMimeType = "application/x-plandera-plan";

// Shortcuts to the program on the desktop, in the applications menu and in
// the autostart folder (.desktop files named after the program file), and the
// association of plan files (*.pln) with the program. Exec= holds only the
// quoted program path and %f.
class DesktopIntegration {
 public:
  DesktopIntegration(DesktopPlaces places, std::filesystem::path programPath, CommandRunner& runner);

  // "<program file name>.desktop" in the folder of the place.
  std::filesystem::path IconFile(IconPlace place) const;
  bool CreateIcon(IconPlace place) const;
  // False when there was no icon to remove or it could not be removed.
  bool RemoveIcon(IconPlace place) const;

  // Installs the plan-file type in the user's MIME database, a hidden desktop
  // entry that opens plans, makes it the type's default application, and
  // runs update-mime-database and update-desktop-database when present
  // (their failures are ignored). False when a file could not be written.
  bool AssociatePlanFiles() const;

  // The text of the program's desktop entry; empty when the program path
  // cannot be written into one (it holds a line break).
  std::string DesktopEntry(bool forPlanFiles) const;

  std::string programFileName() const { return programPath_.filename().string(); }
  const DesktopPlaces& places() const { return places_; }

 private:
  DesktopPlaces places_;
  std::filesystem::path programPath_;
  CommandRunner& runner_;
};

// One argument of an Exec= line: quoted, with the characters that quoting and
// the desktop-entry string rules treat specially escaped, and "%" doubled.
std::string QuoteExecArgument(const std::string& argument);

// The commands of the preferences' Start up page, with their questions and notices.
void CreateIconCommand(const DesktopIntegration& desktop, IconPlace place, Prompter& prompter);
void RemoveIconCommand(const DesktopIntegration& desktop, IconPlace place, Prompter& prompter);
void AssociateCommand(const DesktopIntegration& desktop, Prompter& prompter);

}  // namespace plandera
