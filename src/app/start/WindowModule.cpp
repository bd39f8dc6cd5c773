/*
 * Finds the window module beside the running program or at the install offset from it, loads it
 * with dlopen and calls it only through the plain C functions it exports. RunWindow compares the
 * module's version string with the program's own before handing over the start request, so a
 * module of another version is refused rather than run. Each failure goes through Refuse, which
 * prints one line and returns 1.
 */
#include "app/start/WindowModule.h"

#include <dlfcn.h>

#include <string>
#include <system_error>

#include "app/start/WindowEntry.h"

#ifndef PLANDERA_INSTALLED_MODULE_OFFSET
#error "the build gives the path from the installed program to its module folder"
#endif

namespace plandera {

namespace fs = std::filesystem;

namespace {

bool IsFile(const fs::path& path) {
  std::error_code error;
  // The error_code overload does not throw, so a missing or unreadable folder simply counts as no
  // module.
  return fs::is_regular_file(path, error);
}

const char* OrNull(const std::optional<std::string>& text) {
  // The pointer borrows the optional's string, so it is valid only while `start` lives, which
  // covers the call into the module.
  return text ? text->c_str() : nullptr;
}

int Refuse(std::ostream& err, const std::string& problem) {
  err << "plandera: cannot start the window: " << problem << "\n";
  return 1;
}

}  // namespace

fs::path FindWindowModule(const fs::path& programFolder) {
  if (programFolder.empty()) {
    return {};
  }
  // Beside the program first: a build folder's program must run its own build's window, not one
  // installed near it.
  for (const fs::path& folder :
       {programFolder, (programFolder / PLANDERA_INSTALLED_MODULE_OFFSET).lexically_normal()}) {
    const fs::path module = folder / PLANDERA_WINDOW_MODULE;
    if (IsFile(module)) {
      return module;
    }
  }
  return {};
}

fs::path RunningProgramFolder() {
  std::error_code error;
  // /proc/self/exe is the Linux link to the running binary, so the folder comes from the real
  // program file and not from argv or the current folder.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
}

int RunWindow(int argc, char** argv, const GuiStart& start, std::ostream& err) {
  const fs::path module = FindWindowModule(RunningProgramFolder());
  if (module.empty()) {
    return Refuse(err, std::string(PLANDERA_WINDOW_MODULE) + " is neither beside the program nor in " +
                           PLANDERA_INSTALLED_MODULE_OFFSET + " from it");
  }
  // Never closed: the window's code runs until the process ends.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    return Refuse(err, why != nullptr ? why : module.string());
  }
  auto* version =
      reinterpret_cast<decltype(&plandera_window_version)>(dlsym(handle, "plandera_window_version"));
  auto* run = reinterpret_cast<decltype(&plandera_window_main)>(dlsym(handle, "plandera_window_main"));
  if (version == nullptr || run == nullptr) {
    return Refuse(err, module.string() + " is not a Plandera window module");
  }
  if (std::string(version()) != PLANDERA_VERSION) {
    return Refuse(err,
                  module.string() + " is of version " + version() + ", the program of " + PLANDERA_VERSION);
  }
  const PlanderaWindowStart windowStart{start.planArgument.c_str(), OrNull(start.dataRoot),
                                        OrNull(start.updatedVersion)};
  // argc and argv pass through unchanged, and the module's return value becomes the program's exit
  // status.
  return run(argc, argv, &windowStart);
}

}  // namespace plandera
