// The window module's entry: the application, the main window and its event loop.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <string>

#include "app/MainForm.h"
#include "app/errors/PlanderaApplication.h"
#include "app/mainwindow/AppFolders.h"
#include "app/mainwindow/SingleInstance.h"
#include "app/panels/SplashWindow.h"
#include "app/start/WindowEntry.h"
#include "cli/CommandLineRequest.h"
#include "core/files/RemovableMedia.h"
#include "core/settings/Settings.h"
#include "qt/QtPrompter.h"

// The glyphs live in the application library's resource, which a static library must register.
static void InitIconResources() {
  Q_INIT_RESOURCE(icons);
}

namespace plandera {
namespace {

// The program's start, in order: one instance, the backup-folder refusal, the folders, the
// update and read-only-media notices, the main window and the start-up loading.
int RunProgram(const GuiStart& start) {
  QtPrompter prompter;
  // The built-in support contact until the settings file is read, then the stored one.
  prompter.SetSupportFooter(QString::fromStdString(TSettings{}.General.SupportContact));
  const QString programFile = QFileInfo(QApplication::applicationFilePath()).fileName();
  SingleInstance instance(QString(), programFile);
  if (!instance.Acquire(prompter)) {
    return 3;
  }
  const std::filesystem::path programFolder = QApplication::applicationDirPath().toStdString();
  if (RunsFromLastVersionFolder(programFolder)) {
    prompter.Tell(
        "This program cannot be run from a backup folder.\r\nCopy it into the Plandera folder first.", "");
    return 3;
  }
  AppFolders folders = ResolveAppFolders(programFolder, start.dataRoot);
  if (!CreateAppFolders(folders)) {
    prompter.Tell("Can't create the data folder", folders.dataRoot.string());
    return 1;
  }
  DeleteUpdateLeftovers(folders);
  auto* application = static_cast<PlanderaApplication*>(QCoreApplication::instance());
  application->SetErrorReporter(ErrorLog(folders.dataRoot / ErrorLog::kFileName), &prompter);
  // The prompter ends with this function; errors after it are only logged.
  struct ReporterReset {
    PlanderaApplication* app;
    ErrorLog log;
    ~ReporterReset() { app->SetErrorReporter(log, nullptr); }
  } reporterReset{application, ErrorLog(folders.dataRoot / ErrorLog::kFileName)};
  if (start.updatedVersion) {
    prompter.Tell("Updated", "Plandera has been updated to version " + *start.updatedVersion);
  }
  if (ReadOnlyMediaMountPoint(folders.dataRoot)) {
    prompter.Tell(
        "Can't run from CD",
        "If you are running Plandera from a CD-ROM drive, without special CD writing software, Please "
        "re-install  to your hard drive.\r\n\r\nPlandera can't write to its files on a CD-ROM.");
  }
  // The splash window shows while the main window is made; showing the main window closes it.
  QPointer<SplashWindow> splash = SplashWindow::ShowSplash();
  TMainForm form(prompter, std::move(folders));
  prompter.SetParent(&form);
  prompter.SetSupportFooter(QString::fromStdString(form.state().settings.General.SupportContact));
  if (form.state().firstRun) {
    form.AssociatePlanFilesQuietly();
  }
  form.show();
  if (splash != nullptr) {
    splash->close();
  }
  if (!form.RunStartupLoading(QString::fromStdString(start.planArgument))) {
    return 0;
  }
  return QApplication::exec();
}

}  // namespace
}  // namespace plandera

extern "C" const char* plandera_window_version() {
  return PLANDERA_VERSION;
}

extern "C" int plandera_window_main(int argc, char** argv, const PlanderaWindowStart* windowStart) {
  plandera::GuiStart start;
  start.planArgument = windowStart->planArgument != nullptr ? windowStart->planArgument : "";
  if (windowStart->dataRoot != nullptr) {
    start.dataRoot = windowStart->dataRoot;
  }
  if (windowStart->updatedVersion != nullptr) {
    start.updatedVersion = windowStart->updatedVersion;
  }
  // The application keeps the argument count by reference; it ends before this function does.
  plandera::PlanderaApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Plandera"));
  QApplication::setApplicationVersion(QStringLiteral(PLANDERA_VERSION));
  InitIconResources();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/Plandera.svg")));
  return plandera::RunProgram(start);
}
