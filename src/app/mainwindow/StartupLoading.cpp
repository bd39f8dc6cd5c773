// The start-up loading of TMainForm: a plan named on the command line, else the
// "Load on Startup" choice.
#include <QFileInfo>

#include "app/MainForm.h"
#include "app/mainwindow/SampleClip.h"
#include "app/mainwindow/SamplePlan.h"
#include "app/mainwindow/StartupForm.h"
#include "app/view/ViewNavigation.h"

namespace plandera {

namespace {

// The plan named on the command line: its file arguments joined, quotes removed, trimmed,
// taken only when it contains ".PLN" in any case.
QString CommandLinePlan(const QString& planArgument) {
  QString plan = QString(planArgument).remove(QLatin1Char('"')).trimmed();
  return plan.contains(QStringLiteral(".PLN"), Qt::CaseInsensitive) ? plan : QString();
}

}  // namespace

bool TMainForm::IsSamplePlan(const std::string& path) const {
  std::error_code ec;
  const std::filesystem::path sample = state_->folders.DataFolder() / "Startup.Pln";
  return std::filesystem::equivalent(path, sample, ec) && !ec;
}

bool TMainForm::RunStartupLoading(const QString& planArgument) {
  AppState& s = *state_;
  if (s.firstRun) {
    EnsureSamplePlan(s.folders.DataFolder() / "Startup.Pln", s.prompter);
    EnsureSampleClip(s.folders.DataFolder() / "Sample.clp");
  }
  if (s.settings.General.LoadFiguresOnStartup) {
    LoadFiguresIfNeeded();
  }
  const QString named = CommandLinePlan(planArgument);
  if (!named.isEmpty() && QFileInfo::exists(named)) {
    OpenPath(QFileInfo(named).absoluteFilePath().toStdString());
    return true;
  }
  const QString last = QString::fromStdString(s.settings.General.LastPlanName);
  switch (s.settings.General.LoadOnStartup) {
    case 0:
      if (!last.isEmpty() && QFileInfo::exists(last)) {
        OpenPath(last.toStdString());
        // The sample plan opens in its zoom-out view, so the whole of it shows.
        if (s.planLoaded() && IsSamplePlan(last.toStdString())) {
          navigation_->ZoomOutClicked();
        }
      }
      return true;
    case 1:
      NewClick();
      return true;
    case 2:
      return true;
    default:
      break;
  }
  TStartupForm form(
      s.prompter, last,
      [this] {
        state_->settings.General.LoadOnStartup = 2;
        SaveSettingsGroup(SettingsGroup::General);
      },
      this);
  form.exec();
  switch (form.choice()) {
    case TStartupForm::Choice::NewPlan:
      NewClick();
      return true;
    case TStartupForm::Choice::OpenPlan:
      OpenClick();
      return true;
    case TStartupForm::Choice::OpenRecent:
      OpenPath(last.toStdString());
      return true;
    case TStartupForm::Choice::None:
      return false;
  }
  return false;
}

}  // namespace plandera
