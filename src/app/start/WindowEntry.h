#pragma once

// The window part of the program is a shared module that the program loads only when it starts
// the window: the headless commands then never load Widgets, PrintSupport, Svg and the other
// libraries only the window uses. Program and module meet through these plain C functions, so
// nothing of either side's C++ types crosses between them.

extern "C" {

// What the command line asked of the window.
struct PlanderaWindowStart {
  const char* planArgument;    // the file arguments joined by blanks; "" for none
  const char* dataRoot;        // --data-root DIR, or null
  const char* updatedVersion;  // the version the updater installed, or null
};

// The version the module was built as: the program runs only a module of its own version.
const char* plandera_window_version();

// Makes the application, shows the main window and runs it; the program's exit status.
int plandera_window_main(int argc, char** argv, const PlanderaWindowStart* start);

}  // extern "C"
