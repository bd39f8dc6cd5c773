#pragma once

#include <QGuiApplication>

namespace plandera::bench {

// Fonts (texts, door labels, dimension texts) need the application's font database, so the
// benchmarks that draw them make one application object for the whole run, offscreen unless
// QT_QPA_PLATFORM says otherwise.
inline void EnsureGuiApplication() {
  if (QGuiApplication::instance() != nullptr) {
    return;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
}

}  // namespace plandera::bench
