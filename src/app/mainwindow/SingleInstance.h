#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace plandera {

class Prompter;

// One running copy per user: a lock file in the user's runtime folder, held for the life of the
// program (a lock left by a crashed copy is found stale and taken over).
class SingleInstance {
 public:
  // `folder`: where the lock lives (the runtime folder when empty); `programName`: the
  // executable's file name, which names the lock and the question.
  SingleInstance(const QString& folder, const QString& programName);

  // Takes the lock; when another copy holds it asks "<name> is already running." ... and answers
  // whether to go on (No: the caller ends with exit code 3).
  bool Acquire(Prompter& prompter);
  bool holdsLock() const { return lock_->isLocked(); }

 private:
  QString programName_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace plandera
