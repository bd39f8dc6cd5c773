/*
 * Writes error report lines. ReportLine builds one line from its parts and turns line breaks in
 * the message into blanks. Append gathers the time, the program file's date, the version and the
 * system name, and appends the line with a CR LF ending.
 */
#include "app/errors/ErrorLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>
#include <fstream>

namespace plandera {

namespace {

// The program file's date stands for the installation date.
std::string InstallationDate() {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  // Answers "unknown" when the program file cannot be found.
  return program.exists() ? program.lastModified().toString(QStringLiteral("yyyy-MM-dd")).toStdString() : "unknown";
}

}  // namespace

std::string ErrorLog::ReportLine(const std::string& when, const std::string& installed, const std::string& version,
                                 const std::string& system, const std::string& message) {
  std::string text = message;
  // Each break character becomes one blank, so "a\r\nb" becomes "a  b" with two blanks.
  for (char& c : text) {
    if (c == '\r' || c == '\n') {
      c = ' ';
    }
  }
  return when + " | installed " + installed + " | Plandera " + version + " | " + system + " | " + text;
}

bool ErrorLog::Append(const std::string& message) const {
  if (file_.empty()) {
    return false;
  }
  // Opened on each call in append mode, keeping earlier lines; binary mode writes "\r\n" unchanged
  // on every platform.
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (!out) {
    return false;
  }
  const std::string when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
  const std::string version = QCoreApplication::applicationVersion().toStdString();
  out << ReportLine(when, InstallationDate(), version, QSysInfo::prettyProductName().toStdString(), message) << "\r\n";
  // A write or flush failure shows in the stream state, which this returns; the file closes when
  // out leaves scope.
  return static_cast<bool>(out.flush());
}

}  // namespace plandera
