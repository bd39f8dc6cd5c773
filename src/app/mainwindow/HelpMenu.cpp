// The Help menu of TMainForm: where the plan and configuration files are, and About.
#include "app/MainForm.h"

namespace plandera {

// Help pages come with the help Part's pages; until one exists for a topic nothing opens.
void TMainForm::ShowHelp(const QString& /*topic*/) {}

void TMainForm::AboutClick() {
  const AppState& s = *state_;
  s.prompter.Tell("Plandera", std::string("Version ") + PLANDERA_VERSION + "\r\n\r\nHouse plans drawn to scale.\r\n\r\nData folder: " +
                                  s.folders.dataRoot.string());
}

void TMainForm::PlanFileLocationClick() {
  const AppState& s = *state_;
  std::string text = "Plans are kept in:\r\n" + s.folders.DataFolder().string();
  if (s.planLoaded() && !s.plans.Current().FileName.empty()) {
    text += "\r\n\r\nThe current plan is:\r\n" + s.plans.Current().FileName;
  }
  s.prompter.Tell("Plan File Location", text);
}

void TMainForm::ConfigFileLocationsClick() {
  const AppState& s = *state_;
  s.prompter.Tell("Configuration File Locations",
                  "Settings: " + s.settingsFile.path().string() + "\r\nRecent plans: " + s.RecentFilesPath().string() +
                      "\r\nBackups: " + (s.folders.dataRoot / "Backups").string() +
                      "\r\nFigures: " + s.folders.figuresFolder.string() +
                      "\r\nPictures: " + s.folders.bitmapImagesFolder.string());
}

}  // namespace plandera
