#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/errors/PlanderaApplication.h"
#include "app/mainwindow/AppFolders.h"
#include "app/mainwindow/SingleInstance.h"
#include "app/panels/SplashWindow.h"
#include "cli/CommandLine.h"
#include "cli/CommandLineParser.h"
#include "cli/HugePageHeap.h"
#include "core/files/RemovableMedia.h"
#include "core/settings/Settings.h"
#include "qt/QtPrompter.h"

// The glyphs live in the application library's resource, which a static library must register.
static void InitIconResources() {
  Q_INIT_RESOURCE(icons);
}

namespace {

// A desktop program needs a display; say how to get one instead of letting
// the platform plugin abort with a cryptic message.
bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0') {
    return true;
  }
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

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

int main(int argc, char* argv[]) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    args.emplace_back(argv[i] != nullptr ? argv[i] : "");
  }
  // Help, version and the headless commands (--record-info, --export …) need no display and
  // end the program here.
  const plandera::CommandLineRequest request = plandera::ParseCommandLine(args);
  const auto* start = std::get_if<plandera::GuiStart>(&request);
  if (start == nullptr) {
    // The command ends the process, so its heap may keep what it takes, on huge pages.
    plandera::ReserveHugePageHeap(plandera::HeadlessHeapRoom());
    // Figure libraries are looked for where the window looks (asked only for plans with figures,
    // once the command's Qt application tells the program's folder).
    const auto figureFolders = [](const std::optional<std::string>& dataRoot) {
      const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
      return plandera::ResolveAppFolders(programFolder, dataRoot).FigureLibraryFolders();
    };
    return plandera::RunHeadlessCommand(request, std::cout, std::cerr, figureFolders);
  }
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "Plandera needs a display, and none was found (DISPLAY and WAYLAND_DISPLAY are empty).\n"
                 "On a machine without a screen, run it under a virtual display:\n"
                 "    xvfb-run -a %s\n"
                 "The commands need none: see '%s --help'.\n",
                 argv[0], argv[0]);
    return 1;
  }
  plandera::PlanderaApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Plandera"));
  QApplication::setApplicationVersion(QStringLiteral(PLANDERA_VERSION));
  InitIconResources();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/Plandera.svg")));
  return plandera::RunProgram(*start);
}
