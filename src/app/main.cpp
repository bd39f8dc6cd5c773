#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/MainForm.h"
#include "cli/CommandLine.h"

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

int main(int argc, char* argv[]) {
  // Headless commands (--record-info …) run without a display and end the program.
  if (int code = plandera::RunCommandLine(argc, argv, std::cout, std::cerr); code >= 0) {
    return code;
  }
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "Plandera needs a display, and none was found (DISPLAY and WAYLAND_DISPLAY are empty).\n"
                 "On a machine without a screen, run it under a virtual display:\n"
                 "    xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Plandera"));
  QApplication::setApplicationVersion(QStringLiteral(PLANDERA_VERSION));
  plandera::TMainForm form;
  form.show();
  return QApplication::exec();
}
