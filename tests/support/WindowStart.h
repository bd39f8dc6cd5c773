#pragma once

// Starts the real program's window on the offscreen platform, as a user's first run in fresh
// folders, and tells whether the main window came up. Header only: it needs Qt, which the
// support library does not link.

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <filesystem>
#include <string>

namespace plandera::test {

// Empty when the main window came up and the program was still running (then it is ended);
// otherwise what went wrong, with what the program said. `home` is an empty folder that stands
// for the user's home. The sign of the main window is the first run's plan-file association,
// which the main window writes once it is made (the last file of it: mimeapps.list).
inline std::string StartWindowOffscreen(const std::filesystem::path& program,
                                        const std::filesystem::path& home) {
  const auto q = [](const std::filesystem::path& path) { return QString::fromStdString(path.string()); };
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("HOME"), q(home));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), q(home / "share"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), q(home / "config"));
  environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), q(home / "run"));
  environment.insert(QStringLiteral("PLANDERA_DATA_ROOT"), q(home / "root"));
  std::filesystem::create_directories(home / "run");
  std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
  const std::filesystem::path sign = home / "config" / "mimeapps.list";

  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(q(program), {});
  if (!process.waitForStarted(10000)) {
    return "the program did not start";
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (process.state() == QProcess::Running && !std::filesystem::exists(sign) &&
         std::chrono::steady_clock::now() < deadline) {
    process.waitForFinished(100);
  }
  const bool running = process.state() == QProcess::Running;
  process.kill();
  process.waitForFinished(10000);
  const std::string said = process.readAllStandardError().toStdString();
  if (!running) {
    return "the program ended (exit " + std::to_string(process.exitCode()) + "): " + said;
  }
  if (!std::filesystem::exists(sign)) {
    return "no main window within a minute: " + said;
  }
  return {};
}

}  // namespace plandera::test
