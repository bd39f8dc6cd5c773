// The Help menu of TMainForm (help pages, where the plan and configuration files are, About) and
// the accessories of the Tools menu (calendar, calculator).
#include "app/MainForm.h"
#include "app/panels/Calculator.h"
#include "app/panels/CalendarDialog.h"
#include "app/panels/HelpPages.h"

namespace plandera {

// Help pages are looked up in the folder list that the app's folders give for help, with this
// window as the parent. The Contents item (F1) passes the topic "index".
void TMainForm::ShowHelp(const QString& topic) {
  ShowHelpTopic(state_->folders.HelpPagesFolders(), topic, this);
}

void TMainForm::CalendarClick() {
  // The calendar is modal. exec blocks until it is closed, and the dialog is destroyed when the
  // method returns.
  CalendarDialog calendar(this);
  calendar.exec();
}

void TMainForm::CalculatorClick() {
  // Only a failed start is reported here. BuildToolsMenu already hides the item when no desktop
  // calculator is found.
  if (!StartDesktopCalculator()) {
    state_->prompter.Tell("Calculator", "Can't start the calculator");
  }
}

void TMainForm::AboutClick() {
  const AppState& s = *state_;
  s.prompter.Tell("Plandera", std::string("Version ") + PLANDERA_VERSION + "\r\n\r\nHouse plans drawn to scale.\r\n\r\nData folder: " +
                                  s.folders.dataRoot.string());
}

void TMainForm::PlanFileLocationClick() {
  const AppState& s = *state_;
  std::string text = "Plans are kept in:\r\n" + s.folders.DataFolder().string();
  // The current plan is named only when a plan is open and it has a file name, so a new unsaved
  // plan shows just the folder.
  if (s.planLoaded() && !s.plans.Current().FileName.empty()) {
    text += "\r\n\r\nThe current plan is:\r\n" + s.plans.Current().FileName;
  }
  s.prompter.Tell("Plan File Location", text);
}

void TMainForm::ConfigFileLocationsClick() {
  const AppState& s = *state_;
  // The Backups path is built here as dataRoot plus "Backups", not taken from a folders member.
  s.prompter.Tell("Configuration File Locations",
                  "Settings: " + s.settingsFile.path().string() + "\r\nRecent plans: " + s.RecentFilesPath().string() +
                      "\r\nBackups: " + (s.folders.dataRoot / "Backups").string() +
                      "\r\nFigures: " + s.folders.figuresFolder.string() +
                      "\r\nPictures: " + s.folders.bitmapImagesFolder.string());
}

}  // namespace plandera
