// The program: the headless commands run here; the window is loaded as a module only when it starts.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/mainwindow/AppFolders.h"
#include "app/start/WindowModule.h"
#include "cli/CommandLine.h"
#include "cli/CommandLineParser.h"
#include "cli/HugePageHeap.h"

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
    // Figure libraries are looked for where the window looks (asked only for plans with figures).
    // The program's folder comes from the system, not from Qt: a picture export may not have
    // started Qt's application when the first figure is drawn.
    const auto figureFolders = [](const std::optional<std::string>& dataRoot) {
      return plandera::ResolveAppFolders(plandera::RunningProgramFolder(), dataRoot).FigureLibraryFolders();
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
  return plandera::RunWindow(argc, argv, *start, std::cerr);
}
