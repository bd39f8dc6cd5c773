/*
 * Tries a fixed list of desktop calculator programs in order, takes the first one found on the
 * executable search path, and starts it as a detached process.
 */
#include "app/panels/Calculator.h"

#include <QProcess>
#include <QStandardPaths>

namespace plandera {

QString FindDesktopCalculator() {
  for (const char* program :
       {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
    if (!path.isEmpty()) {
      return path;
    }
  }
  return QString();
}

bool StartDesktopCalculator() {
  const QString program = FindDesktopCalculator();
  // An empty path means no calculator was found, and then no process is started.
  return !program.isEmpty() && QProcess::startDetached(program, {});
}

}  // namespace plandera
