#pragma once

#include <filesystem>
#include <string>

namespace plandera {

// The error reporter's log, "errorlog.log" in the data root: one line per unexpected error that
// reached the event loop. Each line carries the time, the program's installation date and
// version and the system's name (never the user's name), then the error text.
class ErrorLog {
 public:
  ErrorLog() = default;
  explicit ErrorLog(std::filesystem::path file) : file_(std::move(file)) {}

  static constexpr const char* kFileName = "errorlog.log";

  const std::filesystem::path& file() const { return file_; }
  // Appends one report line; false when there is no log file or it cannot be written.
  bool Append(const std::string& message) const;

  // The text of a report line (without the line end); line breaks inside the message become blanks.
  static std::string ReportLine(const std::string& when, const std::string& installed, const std::string& version,
                                const std::string& system, const std::string& message);

 private:
  std::filesystem::path file_;
};

}  // namespace plandera
