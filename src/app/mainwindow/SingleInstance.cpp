/*
 * Keeps a second copy from starting unnoticed by means of a QLockFile, placed in the given folder,
 * else the runtime location, else the temp folder. Acquire tries the lock without waiting and,
 * when that fails, asks the user whether to run anyway.
 */
#include "app/mainwindow/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

#include "core/services/Prompter.h"

namespace plandera {

SingleInstance::SingleInstance(const QString& folder, const QString& programName) : programName_(programName) {
  QString dir = folder;
  if (dir.isEmpty()) {
    dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  }
  if (dir.isEmpty()) {
    dir = QDir::tempPath();
  }
  lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(programName + QStringLiteral(".lock")));
  lock_->setStaleLockTime(0);  // only a lock of a process that is gone is stale
}

bool SingleInstance::Acquire(Prompter& prompter) {
  if (lock_->tryLock(0)) {
    return true;
  }
  const std::string text = programName_.toStdString() + " is already running.\r\rDo you want to start a second instance?";
  return prompter.Ask(text, "", Buttons::YesNo) == Answer::Yes;
}

}  // namespace plandera
